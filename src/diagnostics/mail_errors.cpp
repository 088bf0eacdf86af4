/*
 * Translates Simple MAPI result numbers into the mail's own error codes, and gives each own code a
 * fixed text for the error protocol. MailErrorFromMapi is applied first and MailErrorText to its
 * result, so every MAPI number ends as one of these texts.
 */
#include "diagnostics/mail_errors.h"

namespace diagnostics {

// Codes outside the listed ones, among them kMailOk (0) and 14, give the unknown text; every
// result is a string literal, so the caller never frees it.
const char* MailErrorText(std::int32_t code) {
    switch (code) {
        case kMailUnspecified:
            return "unspecified error";
        case kMailNoMemory:
            return "not enough mem";
        case kMailNoLibrary:
            return "cannot open library";
        case kMailNotSupported:
            return "The operation was not supported by the underlying messaging system.";
        case kMailAttachmentNotFound:
            return "The specified attachment was not found";
        case kMailAttachmentOpenFailure:
            return "The specified attachment could not be opened";
        case kMailBadRecipientType:
            return "The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC";
        case kMailInvalidRecipients:
            return "One or more recipients were invalid or did not resolve to any address";
        case kMailTextTooLarge:
            return "The text in the message was too large";
        case kMailTooManyFiles:
            return "There were too many file attachments";
        case kMailTooManyRecipients:
            return "There were too many recipients";
        case kMailUnknownRecipient:
            return "A recipient did not appear in the address list";
        case kMailUserAbort:
            return "The user canceled one of the dialog boxes";
        case kMailLoginFailure:
            return "There was no default logon, and the user failed to log on successfully when the logon dialog box "
                   "was displayed.";
        case kMailDiskFull:
            return "An attachment could not be written to a temporary file because there was not enough space on the "
                   "disk.";
        case kMailAccessDenied:
            return "access denied";
        case kMailTooManySessions:
            return "The user had too many sessions open simultaneously.";
        case kMailAttachmentWriteFailure:
            return "An attachment could not be written to a temporary file. Check directory permissions.";
        case kMailNoMessages:
            return "no message";
        case kMailInvalidMessage:
            return "An invalid message identifier was passed in the MessageID parameter.";
        // This text answers own code 22, which MAPI result 21 maps to.
        case kMailAmbiguousRecipient:
            return "A recipient matched more than one of the recipient derididoro structures and MAPI_DIALOG was not "
                   "set";
        case kMailMessageInUse:
            return "message in use";
        default:
            return "unknown error";
    }
}

// Result 0 is success and stays kMailOk, and each other listed number has its own code. Unlisted
// numbers, such as 2, 7, 19, 20, 23, 24 or anything above 26, become kMailUnspecified.
std::int32_t MailErrorFromMapi(std::uint32_t mapiResult) {
    switch (mapiResult) {
        case 0:
            return kMailOk;
        case 1:
            return kMailUserAbort;
        // MAPI and own numbers differ: result 3 becomes kMailLoginFailure (15), and result 1
        // becomes kMailUserAbort (13).
        case 3:
            return kMailLoginFailure;
        case 4:
            return kMailDiskFull;
        case 5:
            return kMailNoMemory;
        case 6:
            return kMailAccessDenied;
        case 8:
            return kMailTooManySessions;
        case 9:
            return kMailTooManyFiles;
        case 10:
            return kMailTooManyRecipients;
        case 11:
            return kMailAttachmentNotFound;
        case 12:
            return kMailAttachmentOpenFailure;
        case 13:
            return kMailAttachmentWriteFailure;
        case 14:
            return kMailUnknownRecipient;
        case 15:
            return kMailBadRecipientType;
        case 16:
            return kMailNoMessages;
        case 17:
            return kMailInvalidMessage;
        case 18:
            return kMailTextTooLarge;
        case 21:
            return kMailAmbiguousRecipient;
        case 22:
            return kMailMessageInUse;
        case 25:
            return kMailInvalidRecipients;
        case 26:
            return kMailNotSupported;
        // kMailNoLibrary is never produced here, and kMailUnspecified collects every number the
        // switch does not name.
        default:
            return kMailUnspecified;
    }
}

}  // namespace diagnostics
