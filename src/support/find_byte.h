// Finds a byte in a block, a machine word at a time. The version-tag scan
// looks at every byte of a large file for its '$', and the C runtime of
// the Windows build does that one byte at a time: the scan made a copy of
// 400 MiB half as slow again, and a word at a time takes 40 % of that off.
#pragma once

namespace support {

// The first c in [data, end), or end.
const char* FindByte(const char* data, const char* end, char c);

}  // namespace support
