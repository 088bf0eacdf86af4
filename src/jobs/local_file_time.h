// A file's last-write time as the copy job compares and shows it: local
// time in whole seconds.
#pragma once

#include <compare>
#include <string>

namespace jobs {

struct LocalFileTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Field order makes the member-wise comparison chronological.
    friend auto operator<=>(const LocalFileTime&, const LocalFileTime&) = default;
};

// "%d, %b %Y %H:%M:%S" with the C locale's month names: "05, Mar 2024 14:03:09".
std::string FormatLocalFileTime(const LocalFileTime& time);

}  // namespace jobs
