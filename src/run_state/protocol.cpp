/*
 * Keeps one process-wide protocol file behind a mutex. ProtocolStart sets its environment, path
 * and limits. Every entry then goes through WriteEntry, which opens the stream, writes a level
 * prefix and the formatted text, and then closes or flushes it. The first opening of a run chooses
 * the file's directory, and the next opening first cuts an oversized file with TruncateIfTooLarge.
 * All file access goes through ProtocolEnvironment, and at the end CopyProtocolToDestination
 * copies the file to the prepared place.
 */
#include "run_state/protocol.h"

#include <mutex>
#include <vector>

#include "support/kprintf.h"
#include "support/path_text.h"

namespace run_state {
namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
constexpr char kFormFeed = '\f';

// State of the single protocol; ProtocolStart resets every field except the mutex and the stream,
// which it closes.
struct Protocol {
    ProtocolEnvironment* environment = nullptr;
    // Holds the path as given until the first successful opening, which replaces it with the
    // resolved path used by every later opening, the truncation and the copy.
    std::string path;
    // Used only for the first opening of a run; later openings use "ab".
    std::string openMode = "a";
    bool utf8 = true;  // encoding 2: a new file starts with the byte-order mark
    ProtocolLimits limits;
    std::FILE* stream = nullptr;
    std::mutex lock;
    // Set by the first opening that succeeds; until then each entry repeats the directory search.
    bool openedOnce = false;
    bool continueLine = false;
    // Lets the size check run once per start, at the first opening after the first one.
    bool truncatePending = true;
    // Whether the last entry's format ended in a newline; this decides whether the next prefix
    // needs a leading line break.
    bool atLineStart = true;
    bool mirrorToDebugChannel = true;  // until the start-up turns it off
    // An empty destination makes CopyProtocolToDestination do nothing.
    std::string copyDestination;
    std::string fileToDelete;
};

// Built on first use, so entries written before ProtocolStart find no environment and can reach
// only the debug channel.
Protocol& TheProtocol() {
    static Protocol protocol;
    return protocol;
}

void CloseStream(Protocol& p) {
    if (p.stream) {
        std::fclose(p.stream);
        p.stream = nullptr;
    }
}

bool WriteBytes(std::FILE* stream, const void* data, std::size_t size) {
    return std::fwrite(data, 1, size, stream) == size;
}

// Cuts a protocol that grew beyond the limit to its last runs: the kept tail
// starts at a form feed, which begins every run; without one nothing is cut.
void TruncateIfTooLarge(Protocol& p) {
    ProtocolEnvironment& env = *p.environment;
    std::FILE* in = env.open(p.path, "rb");
    // A missing or unopenable file is left alone.
    if (!in) return;
    std::vector<char> content;
    if (std::fseek(in, 0, SEEK_END) == 0) {
        const long size = std::ftell(in);
        // A file below truncationLimit is not read, so content stays empty and the function
        // returns at the empty check.
        if (size >= 0 && static_cast<std::uint64_t>(size) >= p.limits.truncationLimit) {
            content.resize(static_cast<std::size_t>(size) & 0x7FFFFFFF);
            std::rewind(in);
            // A short read empties content, which also leaves the file uncut.
            if (std::fread(content.data(), 1, content.size(), in) != content.size()) content.clear();
        }
    }
    std::fclose(in);
    if (content.empty()) return;

    const std::size_t size = content.size();
    // The tail starts at the last form feed at or before index size - keepSize + 1, so it is at
    // least keepSize - 1 bytes long; with the defaults and a 20,000,000-byte file the scan ends at
    // 10,000,001.
    const std::size_t scanEnd = size > p.limits.keepSize ? size - p.limits.keepSize + 1 : 0;
    std::size_t tailStart = 0;
    for (std::size_t i = 0; i <= scanEnd && i < size; ++i) {
        if (content[i] == kFormFeed) tailStart = i;
    }
    const std::size_t tailSize = size - tailStart;
    // With the defaults keepBelow is (10,000,000 + 16,000,000) / 2 = 13,000,000. A form feed at
    // 8,000,000 in a 20,000,000-byte file leaves a 12,000,000-byte tail and the file is cut. A
    // tail of 13,000,000 or more leaves the file untouched.
    const std::size_t keepBelow = (static_cast<std::size_t>(p.limits.keepSize) + p.limits.truncationLimit) / 2;
    if (tailSize >= keepBelow) return;

    // Rewrites the file from scratch: the byte-order mark, a line with the local time, then the
    // tail beginning with its form feed.
    std::FILE* out = env.open(p.path, "wb");
    if (!out) return;
    if (p.utf8) WriteBytes(out, kByteOrderMark, sizeof kByteOrderMark);
    const std::string line = support::Format("--- Trunced at %s ---\n\n", env.localTimeText());
    WriteBytes(out, line.data(), line.size());
    WriteBytes(out, content.data() + tailStart, tailSize);
    std::fclose(out);
}

// Gives the byte-order mark only to a file that did not exist before this opening, so appending
// never puts one in the middle of a file.
std::FILE* OpenAndMark(Protocol& p, const std::string& path, const char* mode) {
    const bool existed = p.environment->exists(path);
    std::FILE* stream = p.environment->open(path, mode);
    if (stream && p.utf8 && !existed) WriteBytes(stream, kByteOrderMark, sizeof kByteOrderMark);
    return stream;
}

// Opens the stream for one entry. The first opening of a run resolves the
// path against the current directory (falling back to the temporary one)
// and uses text mode; later openings append untranslated.
void OpenStream(Protocol& p) {
    // Does nothing while a keepOpen entry still holds the stream, when the path is empty, and
    // before start or after shutdown.
    if (p.stream || p.path.empty() || !p.environment) return;
    ProtocolEnvironment& env = *p.environment;
    if (!p.openedOnce) {
        const std::string current = env.currentDirectory();
        // With an unknown current directory the search is skipped and the bare path is opened at
        // the last try below.
        if (!current.empty() && env.isDirectory(current)) {
            std::string candidate = support::path::Join(current, p.path);
            p.stream = OpenAndMark(p, candidate, p.openMode.c_str());
            if (!p.stream) {
                const std::string temp = env.temporaryDirectory();
                if (!temp.empty()) {
                    candidate = support::path::Join(temp, p.path);
                    // Removes an old file in the temporary directory first, so the protocol starts
                    // fresh there.
                    env.deleteFile(candidate);
                    p.stream = OpenAndMark(p, candidate, p.openMode.c_str());
                }
            }
            if (p.stream) p.path = candidate;
        }
    } else if (p.truncatePending) {
        TruncateIfTooLarge(p);
        p.truncatePending = false;
    }
    // Also serves as the last try of a first opening whose directory candidates failed, using the
    // path as given.
    if (!p.stream) p.stream = OpenAndMark(p, p.path, p.openedOnce ? "ab" : p.openMode.c_str());
    // A failed opening leaves openedOnce false, so the next entry searches again.
    if (p.stream) p.openedOnce = true;
}

// Passes the formatter's output straight into the open stdio stream.
class StreamSink final : public support::FormatSink {
public:
    explicit StreamSink(std::FILE* stream) : stream_(stream) {}
    void put(char c) override { std::fputc(c, stream_); }
    void write(std::string_view text) override { WriteBytes(stream_, text.data(), text.size()); }

private:
    std::FILE* stream_;
};

// "e" gives error, "w" warn unless an error was seen, "i" init unless a
// stronger letter was seen.
const char* LevelPrefixName(LogLevel level) {
    // Info is written as "init", and None has no word.
    switch (level) {
        case LogLevel::Error:
            return "error";
        case LogLevel::Warn:
            return "warn";
        case LogLevel::Info:
            return "init";
        case LogLevel::None:
            return "";
    }
    return "";
}

// "error<tag>: " for a level entry with a tag, always at a line's start.
std::string EntryPrefix(const Protocol& p, LogLevel level, const char* tag) {
    // Plain entries, untagged entries and continued lines get no prefix. Any other prefix that
    // does not follow a line end begins with one, so after LogDateLine's text a warning starts
    // "\nwarn<gui>: ".
    if (level == LogLevel::None || !tag || p.continueLine) return {};
    return support::Format(p.atLineStart ? "%s<%s>: " : "\n%s<%s>: ", LevelPrefixName(level), tag);
}

void WriteEntry(Protocol& p, LogLevel level, const char* tag, std::string_view format,
                std::span<const support::FormatArg> args, bool keepOpen) {
    OpenStream(p);
    const std::string prefix = EntryPrefix(p, level, tag);
    if (p.stream) {
        StreamSink sink(p.stream);
        sink.write(prefix);
        support::FormatTo(sink, format, args);
        // With keepOpen the stream stays open for the next entry and is flushed, so written text
        // is on disk; otherwise every entry closes the file.
        if (keepOpen) {
            std::fflush(p.stream);
        } else {
            CloseStream(p);
        }
    }
    // The mirror does not depend on the file: with an empty path or a failed opening, the entry
    // still reaches the debug channel while mirroring is on.
    if (p.mirrorToDebugChannel) support::kprintf("%s%s", prefix, support::FormatArgs(format, args));
    // Judged from the format, not the output: "%s" with an argument that ends in a newline still
    // leaves atLineStart false.
    p.atLineStart = !p.continueLine && !format.empty() && format.back() == '\n';
    p.continueLine = false;
}

}  // namespace

// Gives readable level names; unlike the prefix word, Info is "info" here.
const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::None:
            return "none";
        case LogLevel::Error:
            return "error";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warn:
            return "warn";
    }
    return "unknown";
}

void ProtocolStart(ProtocolEnvironment& environment, std::string path, ProtocolLimits limits) {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    // Closes a stream left open from before, so the old file is not written after its path is
    // replaced.
    CloseStream(p);
    p.environment = &environment;
    p.path = std::move(path);
    p.openMode = "a";
    p.utf8 = true;
    p.limits = limits;
    p.openedOnce = false;
    p.continueLine = false;
    p.truncatePending = true;
    p.atLineStart = true;
    // Turns off the mirror, which is on from construction until the first start.
    p.mirrorToDebugChannel = false;
    p.copyDestination.clear();
    p.fileToDelete.clear();
}

void ProtocolShutdown() {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    // After this OpenStream finds no path or environment, so file writes are dropped.
    CloseStream(p);
    p.environment = nullptr;
    p.path.clear();
}

void SetProtocolMirrorToDebugChannel(bool on) {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    p.mirrorToDebugChannel = on;
}

const std::string& ProtocolPath() { return TheProtocol().path; }
ProtocolEnvironment* ProtocolEnv() { return TheProtocol().environment; }

void ProtocolClose() {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    CloseStream(p);
}

void ProtocolWrite(LogLevel level, const char* tag, std::string_view format, std::span<const support::FormatArg> args,
                   bool keepOpen) {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    WriteEntry(p, level, tag, format, args, keepOpen);
}

void LogDateLine() {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    // Before start or after shutdown nothing is written, not even to the debug channel.
    if (!p.environment) return;
    // The formatted date is the entry's format: it has no line end, so the
    // next level entry starts its prefix on a new line.
    const std::string date = p.environment->localTimeText();
    support::FormatArg arg(date);
    WriteEntry(p, LogLevel::None, nullptr, "%s", std::span<const support::FormatArg>(&arg, 1), true);
}

void SetProtocolCopy(std::string destination, std::string fileToDelete) {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    p.copyDestination = std::move(destination);
    p.fileToDelete = std::move(fileToDelete);
}

void CopyProtocolToDestination() {
    Protocol& p = TheProtocol();
    std::lock_guard guard(p.lock);
    if (p.copyDestination.empty() || !p.environment) return;
    // Closing first puts every entry on disk before the copy.
    CloseStream(p);
    ProtocolEnvironment& env = *p.environment;
    // The destination is taken relative to the current directory.
    const std::string destination = support::path::Join(env.currentDirectory(), p.copyDestination);
    // Copying the protocol onto itself is skipped, with the paths compared regardless of case.
    if (support::path::EqualsNoCase(destination, p.path)) return;
    env.makeDirectories(std::string(support::path::PathPart(destination)));
    // The protocol is the only record of the run: when the copy fails it
    // stays where it was.
    if (env.copyFile(p.path, destination) && !p.fileToDelete.empty()) env.deleteFile(p.fileToDelete);
}

}  // namespace run_state
