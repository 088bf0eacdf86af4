/*
 * Keeps one process-wide channel, guarded by its mutex, that collects formatted diagnostic text in
 * a buffer and hands each full or explicitly flushed buffer to the file, standard error and
 * debugger outputs that the flags choose. KprintfArgs reads the user's registry settings once, on
 * the first text after a platform is installed, then formats through BufferSink, which flushes
 * whenever the buffer reaches kKprintfBufferSize. SetKprintfPlatform and SetKprintfSettings flush
 * pending text under the old configuration before replacing it. The file is opened only on the
 * first flush that needs it.
 */
#include "support/kprintf.h"

#include <mutex>

namespace support {
namespace {

constexpr char kEscape = 27;

struct Channel {
    std::mutex lock;
    KprintfPlatform* platform = nullptr;
    std::uint32_t flags = kKprintfStartFlags;
    std::string path;
    bool settingsRead = false;
    std::unique_ptr<KprintfFile> file;
    std::string buffer;
    // The file output stopped inside a colour sequence; the rest of it
    // arrives with the next buffer.
    bool inEscape = false;
};

Channel& TheChannel() {
    // A function-local static is built on first call, so callers from other static initialisers
    // still find it constructed.
    static Channel channel;
    return channel;
}

constexpr std::uint32_t kOutputFlags = kKprintfToFile | kKprintfToStandardError | kKprintfToDebugOutput;

// The user's settings count when "use" is set, or when the program asked
// for them with kKprintfReadRegistry.
void ReadSettings(Channel& c) {
    if (c.settingsRead) return;
    c.settingsRead = true;
    // A path set by SetKprintfSettings wins, and the registry is then not consulted at all;
    // settingsRead is already true, so this is not retried.
    if (!c.path.empty()) return;
    KprintfPlatform& platform = *c.platform;
    std::uint32_t use = 0;
    const bool used = platform.readUserNumber(kKprintfRegistryKey, "use", use) && use != 0;
    if (!used && (c.flags & kKprintfReadRegistry) == 0) return;
    // The path is kept whole, however long: a cut path would name another file.
    std::string path;
    if (platform.readUserText(kKprintfRegistryKey, "path", path)) c.path = std::move(path);
    std::uint32_t type = 0;
    // The registry type replaces every flag, the start flags included, with the read-registry bit
    // masked off: type 0x205 gives flags 0x5.
    if (platform.readUserNumber(kKprintfRegistryKey, "type", type)) c.flags = type & ~kKprintfReadRegistry;
}

std::unique_ptr<KprintfFile> OpenFile(Channel& c) {
    std::unique_ptr<KprintfFile> file = c.platform->openFile(c.path);
    // Each fallback is tried only while nothing has opened yet; null comes back when every
    // candidate fails.
    for (const char* fallback : kKprintfFallbackFiles) {
        if (file) break;
        file = c.platform->openFile(fallback);
    }
    return file;
}

// Terminal colour sequences (ESC up to and including the next "m") are
// for consoles; the file gets the plain text.
std::string WithoutEscapeSequences(std::string_view bytes, bool& inEscape) {
    std::string plain;
    plain.reserve(bytes.size());
    for (char b : bytes) {
        if (inEscape) {
            inEscape = b != 'm';
        } else if (b == kEscape) {
            inEscape = true;
        } else {
            plain.push_back(b);
        }
    }
    return plain;
}

void WriteToFile(Channel& c) {
    // With no path configured nothing is written here, not even to the fallbacks.
    if (!c.file && !c.path.empty()) c.file = OpenFile(c);
    if (!c.file) return;
    c.file->write(WithoutEscapeSequences(c.buffer, c.inEscape));
    if (c.flags & kKprintfCloseAfterFlush) c.file.reset();
}

void Flush(Channel& c) {
    // Without a platform the buffer is left as it is, not cleared.
    if (c.buffer.empty() || !c.platform) return;
    if (c.flags & kKprintfToFile) WriteToFile(c);
    // Standard error and the debugger get the raw buffer, colour sequences included.
    if (c.flags & kKprintfToStandardError) c.platform->writeStandardError(c.buffer);
    if (c.flags & kKprintfToDebugOutput) c.platform->writeDebugOutput(c.buffer);
    c.buffer.clear();
}

class BufferSink final : public FormatSink {
public:
    explicit BufferSink(Channel& channel) : c_(channel) {}
    void put(char ch) override {
        c_.buffer.push_back(ch);
        // A text longer than the limit leaves in several blocks of at most kKprintfBufferSize
        // bytes.
        if (c_.buffer.size() >= kKprintfBufferSize) Flush(c_);
    }

private:
    Channel& c_;
};

}  // namespace

void SetKprintfPlatform(KprintfPlatform* platform) {
    Channel& c = TheChannel();
    std::lock_guard guard(c.lock);
    Flush(c);
    c.file.reset();
    c.platform = platform;
    c.flags = kKprintfStartFlags;
    c.path.clear();
    c.settingsRead = false;
    c.inEscape = false;
    // Because the buffer never grows past the flush limit, appends up to that limit need no
    // reallocation.
    c.buffer.reserve(kKprintfBufferSize);
}

void SetKprintfSettings(std::uint32_t flags, std::string path) {
    Channel& c = TheChannel();
    std::lock_guard guard(c.lock);
    Flush(c);
    c.file.reset();
    c.flags = flags;
    // settingsRead is left alone: if the settings were not read yet and path is empty, the first
    // text may still let the registry replace these flags.
    c.path = std::move(path);
}

std::uint32_t KprintfFlags() {
    Channel& c = TheChannel();
    std::lock_guard guard(c.lock);
    // Without a platform the settings stay unread and the flags stay as they are.
    if (c.platform) ReadSettings(c);
    return c.flags;
}

void KprintfArgs(std::string_view format, std::span<const FormatArg> args) {
    Channel& c = TheChannel();
    std::lock_guard guard(c.lock);
    if (!c.platform) return;
    ReadSettings(c);
    // Formatting is skipped entirely when no output bit is set, as with flags 0x100 alone.
    if ((c.flags & kOutputFlags) == 0) return;
    BufferSink sink(c);
    FormatTo(sink, format, args);
}

void KprintfFlush() {
    Channel& c = TheChannel();
    std::lock_guard guard(c.lock);
    Flush(c);
}

}  // namespace support
