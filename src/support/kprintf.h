// The kprintf channel: developer diagnostics, apart from the protocol.
// Texts are collected in a buffer; each flushed buffer goes to a file, the
// standard error handle and the debugger's output as the flags say. A user
// sets the channel up with the registry key "qz\kprintf" ("use", "path",
// "type"), read once on first use.
//
// The machine is reached only through a KprintfPlatform; until one is
// installed every text is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "support/format.h"

namespace support {

inline constexpr std::uint32_t kKprintfToFile = 0x1;
inline constexpr std::uint32_t kKprintfToStandardError = 0x2;
inline constexpr std::uint32_t kKprintfToDebugOutput = 0x4;
inline constexpr std::uint32_t kKprintfCloseAfterFlush = 0x100;
inline constexpr std::uint32_t kKprintfReadRegistry = 0x200;
inline constexpr std::uint32_t kKprintfStartFlags = kKprintfToDebugOutput;

inline constexpr std::size_t kKprintfBufferSize = 4094;
inline constexpr const char* kKprintfRegistryKey = "qz\\kprintf";
// Tried in this order when the configured file cannot be opened.
inline constexpr const char* kKprintfFallbackFiles[] = {"c:\\tmp\\kprintf.txt", "c:\\kprintf.txt", "kprintf.txt"};

// An open channel file; closed when destroyed.
class KprintfFile {
public:
    virtual ~KprintfFile() = default;
    virtual void write(std::string_view bytes) = 0;
};

// What the channel needs of the machine.
class KprintfPlatform {
public:
    virtual ~KprintfPlatform() = default;
    // A value below the current user's registry root; false when the key or
    // the value is missing or of another type.
    virtual bool readUserNumber(std::string_view key, std::string_view name, std::uint32_t& value) = 0;
    virtual bool readUserText(std::string_view key, std::string_view name, std::string& text) = 0;
    // Opens for writing: created if missing, shared with nobody, written at
    // its end. Null when it cannot be opened.
    virtual std::unique_ptr<KprintfFile> openFile(const std::string& path) = 0;
    virtual void writeStandardError(std::string_view bytes) = 0;
    virtual void writeDebugOutput(std::string_view text) = 0;
};

// Installs the machine (null: none) and puts the channel back to its
// starting state: flags 4, no file, settings not read yet. What the previous
// platform still had in the buffer is flushed to it first, so a platform
// must stay alive until another one replaces it.
void SetKprintfPlatform(KprintfPlatform* platform);

// Sets the flags and the file path as a developer build does before the
// first text; with a path the registry is not read.
void SetKprintfSettings(std::uint32_t flags, std::string path);

// The flags in effect (the settings are read on first use).
std::uint32_t KprintfFlags();

void KprintfArgs(std::string_view format, std::span<const FormatArg> args);

// Writes the buffer out now.
void KprintfFlush();

template <typename... A>
void kprintf(std::string_view format, const A&... args) {
    const FormatArg packed[] = {FormatArg(args)..., FormatArg()};
    KprintfArgs(format, std::span<const FormatArg>(packed, sizeof...(A)));
}

}  // namespace support
