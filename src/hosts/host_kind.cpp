/*
 * Maps each host kind to a display name and to the job keys its extra jobs are filed under. The
 * key lists are static arrays, so the spans returned stay valid for the whole program.
 * removeHostJobs uses these keys, so they must match the keys the kinds' job adders pass to
 * jobs::AddJob.
 */
#include "hosts/host_kind.h"

namespace hosts {
namespace {

constexpr std::string_view kPremiereKeys[] = {"premiere-%", "premiere-register"};
constexpr std::string_view kRexEditKeys[] = {"rexedit-my-dir", "rexedit-nivelmark-reg"};
// This must equal the key used in AddDirectShowJobs, or removeHostJobs would leave its register
// job behind.
constexpr std::string_view kDirectShowKeys[] = {"directshow register service"};
constexpr std::string_view kPinnacleEditionKeys[] = {"pin-liquid-%"};
constexpr std::string_view kPinnacleStudioKeys[] = {"pin-studio-%"};
constexpr std::string_view kAvidStudioKeys[] = {"avid-studio-%"};
constexpr std::string_view kEdiusKeys[] = {"edius-%"};
constexpr std::string_view kMagixKeys[] = {"MagixDelux-%"};
constexpr std::string_view kAfterEffectsKeys[] = {"aftereffects-%"};
constexpr std::string_view kOfxKeys[] = {"OFX-%"};
constexpr std::string_view kSonyKeys[] = {"sony-%"};

}  // namespace

const char* HostKindName(HostKind kind) {
    switch (kind) {
        case HostKind::Premiere:
            return "Premiere";
        case HostKind::Corel:
            return "Corel";
        case HostKind::RexEdit:
            return "RexEdit";
        case HostKind::DirectShow:
            return "DirectShow";
        case HostKind::PinnacleEdition:
            return "PinnacleEdition";
        case HostKind::PinnacleStudio:
            return "PinnacleStudio";
        case HostKind::AvidStudio:
            return "AvidStudio";
        case HostKind::Edius:
            return "Edius";
        case HostKind::MediaComposer:
            return "MediaComposer";
        case HostKind::Magix:
            return "Magix";
        case HostKind::AfterEffects:
            return "AfterEffects";
        case HostKind::Ofx:
            return "OFX";
        case HostKind::SonyVegas:
            return "SonyVegas";
    }
    return "???";
}

// Corel and MediaComposer return an empty span, so removeHostJobs withdraws only their copy by its
// destination.
std::span<const std::string_view> HostKindJobKeys(HostKind kind) {
    switch (kind) {
        case HostKind::Premiere:
            return kPremiereKeys;
        case HostKind::RexEdit:
            return kRexEditKeys;
        case HostKind::DirectShow:
            return kDirectShowKeys;
        case HostKind::PinnacleEdition:
            return kPinnacleEditionKeys;
        case HostKind::PinnacleStudio:
            return kPinnacleStudioKeys;
        case HostKind::AvidStudio:
            return kAvidStudioKeys;
        case HostKind::Edius:
            return kEdiusKeys;
        case HostKind::Magix:
            return kMagixKeys;
        case HostKind::AfterEffects:
            return kAfterEffectsKeys;
        case HostKind::Ofx:
            return kOfxKeys;
        case HostKind::SonyVegas:
            return kSonyKeys;
        case HostKind::Corel:
        case HostKind::MediaComposer:
            break;
    }
    // This is also reached for any value outside the enumerators.
    return {};
}

}  // namespace hosts
