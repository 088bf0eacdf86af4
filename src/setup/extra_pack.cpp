/*
 * Names and walks the version ranges of extra-pack candidates. A candidate's lowest and highest
 * versions become path-version strings that a caller tests one at a time.
 */
#include "setup/extra_pack.h"

#include "support/format.h"

namespace setup {

const char* VersionRangeName(VersionRange range) {
    switch (range) {
        case VersionRange::None:
            return "none";
        case VersionRange::Walk:
            return "walk";
        case VersionRange::TooWide:
            return "too wide";
    }
    return "unknown";
}

VersionRange RangeOf(const ExtraPackCandidate& candidate) {
    const bool hasHighest = candidate.highest != support::VersionTriple{};
    if (!candidate.tryRange || !hasHighest || candidate.highest.major < candidate.lowest.major)
        return VersionRange::None;
    // Counted in 64 bits so that a highest major of 4294967295 with a lowest of 0 does not wrap to
    // zero. A lowest of 3 and a highest of 4 give 2 majors, a Walk.
    const std::uint64_t majors = std::uint64_t{candidate.highest.major} - candidate.lowest.major + 1;
    return majors > kMaxExtraPackMajors ? VersionRange::TooWide : VersionRange::Walk;
}

bool TryVersionRange(const ExtraPackCandidate& candidate, const std::function<bool(const std::string&)>& test) {
    if (RangeOf(candidate) != VersionRange::Walk) return false;
    // The minors of both triples are ignored. Returning at the lowest major before decrementing
    // keeps the unsigned counter from wrapping.
    for (std::uint32_t major = candidate.highest.major;; --major) {
        for (int minor = 9; minor >= 0; --minor) {
            if (test(support::Format("%u.%d", major, minor))) return true;
        }
        if (major == candidate.lowest.major) return false;
    }
}

}  // namespace setup
