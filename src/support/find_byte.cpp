#include "support/find_byte.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace support {

const char* FindByte(const char* data, const char* end, char c) {
    using Word = std::uintptr_t;
    constexpr Word kOnes = ~Word{0} / 0xff;  // 0x01 in every byte
    constexpr Word kHighs = kOnes << 7;      // 0x80 in every byte
    const Word pattern = kOnes * static_cast<unsigned char>(c);
    while (static_cast<std::size_t>(end - data) >= sizeof(Word)) {
        Word word;
        std::memcpy(&word, data, sizeof word);
        // A byte of the word that equals c is a zero byte of this one.
        const Word x = word ^ pattern;
        if (((x - kOnes) & ~x & kHighs) != 0) break;
        data += sizeof word;
    }
    return std::find(data, end, c);
}

}  // namespace support
