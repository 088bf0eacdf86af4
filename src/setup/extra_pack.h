// Finding the installed product version that an extra pack extends: the
// candidates are tried in order, each over a range of versions from the
// highest down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "support/version_tag.h"

namespace setup {

struct ExtraPackCandidate {
    std::string productName;
    support::VersionTriple lowest;
    support::VersionTriple highest;
    bool tryRange = false;
    std::string valueName;  // empty: no value check
    bool valueMustExist = false;
};

// A range may span this many major versions at most: each major costs ten
// registry look-ups, and the arguments could name billions.
constexpr std::uint64_t kMaxExtraPackMajors = 100;

enum class VersionRange {
    None,     // no range: the current version is tested as it is
    Walk,     // majors from the highest down to the lowest, minors 9 to 0 each
    TooWide,  // more than kMaxExtraPackMajors majors: nothing is tried
};
const char* VersionRangeName(VersionRange range);

VersionRange RangeOf(const ExtraPackCandidate& candidate);

// Walks the path versions of a range in order ("4.9" ... "4.0", "3.9" ...),
// made one at a time; true at the first one that `test` accepts.
bool TryVersionRange(const ExtraPackCandidate& candidate, const std::function<bool(const std::string&)>& test);

}  // namespace setup
