// Arbitrary registry contents and patterns through the host scanner. The
// input is lines: the pattern, a relative value path, then one entry a
// line, "key path" for a key, "key path=name=text" for a string value (a
// leading "#" makes it a number). Every match must fit the pattern
// component by component, lie below the base key, and come in sorted
// order; resolving the relative path must stay within its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../hosts/fake_registry.h"
#include "hosts/registry_scan.h"
#include "hosts/registry_value_path.h"
#include "support/wildcard.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool NotAfter(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = static_cast<unsigned char>(Fold(a[i]));
        const auto y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y) return x < y;
    }
    return a.size() <= b.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines =
        Split(std::string_view(reinterpret_cast<const char*>(data), size), "\n");
    if (lines.size() < 2) return 0;
    // The scan tables hold C texts: a pattern ends at its first zero byte.
    const std::string pattern(lines[0].substr(0, lines[0].find('\0')));
    const std::string relative(lines[1]);
    hosts::testing::FakeRegistry registry;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], "=");
        if (fields.size() < 3) {
            registry.AddKey(2, "Base\\" + std::string(lines[i]));
            continue;
        }
        // A value name holding "\" could not be told from a deeper key.
        if (fields[1].find('\\') != std::string_view::npos) continue;
        const bool number = !fields[1].empty() && fields[1][0] == '#';
        registry.SetValue(2, "Base\\" + std::string(fields[0]), fields[1].substr(number ? 1 : 0),
                          std::string(fields[2]), number ? hosts::kRegistryNumber : hosts::kRegistryString);
    }

    for (const std::uint32_t mask : {hosts::kRegistryString, hosts::kRegistrySubKey, 31u}) {
        const hosts::RegistryScanSpec query{2, "Base", mask, pattern.c_str()};
        const hosts::RegistryMatchSet matches = hosts::findRegistryMatches(registry, query);
        const std::vector<std::string_view> components = Split(pattern, "\\/");
        for (std::size_t m = 0; m < matches.size(); ++m) {
            const hosts::RegistryMatch& match = matches[m];
            if ((match.kind & mask) == 0) std::abort();
            const std::string full = match.FullPath();
            if (full.rfind("Base\\", 0) != 0) std::abort();
            // The registry's names hold no separator here only when the
            // fake made them from split lines; compare component-wise.
            const std::vector<std::string_view> names = Split(std::string_view(full).substr(5), "\\");
            if (names.size() != components.size()) std::abort();
            for (std::size_t c = 0; c < names.size(); ++c) {
                if (!support::matchWildcard(components[c], names[c])) std::abort();
            }
            if (m > 0 && !NotAfter(matches[m - 1].parent, match.parent)) std::abort();
            std::string text;
            hosts::readValueRelative(registry, match, relative, 7, text);
            if (text.size() > 7) std::abort();
        }
    }
    if (const auto path = hosts::ResolveValuePath(pattern, relative)) {
        if (path->key.size() + path->valueName.size() > 2047) std::abort();
        if (path->key.find('/') != std::string::npos) std::abort();
    }
    return 0;
}
