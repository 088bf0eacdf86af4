// The support mail: the protocol, zipped, in a mail to the maker's support
// that the user's mail client shows before it is sent.
#pragma once

namespace diagnostics::win32 {

// Recipient, subject and body come from the variable table; the mail's own
// lines go to the protocol. True when the mail client took the mail.
bool sendSupportMail();

// What the error notices start once the user agreed: the mail, and text
// 142 as an error notice when it could not be handed over.
void StartSupportMail();

}  // namespace diagnostics::win32
