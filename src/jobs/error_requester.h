// What the file jobs ask the user after a failed file operation, and the
// report at the end of a copy with errors.
#pragma once

#include <cstdint>
#include <string>

namespace jobs {

enum class ErrorRequesterMode {
    Question = 0,         // "ignore and continue?"; yes skips the object
    Notice = 1,           // OK only
    DirectoryNotice = 2,  // OK only, "unable to create directory"
};
const char* ErrorRequesterModeName(ErrorRequesterMode mode);

// A copy or removal job's error bookkeeping.
struct JobErrors {
    int count = 0;
    bool offerFilesInUseHelp = false;
};

// What the requesters say about a failed file operation with this error
// code: access denied, write protection and files in use have texts of
// their own; other codes the error's description.
std::string ErrorDetailText(std::int32_t code);

// Asks about the failed operation on `path`, whose cause is the support
// library's last error. True means: skip the object and go on.
bool CopyErrorRequester(ErrorRequesterMode mode, JobErrors& errors, const std::string& path);
// The variant of tree copies: asks only while at most two errors were
// counted; later failures are skipped without asking and without counting.
bool TreeCopyErrorRequester(JobErrors& errors, const std::string& path);
// Shows the number of errors at the end of a copy (with the offer of a
// support e-mail) when there were any.
void ReportErrorCount(const JobErrors& errors);

// Opens the maker's help page about files in use (installed by the layer
// that can open web pages; nothing is opened without it).
using HelpPageOpener = void (*)(const std::string& address);
void SetHelpPageOpener(HelpPageOpener opener);
extern const char* const kFilesInUseHelpAddress;

// Starts the support e-mail (installed by the diagnostics layer).
using SupportMailStarter = void (*)();
void SetSupportMailStarter(SupportMailStarter starter);

}  // namespace jobs
