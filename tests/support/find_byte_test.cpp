#include "support/find_byte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace support {
namespace {

// Every start and end within a block, with the byte at every place or
// missing, against a plain search: the word-wise search must never miss a
// byte or find one past the end, whatever the alignment.
TEST(FindByte, AgreesWithAPlainSearchAtEveryAlignment) {
    for (int place = -1; place < 40; ++place) {
        std::string block(40, '\0');
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>("$VERabc\x80\xff"[i % 9] ^ 0x11);
        if (place >= 0) block[static_cast<std::size_t>(place)] = '$';
        const char* const data = block.data();
        for (std::size_t start = 0; start <= block.size(); ++start) {
            for (std::size_t end = start; end <= block.size(); ++end) {
                EXPECT_EQ(FindByte(data + start, data + end, '$'), std::find(data + start, data + end, '$'))
                    << "place " << place << ", start " << start << ", end " << end;
            }
        }
    }
}

TEST(FindByte, FindsBytesWithTheHighBitSet) {
    const std::string block = std::string(21, 'a') + "\xfe\xff" + std::string(9, 'b');
    EXPECT_EQ(FindByte(block.data(), block.data() + block.size(), '\xff'), block.data() + 22);
    EXPECT_EQ(FindByte(block.data(), block.data() + block.size(), '\x7f'), block.data() + block.size());
}

}  // namespace
}  // namespace support
