// The minimum installed version that an update or extra pack needs
// (MustMinVer): the required triple against the tag of the version file
// in the installation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/version_tag.h"

namespace wizard {

// The file whose "$VER:" tag tells the installed version.
inline constexpr const char* kVersionFileTemplate = "%k19\\quorinverexp.dll";

enum class MinVersionVerdict { Satisfied, FileMissing, TooOld };
const char* MinVersionVerdictName(MinVersionVerdict verdict);

struct MinVersionCheck {
    MinVersionVerdict verdict = MinVersionVerdict::Satisfied;
    support::VersionTriple installed;  // 0.0.0 for a missing file or tag
};

// `installedTag` is none when the file or its tag is missing. A required
// version higher than the installed one, field by field from the first,
// fails the check.
MinVersionCheck CheckMinVersion(std::string_view requiredText,
                                const std::optional<support::VersionTriple>& installedTag);

}  // namespace wizard
