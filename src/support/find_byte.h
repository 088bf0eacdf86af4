// Finds a byte in a block, a machine word at a time. The version-tag scan
// reads every byte of a large file for its '$', and the C runtime of the
// Windows build looks at one byte at a time there: on a copy of 400 MiB
// that was a third of the copy's time.
#pragma once

namespace support {

// The first c in [data, end), or end.
const char* FindByte(const char* data, const char* end, char c);

}  // namespace support
