#include "support/error_codes.h"

namespace support {
namespace {

// Each thread keeps its own, as Windows does: the copy job's helper threads
// fail without disturbing the error that the main thread reports.
struct LastError {
    std::int32_t code = kErrNone;
    std::uint32_t systemNumber = 0;
};
thread_local LastError gLastError;

}  // namespace

std::int32_t ErrorCodeFromSystem(std::uint32_t systemNumber) {
    switch (systemNumber) {
        case 0: return kErrNone;
        case 2:     // file not found
        case 3:     // path not found
            return kErrNotFound;
        case 5: return kErrAccessDenied;
        case 8:     // not enough memory
        case 14:    // out of memory
            return kErrNoMemory;
        case 19: return kErrWriteProtected;
        case 32:    // sharing violation
        case 183:   // already exists: a directory that exists as a file is "in use"
        case 1224:  // a user-mapped section is open
            return kErrInUse;
        case 123: return kErrInvalidName;
        case 1816: return kErrQuota;
        default: return kErrUnknown;
    }
}

const char* ErrorText(std::int32_t code) {
    switch (code) {
        case kErrNone: return "no error";
        case kErrNotFound: return "No such file or directory";
        case kErrNoMemory: return "Not enough memory";
        case kErrAccessDenied: return "Permission denied";
        case kErrInvalidName: return "Invalid argument or name";
        case kErrQuota: return "Not enough quota is available to process this command";
        case kErrUnknown: return "unknown error";
        case kErrWriteProtected: return "write protected";
        case kErrInUse: return "The process cannot access the file because it\nis being used by another process";
        default: return "undefined error-code";
    }
}

void SetLastErrorFromSystem(std::uint32_t systemNumber) {
    gLastError = {ErrorCodeFromSystem(systemNumber), systemNumber};
}

void SetLastErrorCode(std::int32_t code) { gLastError = {code, 0}; }

std::int32_t LastErrorCode() { return gLastError.code; }

std::uint32_t LastSystemError() { return gLastError.systemNumber; }

const char* LastErrorText() { return ErrorText(gLastError.code); }

}  // namespace support
