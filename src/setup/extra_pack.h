// Finding the installed product version that an extra pack extends: the
// candidates are tried in order, each over a range of versions from the
// highest down.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// The path versions of a candidate in the order they are tried: with a
// range, majors from the highest down to the lowest and minors 9 to 0
// each ("4.9" ... "4.0", "3.9" ...); without, none (the current one is
// tested as it is).
std::vector<std::string> CandidateVersions(const ExtraPackCandidate& candidate);

}  // namespace setup
