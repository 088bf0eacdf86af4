// The kinds of host editors, and the job keys under which each kind's
// extra jobs are entered, so that they can be withdrawn together.
#pragma once

#include <span>
#include <string_view>

namespace hosts {

enum class HostKind : int {
    Premiere = 0,
    Corel = 1,
    RexEdit = 2,
    DirectShow = 3,
    PinnacleEdition = 4,
    PinnacleStudio = 5,
    AvidStudio = 6,
    Edius = 7,
    MediaComposer = 8,
    Magix = 9,
    AfterEffects = 10,
    Ofx = 11,
    SonyVegas = 12,
};

// "Premiere", "Corel" ... for test failures and listings.
const char* HostKindName(HostKind kind);

// The keys that removeHostJobs withdraws for a kind (besides the copy's
// destination); empty for kinds without extra jobs.
std::span<const std::string_view> HostKindJobKeys(HostKind kind);

}  // namespace hosts
