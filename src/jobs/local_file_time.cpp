#include "jobs/local_file_time.h"

#include "support/format.h"

namespace jobs {

std::string FormatLocalFileTime(const LocalFileTime& time) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A time that could not be read stays all zero; it must still print.
    const char* month = time.month >= 1 && time.month <= 12 ? kMonths[time.month - 1] : "???";
    return support::Format("%02d, %s %d %02d:%02d:%02d", time.day, month, time.year, time.hour, time.minute,
                           time.second);
}

}  // namespace jobs
