// The "$VER:" search over 200 MiB with the tag at the very end: once fed
// from memory, once read from a file in 64 KiB blocks. Two kinds of content:
// binary (random bytes, a '$' about every 256 bytes) and text without '$'.
// The files are written to /tmp once and left there, so that other tools
// can be timed on the same bytes; remove them when done.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "support/version_tag.h"

namespace {

// 200 × 1024 × 1024 = 209,715,200 bytes, a multiple of 8, so the 8-byte fill of the binary content
// covers every byte; it also fits in a 32-bit long, which WriteOnce compares with ftell.
constexpr std::size_t kSize = 200u * 1024 * 1024;
constexpr std::string_view kTag = "$VER: Nivelmark.exe 5.2.17 (12.03.2020)\n";

enum Kind { kBinary = 0, kText = 1 };

// Builds each kind's content on first use and keeps it in a static cache for the rest of the
// process, so every benchmark scans the same bytes and only the first one pays for building them.
const std::string& Content(Kind kind) {
    static std::unique_ptr<std::string> cache[2];
    if (!cache[kind]) {
        auto bytes = std::make_unique<std::string>(kSize, '\0');
        if (kind == kBinary) {
            std::uint64_t x = 0x9E3779B97F4A7C15u;
            for (std::size_t i = 0; i + 8 <= kSize; i += 8) {
                // Shift-and-xor steps from a fixed seed give the same pseudo-random bytes on every
                // run.
                x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                std::memcpy(bytes->data() + i, &x, 8);
            }
        } else {
            static constexpr std::string_view kLine = "Nivelmark title template 0042: fade in, hold, fade out.\r\n";
            for (std::size_t i = 0; i < kSize; i += kLine.size()) {
                // The last copy of the line is cut where the content ends, by both the count and
                // the substring.
                bytes->replace(i, std::min(kLine.size(), kSize - i), kLine.substr(0, kSize - i));
            }
        }
        // The tag overwrites the final bytes, so a scanner has to read the whole content before it
        // finds the tag.
        bytes->replace(kSize - kTag.size(), kTag.size(), kTag);
        cache[kind] = std::move(bytes);
    }
    return *cache[kind];
}

std::string FilePath(Kind kind) {
    return std::string("/tmp/nm-version-tag-bench-") + (kind == kBinary ? "binary" : "text") + ".bin";
}

bool WriteOnce(Kind kind, const std::string& path) {
    if (std::FILE* existing = std::fopen(path.c_str(), "rb")) {
        std::fseek(existing, 0, SEEK_END);
        const long size = std::ftell(existing);
        std::fclose(existing);
        // Only the size is checked: a file of the right size left by an earlier run is reused as
        // it is.
        if (size == static_cast<long>(kSize)) return true;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const std::string& bytes = Content(kind);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Fails when the write was short or when closing, which flushes the data, fails.
    return std::fclose(file) == 0 && written;
}

void CheckFound(benchmark::State& state, const std::optional<support::VersionTag>& tag) {
    if (!tag || tag->version != support::VersionTriple{5, 2, 17}) state.SkipWithError("tag not found");
}

void BM_ScanMemory(benchmark::State& state) {
    const std::string& bytes = Content(static_cast<Kind>(state.range(0)));
    for (auto _ : state) {
        support::VersionTagScanner scanner;
        // Feeds blocks of the scanner's own block size, the last one possibly shorter, and stops
        // early once the scanner reports that it is done.
        for (std::size_t at = 0; at < bytes.size() && !scanner.done(); at += support::kVersionTagBlockSize) {
            scanner.feed(bytes.data() + at, std::min(support::kVersionTagBlockSize, bytes.size() - at));
        }
        scanner.finish();
        CheckFound(state, scanner.result());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ScanMemory)->Arg(kBinary)->Arg(kText)->Unit(benchmark::kMillisecond);

void BM_ScanFile(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const std::string path = FilePath(kind);
    // The file is written before the timing loop, so writing it is never part of a measured time.
    if (!WriteOnce(kind, path)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    state.SetLabel(path);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            state.SkipWithError("cannot open the file");
            break;
        }
        std::setvbuf(file, nullptr, _IONBF, 0);  // read straight into our blocks
        CheckFound(state, support::ReadVersionTagFromStream(
                              [file](char* buf, std::size_t cap) { return std::fread(buf, 1, cap, file); }));
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_ScanFile)->Arg(kBinary)->Arg(kText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
