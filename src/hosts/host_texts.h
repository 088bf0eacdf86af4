// The localized texts of the host entries and jobs. The language choice
// loads them into the variable table; the hosts read them from there.
#pragma once

#include <string>

namespace hosts {

inline constexpr int kTextPremiereLabel = 188;       // "Plug-in for Premiere %s"
inline constexpr int kTextPremiereCopy = 189;        // "Copy Premiere plug-in %k1 to"
inline constexpr int kTextPremiereRegistry = 191;    // "Prepare registry for the Premiere plug-in"
inline constexpr int kTextPluginFor = 196;           // "Plug-in for %s"
inline constexpr int kTextCanopusCopy = 197;         // "Canopus plug-in %k1 Copy to"
inline constexpr int kTextRexDirectory = 198;        // "Create directory in Rex"
inline constexpr int kTextRexRegistry = 199;         // "Prepare registry for the Rex plug-in"
inline constexpr int kTextDirectShow = 203;          // "log on as DirectX Media component.\n(Sony Vegas)"
inline constexpr int kTextRegisterComponents = 204;  // "register components"
inline constexpr int kTextPinEditionLabel = 205;     // "Plugin for Pinnacle Edition %s"
inline constexpr int kTextPinEditionCopy = 206;      // "Pinnacle-Edition plug-in %k1 Copy to"
inline constexpr int kTextPinStudioCopy = 208;       // "Pinnacle-Studio plug-in %k1 Copy to"
inline constexpr int kTextEdiusLabel = 209;          // "Plug-in for Edius %s"
inline constexpr int kTextEdiusCopy = 210;           // "Copy Edius plug-in %k1 to"

// The text of the run's language.
std::string HostText(int id);

}  // namespace hosts
