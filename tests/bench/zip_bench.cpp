// Zipping a 20 MB protocol with the support mail's zip writer, against
// zlib's compress at level 6 (what gzip -6 does) on the same text.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "support/zip_writer.h"

namespace {

// Counts what the zip writer emits and discards the bytes, so the timing covers compression
// without file output and the final count is the archive size.
class CountingSink final : public support::ZipSink {
public:
    bool Write(const void*, std::size_t size) override {
        bytes += size;
        return true;
    }
    std::size_t bytes = 0;
};

const std::string& Protocol() {
    // Built once, on first use, and shared by both benchmarks so they pack identical text; lines
    // are appended until the text reaches 20u << 20 = 20,971,520 bytes, so it ends a little past
    // that.
    static const std::string text = [] {
        std::string t;
        for (int i = 0; t.size() < 20u << 20; ++i) {
            // i * 7919 % 100000 gives each line a different byte count, so consecutive lines
            // differ in more than their index.
            t += "Copy \"C:\\Users\\Ann\\Downloads\\current\\templates\\title" + std::to_string(i) +
                 ".nvpj\" -> \"C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\templates\": Ok [" +
                 std::to_string(i * 7919 % 100000) + " bytes]\r\n";
        }
        return t;
    }();
    return text;
}

void BM_ZipWriterProtocol(benchmark::State& state) {
    const std::string& text = Protocol();
    std::size_t packed = 0;
    for (auto _ : state) {
        CountingSink sink;
        support::ZipWriter zip(sink);
        zip.OpenEntry("nivelmark-protocol.txt", {});
        // Fed in 4096-byte pieces; the last piece is whatever remains after the final full one.
        for (std::size_t at = 0; at < text.size(); at += 4096)
            zip.Write(text.data() + at, std::min<std::size_t>(4096, text.size() - at));
        zip.Close();
        // Only the last iteration's size is kept, since every iteration packs the same text.
        packed = sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["packed_bytes"] = static_cast<double>(packed);
}
BENCHMARK(BM_ZipWriterProtocol)->Unit(benchmark::kMillisecond);

void BM_ZlibLevel6Protocol(benchmark::State& state) {
    const std::string& text = Protocol();
    // compressBound gives the worst-case output size, so compress2 has room whatever the input.
    std::vector<Bytef> out(compressBound(static_cast<uLong>(text.size())));
    uLongf packed = 0;
    for (auto _ : state) {
        // compress2 takes the buffer size in packed and leaves the compressed length there, so it
        // is reset before each call.
        packed = static_cast<uLongf>(out.size());
        compress2(out.data(), &packed, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 6);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["packed_bytes"] = static_cast<double>(packed);
}
BENCHMARK(BM_ZlibLevel6Protocol)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
