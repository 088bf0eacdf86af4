// A kprintf machine in memory: registry values, files that can be made to
// fail, and what reached the standard error handle and the debugger.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/kprintf.h"

namespace support::testing {

// Registry reads look up "key|name" strings in numbers and texts. openFile records each path,
// fails for paths in failingFiles, and otherwise returns a File that appends to files[path].
// Standard error text is joined into one string, while each debugger write is kept as its own
// element so tests can see how flushes split the text.
class FakeKprintfPlatform final : public KprintfPlatform {
public:
    bool readUserNumber(std::string_view key, std::string_view name, std::uint32_t& value) override {
        // Uses the same "key|name" form that Key builds for setNumber and setText, so only values
        // asked for under kKprintfRegistryKey are found.
        const auto found = numbers.find(std::string(key) + "|" + std::string(name));
        if (found == numbers.end()) return false;
        value = found->second;
        return true;
    }
    bool readUserText(std::string_view key, std::string_view name, std::string& text) override {
        const auto found = texts.find(std::string(key) + "|" + std::string(name));
        if (found == texts.end()) return false;
        text = found->second;
        return true;
    }
    std::unique_ptr<KprintfFile> openFile(const std::string& path) override {
        openAttempts.push_back(path);
        // The path is recorded above even when it fails, so tests can check the order of fallback
        // attempts.
        if (failingFiles.count(path)) return nullptr;
        ++openFiles;
        // files[path] creates an empty entry on the first successful open. The File holds a
        // reference into the map, and std::map keeps that reference valid while other paths are
        // added.
        return std::make_unique<File>(*this, files[path]);
    }
    void writeStandardError(std::string_view bytes) override { standardError.append(bytes); }
    // One element per call, unlike standardError, so a test can count flushes.
    void writeDebugOutput(std::string_view text) override { debugOutputs.emplace_back(text); }

    // Sets a value of the channel's registry key.
    void setNumber(const std::string& name, std::uint32_t value) { numbers[Key(name)] = value; }
    void setText(const std::string& name, const std::string& text) { texts[Key(name)] = text; }

    std::map<std::string, std::uint32_t> numbers;
    std::map<std::string, std::string> texts;
    std::set<std::string> failingFiles;
    std::map<std::string, std::string> files;
    std::vector<std::string> openAttempts;
    // Raised in openFile and lowered by ~File, so a value of 0 shows that every handed-out file
    // was destroyed.
    int openFiles = 0;  // opened and not closed yet
    std::string standardError;
    std::vector<std::string> debugOutputs;

private:
    class File final : public KprintfFile {
    public:
        File(FakeKprintfPlatform& platform, std::string& content) : platform_(platform), content_(content) {}
        // Destroying the File is the only thing that lowers openFiles. Reopening the same path
        // appends to the same map entry.
        ~File() override { --platform_.openFiles; }
        void write(std::string_view bytes) override { content_.append(bytes); }

    private:
        FakeKprintfPlatform& platform_;
        std::string& content_;
    };

    // Prefixes kKprintfRegistryKey so that setNumber and setText fill the key the channel itself
    // reads.
    static std::string Key(const std::string& name) { return std::string(kKprintfRegistryKey) + "|" + name; }
};

// Installs a fresh fake for its lifetime.
struct InstalledFakeKprintf {
    // Points kprintf at the member fake. The destructor removes it again, which flushes pending
    // text into this fake first.
    InstalledFakeKprintf() { SetKprintfPlatform(&platform); }
    ~InstalledFakeKprintf() { SetKprintfPlatform(nullptr); }
    // Copying is disabled because the installed pointer refers to this object's own platform
    // member.
    InstalledFakeKprintf(const InstalledFakeKprintf&) = delete;
    InstalledFakeKprintf& operator=(const InstalledFakeKprintf&) = delete;

    // Everything the debugger was given, the buffer flushed first.
    std::string debugOutput() {
        // Buffered text reaches writeDebugOutput only on a flush, so flushing first makes the
        // joined result complete.
        KprintfFlush();
        std::string all;
        for (const std::string& piece : platform.debugOutputs) all += piece;
        return all;
    }

    FakeKprintfPlatform platform;
};

}  // namespace support::testing
