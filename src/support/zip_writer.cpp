/*
 * Streams a ZIP archive into a ZipSink without seeking back: each entry is raw-deflated, its local
 * header carries zero CRC and sizes, and a data descriptor after the data gives the real values.
 * Calls go OpenEntry, any number of Writes, CloseEntry, and finally Close, which also closes an
 * open entry and writes the central directory from the kept entries. The first failure is stored
 * and every later call returns false. Sizes, offsets and counts stay within 32- and 16-bit fields.
 */
#include "support/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace support {
namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t kDataDescriptorSignature = 0x08074b50;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr std::uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr std::uint16_t kVersionNeeded = 20;  // deflate
constexpr std::uint16_t kMethodDeflate = 8;
constexpr std::uint16_t kFlagDataDescriptor = 0x0008;
constexpr std::uint16_t kFlagUtf8Name = 0x0800;
constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
// The end record counts entries in 16 bits, so 65535 is the most an archive can list.
constexpr std::size_t kMaxEntries = 0xFFFF;
constexpr std::size_t kOutputBlock = 16384;

// Little-endian fields of the archive's records.
class Record {
public:
    // Low bytes first: u16(0x0814) appends 0x14 then 0x08; bits beyond the field's width are
    // dropped.
    Record& u16(std::uint64_t value) { return put(value, 2); }
    Record& u32(std::uint64_t value) { return put(value, 4); }
    Record& bytes(std::string_view text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    const std::vector<unsigned char>& data() const { return bytes_; }

private:
    Record& put(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<unsigned char>(value >> (8 * i)));
        return *this;
    }
    std::vector<unsigned char> bytes_;
};

// Names with any byte of 0x80 or above get the UTF-8 name flag.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::uint16_t DosTime(const ZipTime& t) {
    if (t.year < 1980) return 0;
    // Two-second resolution: 13:45:30 packs as (13 << 11) | (45 << 5) | 15 = 28079. Years before
    // 1980 give zero.
    return static_cast<std::uint16_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2));
}

std::uint16_t DosDate(const ZipTime& t) {
    if (t.year < 1980) return (1 << 5) | 1;
    // The year is stored as its distance from 1980 in seven bits, capped at 127; earlier years
    // give the smallest value the format holds.
    return static_cast<std::uint16_t>((std::min(t.year - 1980, 127) << 9) | (t.month << 5) | t.day);
}

}  // namespace

// `ready` records that deflateInit2 succeeded, so deflateEnd runs only on an initialised stream.
struct ZipWriter::Deflater {
    z_stream stream{};
    bool ready = false;
    ~Deflater() {
        if (ready) deflateEnd(&stream);
    }
};

ZipWriter::ZipWriter(ZipSink& sink) : sink_(sink) {}

// Destruction does not call Close; without Close the archive has no central directory.
ZipWriter::~ZipWriter() = default;

bool ZipWriter::Fail(std::string text) {
    // Only the first error's text is kept.
    if (!failed_) error_ = std::move(text);
    failed_ = true;
    return false;
}

bool ZipWriter::Emit(const void* data, std::size_t size) {
    // Every byte passes here, so written_ is the current archive offset; the cap keeps offsets and
    // sizes within 32-bit fields.
    if (written_ + size > kLimit) return Fail("archive larger than 4 GiB");
    if (!sink_.Write(data, size)) return Fail("write failed");
    written_ += size;
    return true;
}

bool ZipWriter::OpenEntry(std::string_view name, const ZipTime& time) {
    if (failed_) return false;
    if (closed_ || entryOpen_) return Fail("entry opened out of turn");
    if (name.empty() || name.size() > 0xFFFF) return Fail("bad entry name");
    if (entries_.size() >= kMaxEntries) return Fail("too many entries");

    Entry entry;
    entry.name = std::string(name);
    entry.flags = kFlagDataDescriptor | (IsAscii(name) ? 0 : kFlagUtf8Name);
    entry.dosTime = DosTime(time);
    entry.dosDate = DosDate(time);
    // crc32 with a null buffer returns the checksum's starting value.
    entry.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    // Taken before the header is written, since the central directory points at the header itself.
    entry.offset = written_;

    deflater_ = std::make_unique<Deflater>();
    // Negative window bits ask for raw deflate data without the zlib wrapper, the form ZIP stores.
    if (deflateInit2(&deflater_->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return Fail("deflate could not start");
    }
    deflater_->ready = true;

    Record header;
    header.u32(kLocalHeaderSignature).u16(kVersionNeeded).u16(entry.flags).u16(kMethodDeflate);
    // CRC and both sizes are written as zero; the descriptor flag tells readers they follow the
    // data.
    header.u16(entry.dosTime).u16(entry.dosDate).u32(0).u32(0).u32(0);
    header.u16(entry.name.size()).u16(0).bytes(entry.name);
    entries_.push_back(std::move(entry));
    entryOpen_ = true;
    return Emit(header.data().data(), header.data().size());
}

bool ZipWriter::Deflate(const void* data, std::size_t size, bool finish) {
    z_stream& z = deflater_->stream;
    std::array<unsigned char, kOutputBlock> out;
    const auto* in = static_cast<const unsigned char*>(data);
    // zlib counts input in 32-bit units; hand it over in slices.
    do {
        // avail_in holds a 32-bit count, so input goes in slices of at most 1 GiB; a finishing
        // call without input still runs once with an empty slice.
        const std::size_t slice = std::min<std::size_t>(size, 1u << 30);
        z.next_in = const_cast<unsigned char*>(in);
        z.avail_in = static_cast<uInt>(slice);
        in += slice;
        size -= slice;
        // Z_FINISH is used only with the last slice of a finishing call.
        const int flush = finish && size == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result;
        // Output is drained in 16 KiB blocks: a full block means more may be pending, and when
        // finishing the loop runs until deflate reports the end of the stream.
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR) return Fail("deflate failed");
            const std::size_t produced = out.size() - z.avail_out;
            entries_.back().compressedSize += produced;
            if (produced > 0 && !Emit(out.data(), produced)) return false;
        } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    } while (size > 0);
    return true;
}

bool ZipWriter::Write(const void* data, std::size_t size) {
    if (failed_) return false;
    if (!entryOpen_) return Fail("write without an open entry");
    Entry& entry = entries_.back();
    // Checked before anything changes, so a refused write leaves CRC and sizes as they were.
    if (entry.size + size > kLimit) return Fail("entry larger than 4 GiB");
    const auto* bytes = static_cast<const Bytef*>(data);
    for (std::size_t done = 0; done < size;) {
        const std::size_t slice = std::min<std::size_t>(size - done, 1u << 30);
        entry.crc = static_cast<std::uint32_t>(crc32(entry.crc, bytes + done, static_cast<uInt>(slice)));
        done += slice;
    }
    entry.size += size;
    // An empty write skips deflate.
    return size == 0 || Deflate(data, size, false);
}

bool ZipWriter::CloseEntry() {
    if (failed_) return false;
    if (!entryOpen_) return Fail("no entry to close");
    if (!Deflate(nullptr, 0, true)) return false;
    // The stream is freed once its data is out; the next OpenEntry makes a new one.
    deflater_.reset();
    entryOpen_ = false;
    const Entry& entry = entries_.back();
    Record descriptor;
    // Sixteen bytes: signature, CRC, compressed size, uncompressed size.
    descriptor.u32(kDataDescriptorSignature).u32(entry.crc).u32(entry.compressedSize).u32(entry.size);
    return Emit(descriptor.data().data(), descriptor.data().size());
}

bool ZipWriter::Close() {
    if (failed_) return false;
    if (closed_) return Fail("archive closed twice");
    if (entryOpen_ && !CloseEntry()) return false;
    const std::uint64_t directoryStart = written_;
    for (const Entry& entry : entries_) {
        Record header;
        // Version made by and version needed are both 20; extra and comment lengths, disk number
        // and both attribute fields are zero.
        header.u32(kCentralHeaderSignature).u16(kVersionNeeded).u16(kVersionNeeded).u16(entry.flags);
        header.u16(kMethodDeflate).u16(entry.dosTime).u16(entry.dosDate);
        header.u32(entry.crc).u32(entry.compressedSize).u32(entry.size);
        header.u16(entry.name.size()).u16(0).u16(0).u16(0).u16(0).u32(0).u32(entry.offset);
        header.bytes(entry.name);
        if (!Emit(header.data().data(), header.data().size())) return false;
    }
    Record end;
    end.u32(kEndOfDirectorySignature).u16(0).u16(0).u16(entries_.size()).u16(entries_.size());
    end.u32(written_ - directoryStart).u32(directoryStart).u16(0);
    // A second Close then fails as "archive closed twice".
    closed_ = true;
    return Emit(end.data().data(), end.data().size());
}

}  // namespace support
