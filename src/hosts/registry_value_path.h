// The text side of reading a value by a relative path: joining, dropping
// "." and empty components, resolving "..", and telling the key from the
// value name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hosts {

struct RegistryValuePath {
    std::string key;
    std::string valueName;  // empty: the key's default value

    bool operator==(const RegistryValuePath&) const = default;
};

// Empty components and "." are dropped, ".." removes the component before
// it (a leading ".." stays), the rest is joined with "\".
std::string NormaliseRegistryPath(std::string_view path);

// `base` joined with `relative` and normalised. A path ending in "/" means
// the default value of the key it names, as does a last component "@".
// Nothing when the normalised path is longer than 2047 characters.
std::optional<RegistryValuePath> ResolveValuePath(std::string_view base, std::string_view relative);

}  // namespace hosts
