/*
 * Compares the version that MustMinVer requires with the version found in the installed version
 * file, and turns the result into a verdict. A missing file or tag is treated as version 0.0.0,
 * and that value is what separates a missing file from an old installation.
 */
#include "wizard/min_version_check.h"

namespace wizard {

const char* MinVersionVerdictName(MinVersionVerdict verdict) {
    switch (verdict) {
        case MinVersionVerdict::Satisfied:
            return "satisfied";
        case MinVersionVerdict::FileMissing:
            return "file missing";
        case MinVersionVerdict::TooOld:
            return "too old";
    }
    return "unknown";
}

MinVersionCheck CheckMinVersion(std::string_view requiredText,
                                const std::optional<support::VersionTriple>& installedTag) {
    MinVersionCheck check;
    check.installed = installedTag.value_or(support::VersionTriple{});
    // Any installed version at or above the required one leaves the default verdict, Satisfied.
    if (support::ParseVersionText(requiredText) <= check.installed) return check;
    // Example: required 2.1.0 with installed 2.0.5 gives TooOld; with no tag, installed is 0.0.0
    // and the verdict is FileMissing.
    check.verdict =
        check.installed == support::VersionTriple{} ? MinVersionVerdict::FileMissing : MinVersionVerdict::TooOld;
    return check;
}

}  // namespace wizard
