/*
 * Tests ZipWriter against StringSink, an in-memory ZipSink that refuses any write past a set
 * capacity. The tests check the exact bytes of an archive with no entries. They check that calls
 * made in the wrong order fail and leave a reason in Error(). They also check that once the sink
 * fails, the writer reports that first failure for every later call.
 */
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

class StringSink final : public ZipSink {
public:
    bool Write(const void* data, std::size_t size) override {
        // The check comes before appending, so a refused write adds nothing, and a capacity of
        // npos lets ordinary writes through.
        if (bytes.size() + size > capacity) return false;
        bytes.append(static_cast<const char*>(data), size);
        return true;
    }
    std::string bytes;
    std::size_t capacity = std::string::npos;
};

TEST(ZipWriter, AnArchiveWithoutEntriesIsOnlyItsEndRecord) {
    StringSink sink;
    ZipWriter zip(sink);
    ASSERT_TRUE(zip.Close());
    // This is the standard end-of-central-directory record: its 4-byte signature followed by 18
    // zero bytes, because the entry counts, directory size, offset and comment length are all 0.
    EXPECT_EQ(sink.bytes, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

TEST(ZipWriter, CallsOutOfTurnFailWithAReason) {
    struct Case {
        const char* what;
        bool (*steps)(ZipWriter&);
        const char* error;
    };
    const Case cases[] = {
        {"write before an entry", [](ZipWriter& z) { return z.Write("x", 1); }, "write without an open entry"},
        {"close an entry before opening", [](ZipWriter& z) { return z.CloseEntry(); }, "no entry to close"},
        {"two entries at once", [](ZipWriter& z) { return z.OpenEntry("a", {}) && z.OpenEntry("b", {}); },
         "entry opened out of turn"},
        {"an empty name", [](ZipWriter& z) { return z.OpenEntry("", {}); }, "bad entry name"},
        {"close twice", [](ZipWriter& z) { return z.Close() && z.Close(); }, "archive closed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringSink sink;
        ZipWriter zip(sink);
        // Each lambda captures nothing, so it converts to the function pointer in Case. The &&
        // stops at the first call that fails, and Error() must hold that call's reason.
        EXPECT_FALSE(c.steps(zip));
        EXPECT_EQ(zip.Error(), c.error);
    }
}

TEST(ZipWriter, AFailingSinkEndsTheArchiveAndEveryLaterCall) {
    StringSink sink;
    sink.capacity = 60;  // room for the local header (42 bytes), not for the data
    ZipWriter zip(sink);
    ASSERT_TRUE(zip.OpenEntry("protocol.txt", {}));
    const std::string text(100000, 'p');
    // The && skips CloseEntry when Write already failed; either way the failure must be reported
    // as "write failed".
    const bool written = zip.Write(text.data(), text.size()) && zip.CloseEntry();
    EXPECT_FALSE(written);
    EXPECT_EQ(zip.Error(), "write failed");
    EXPECT_FALSE(zip.Close());
    EXPECT_EQ(zip.Error(), "write failed");  // the first cause is kept
}

}  // namespace
}  // namespace support
