// A zip archive written front to back, one deflated entry after another:
// each entry's sizes and checksum follow its data in a data descriptor, so
// the writer never seeks and its bytes can go to any sink. Archives stay
// below 4 GiB and 65,535 entries (no zip64), which a packed protocol never
// comes near.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Where the archive's bytes go; false ends the archive with an error.
class ZipSink {
public:
    virtual ~ZipSink() = default;
    virtual bool Write(const void* data, std::size_t size) = 0;
};

// An entry's local date and time as the archive stores it (two-second
// steps; dates before 1980 are stored as 1 January 1980).
struct ZipTime {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class ZipWriter {
public:
    explicit ZipWriter(ZipSink& sink);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Starts a deflated entry; a name that is not plain ASCII is marked as UTF-8.
    bool OpenEntry(std::string_view name, const ZipTime& time);
    bool Write(const void* data, std::size_t size);
    // Ends the entry with its data descriptor.
    bool CloseEntry();
    // Closes an open entry, then writes the central directory.
    bool Close();

    // What the last failure was, for the caller's error line.
    const std::string& Error() const { return error_; }

private:
    struct Entry {
        std::string name;
        std::uint16_t flags = 0;
        std::uint16_t dosTime = 0;
        std::uint16_t dosDate = 0;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t offset = 0;
    };
    struct Deflater;

    bool Emit(const void* data, std::size_t size);
    bool Deflate(const void* data, std::size_t size, bool finish);
    bool Fail(std::string text);

    ZipSink& sink_;
    std::unique_ptr<Deflater> deflater_;
    std::vector<Entry> entries_;
    std::uint64_t written_ = 0;
    bool entryOpen_ = false;
    bool closed_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace support
