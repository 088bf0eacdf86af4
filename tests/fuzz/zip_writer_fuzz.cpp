// Arbitrary bytes written into zip entries in pieces of arbitrary sizes
// (the first bytes choose the entry count and the piece sizes); every
// entry's data must inflate back to exactly what was written, and the
// archive's end record must count the entries.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/zip_writer.h"

namespace {

class StringSink final : public support::ZipSink {
public:
    bool Write(const void* data, std::size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
        return true;
    }
    std::string bytes;
};

unsigned Field(const std::string& bytes, std::size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Inflates the raw deflate stream at `at`; false when it is not whole.
bool Inflate(const std::string& archive, std::size_t at, std::string& out) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(archive.data() + at));
    z.avail_in = static_cast<uInt>(archive.size() - at);
    char buffer[4096];
    int result;
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    } while (result == Z_OK);
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t entries = 1 + data[0] % 4;
    const std::size_t piece = 1 + data[1] * 37;
    const std::string payload(reinterpret_cast<const char*>(data + 2), size - 2);

    StringSink sink;
    support::ZipWriter zip(sink);
    std::vector<std::string> written(entries);
    for (std::size_t e = 0; e < entries; ++e) {
        if (!zip.OpenEntry("entry" + std::to_string(e), {})) std::abort();
        // Each entry takes its share of the payload, in pieces.
        const std::size_t from = payload.size() * e / entries;
        const std::size_t to = payload.size() * (e + 1) / entries;
        for (std::size_t at = from; at < to; at += piece) {
            const std::size_t n = std::min(piece, to - at);
            if (!zip.Write(payload.data() + at, n)) std::abort();
        }
        written[e] = payload.substr(from, to - from);
        if (!zip.CloseEntry()) std::abort();
    }
    if (!zip.Close()) std::abort();

    const std::string& archive = sink.bytes;
    if (Field(archive, archive.size() - 22, 4) != 0x06054b50) std::abort();
    if (Field(archive, archive.size() - 12, 2) != entries) std::abort();
    std::size_t at = 0;
    for (std::size_t e = 0; e < entries; ++e) {
        if (Field(archive, at, 4) != 0x04034b50) std::abort();
        const std::size_t dataStart = at + 30 + Field(archive, at + 26, 2) + Field(archive, at + 28, 2);
        std::string back;
        if (!Inflate(archive, dataStart, back) || back != written[e]) std::abort();
        const std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(written[e].data()), static_cast<uInt>(written[e].size())));
        // The data descriptor follows the deflated data: signature, CRC, sizes.
        std::size_t descriptor = archive.find("PK\x07\x08", dataStart);
        while (descriptor != std::string::npos &&
               !(Field(archive, descriptor + 4, 4) == crc && Field(archive, descriptor + 12, 4) == written[e].size())) {
            descriptor = archive.find("PK\x07\x08", descriptor + 1);
        }
        if (descriptor == std::string::npos) std::abort();
        at = descriptor + 16;
    }
    return 0;
}
