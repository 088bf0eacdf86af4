/*
 * Turns a places text into two flags; characters other than "s" and "d" in either case are
 * ignored.
 */
#include "jobs/shortcut_jobs_table.h"

namespace jobs {

ShortcutPlaces ShortcutPlacesFromLetters(std::string_view letters) {
    return {letters.find_first_of("sS") != std::string_view::npos,
            letters.find_first_of("dD") != std::string_view::npos};
}

}  // namespace jobs
