// The support mail's own error codes, their texts, and how the results of
// the system's Simple MAPI map onto them.
#pragma once

#include <cstdint>

namespace diagnostics {

enum MailError : std::int32_t {
    kMailOk = 0,
    kMailUnspecified = 1,
    kMailNoMemory = 2,
    kMailNoLibrary = 3,
    kMailNotSupported = 4,
    kMailAttachmentNotFound = 5,
    kMailAttachmentOpenFailure = 6,
    kMailBadRecipientType = 7,
    kMailInvalidRecipients = 8,
    kMailTextTooLarge = 9,
    kMailTooManyFiles = 10,
    kMailTooManyRecipients = 11,
    kMailUnknownRecipient = 12,
    kMailUserAbort = 13,
    kMailLoginFailure = 15,
    kMailDiskFull = 16,
    kMailAccessDenied = 17,
    kMailTooManySessions = 18,
    kMailAttachmentWriteFailure = 19,
    kMailNoMessages = 20,
    kMailInvalidMessage = 21,
    kMailAmbiguousRecipient = 22,
    kMailMessageInUse = 23,
};

const char* MailErrorText(std::int32_t code);

// The mail code of a Simple MAPI result (MAPI_E_ numbers); 0 stays 0.
std::int32_t MailErrorFromMapi(std::uint32_t mapiResult);

}  // namespace diagnostics
