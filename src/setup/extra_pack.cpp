#include "setup/extra_pack.h"

#include "support/format.h"

namespace setup {

std::vector<std::string> CandidateVersions(const ExtraPackCandidate& candidate) {
    std::vector<std::string> versions;
    const bool hasHighest = candidate.highest != support::VersionTriple{};
    if (!candidate.tryRange || !hasHighest || candidate.highest.major < candidate.lowest.major) return versions;
    for (std::uint32_t major = candidate.highest.major + 1; major-- > candidate.lowest.major;) {
        for (int minor = 9; minor >= 0; --minor) versions.push_back(support::Format("%d.%d", major, minor));
    }
    return versions;
}

}  // namespace setup
