/*
 * Turns a base key path and a relative value path into a key and a value name.
 * NormaliseRegistryPath splits at either separator, drops empty and "." parts and folds "..".
 * ResolveValuePath joins the two paths and notes a trailing "/" before normalising removes it. It
 * then splits at the last backslash.
 */
#include "hosts/registry_value_path.h"

#include <vector>

#include "support/path_text.h"

namespace hosts {
namespace {

constexpr std::size_t kValuePathLimit = 2047;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string NormaliseRegistryPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Using <= also visits the part after the last separator. Example: "A\B/../C/." keeps A, pops
    // B for "..", keeps C and drops "." to give "A\C". "../X" gives "..\X".
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string_view part : parts) {
        if (!joined.empty()) joined += '\\';
        joined += part;
    }
    return joined;
}

std::optional<RegistryValuePath> ResolveValuePath(std::string_view base, std::string_view relative) {
    const std::string joined = support::path::Join(base, relative);
    // This is checked before normalising, because normalising drops the empty last part. Only "/"
    // counts, not "\".
    const bool defaultOfKey = !joined.empty() && joined.back() == '/';
    const std::string normalised = NormaliseRegistryPath(joined);
    if (normalised.size() > kValuePathLimit) return std::nullopt;
    if (defaultOfKey) return RegistryValuePath{normalised, ""};
    const std::size_t cut = normalised.rfind('\\');
    RegistryValuePath result;
    // With no backslash the whole text is the value name and the key stays empty.
    if (cut == std::string::npos) {
        result.valueName = normalised;
    } else {
        result.key = normalised.substr(0, cut);
        result.valueName = normalised.substr(cut + 1);
    }
    if (result.valueName == "@") result.valueName.clear();
    return result;
}

}  // namespace hosts
