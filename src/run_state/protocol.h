// The protocol: the run's one record, a text file appended to across runs.
// Every entry opens the file, writes and closes it again, so that a crash
// loses at most the entry in progress.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "support/format.h"

namespace run_state {

// What the protocol needs of the machine. The Windows layer supplies the
// real one; tests supply their own.
class ProtocolEnvironment {
public:
    virtual ~ProtocolEnvironment() = default;
    // Opens with a C stream mode ("a", "ab", "rb", "wb"); null on failure.
    virtual std::FILE* open(const std::string& path, const char* mode) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual bool isDirectory(const std::string& path) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    virtual bool makeDirectories(const std::string& path) = 0;
    // Empty when unknown.
    virtual std::string currentDirectory() = 0;
    virtual std::string temporaryDirectory() = 0;
    // The current local time as "%A %d-%b-%Y %H:%M".
    virtual std::string localTimeText() = 0;
};

enum class LogLevel { None, Error, Info, Warn };
const char* LogLevelName(LogLevel level);

struct ProtocolLimits {
    std::uint32_t truncationLimit = 16'000'000;
    std::uint32_t keepSize = 10'000'000;
};

// Starts a protocol at `path` (empty: every write is dropped) with the
// settings of a run's start: open mode "a", UTF-8 with byte-order mark,
// truncation pending. The environment must outlive the protocol.
void ProtocolStart(ProtocolEnvironment& environment, std::string path, ProtocolLimits limits = {});
// Copies every entry to the kprintf channel too while on; the start turns it off.
void SetProtocolMirrorToDebugChannel(bool on);
// Detaches the protocol from its environment (later writes are dropped).
void ProtocolShutdown();
const std::string& ProtocolPath();
ProtocolEnvironment* ProtocolEnv();
// Closes the stream when a write left it open.
void ProtocolClose();

// Writes one entry. tag null: no tag (and no prefix); "" the empty tag.
void ProtocolWrite(LogLevel level, const char* tag, std::string_view format, std::span<const support::FormatArg> args,
                   bool keepOpen = false);
// Writes the current local time with no line end; the stream stays open.
void LogDateLine();

template <typename... A>
void LogAt(LogLevel level, const char* tag, bool keepOpen, std::string_view format, const A&... args) {
    const support::FormatArg packed[] = {support::FormatArg(args)..., support::FormatArg()};
    ProtocolWrite(level, tag, format, std::span<const support::FormatArg>(packed, sizeof...(A)), keepOpen);
}
template <typename... A>
void LogPlain(const char* tag, std::string_view format, const A&... args) {
    LogAt(LogLevel::None, tag, false, format, args...);
}
template <typename... A>
void LogError(const char* tag, std::string_view format, const A&... args) {
    LogAt(LogLevel::Error, tag, false, format, args...);
}
template <typename... A>
void LogInfo(const char* tag, std::string_view format, const A&... args) {
    LogAt(LogLevel::Info, tag, false, format, args...);
}
template <typename... A>
void LogWarn(const char* tag, std::string_view format, const A&... args) {
    LogAt(LogLevel::Warn, tag, false, format, args...);
}
// A plain entry that leaves the stream open for the next one (the system
// information block is written this way).
template <typename... A>
void LogPlainKeepOpen(std::string_view format, const A&... args) {
    LogAt(LogLevel::None, nullptr, true, format, args...);
}

// The end-of-run copy: where the protocol goes, and which file is deleted
// after the copy.
void SetProtocolCopy(std::string destination, std::string fileToDelete);
// Copies the protocol to the prepared destination (if any) and, when the
// copy succeeded, deletes the remembered file.
void CopyProtocolToDestination();

}  // namespace run_state
