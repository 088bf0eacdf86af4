/*
 * Walks the registry below a fixed base key and collects the subkeys and values whose path fits a
 * wildcard pattern, one pattern component per key level. RegistryWalk recurses: at each depth it
 * lists the subkeys that fit the current component and descends only into those. At the last
 * component it gathers fitting subkeys, values or both, as the type mask asks. Results are sorted
 * by parent path, name and kind, ignoring ASCII case. scanRegistry writes a protocol block, hands
 * each match to the callback in that order and stops on a stop verdict. readMatchString and
 * readValueRelative then read string data for a match.
 */
#include "hosts/registry_scan.h"

#include <algorithm>
#include <string_view>

#include "hosts/registry_value_path.h"
#include "run_state/protocol.h"
#include "support/wildcard.h"

namespace hosts {
namespace {

// Only ASCII A to Z are lowered; every other byte, non-ASCII included, stays as it is, so the
// order does not depend on a locale.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Three-way comparison after folding; when one text is a prefix of the other, the shorter sorts
// first. Example: "10.0" against "9.0" meets '1' (0x31) against '9' (0x39) and returns -1, and
// "Ab" against "abc" returns -1 on length.
int CompareNoCase(std::string_view left, std::string_view right) {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Comparing as unsigned char keeps bytes above 127 after ASCII even where char is signed.
        const auto a = static_cast<unsigned char>(FoldAscii(left[i]));
        const auto b = static_cast<unsigned char>(FoldAscii(right[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (left.size() == right.size()) return 0;
    return left.size() < right.size() ? -1 : 1;
}

// Strict weak ordering for std::sort. Kind breaks the tie between a subkey and a value of the same
// name: subkey (1) before string (2).
bool MatchBefore(const RegistryMatch& left, const RegistryMatch& right) {
    if (const int byParent = CompareNoCase(left.parent, right.parent)) return byParent < 0;
    if (const int byName = CompareNoCase(left.name, right.name)) return byName < 0;
    return left.kind < right.kind;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The component at `index` (counted from 0) of the pattern, if it has one.
bool PatternComponent(std::string_view pattern, std::size_t index, std::string_view& component) {
    // Skips `index` separators from the start. Example: "a\b/c" with index 2 gives "c", and index
    // 3 gives false. Adjacent or trailing separators yield empty components.
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        while (start < pattern.size() && !IsSeparator(pattern[start])) ++start;
        // The pattern ran out before the index-th separator, so there is no such component.
        if (start == pattern.size()) return false;
        ++start;
    }
    std::size_t end = start;
    while (end < pattern.size() && !IsSeparator(pattern[end])) ++end;
    component = pattern.substr(start, end - start);
    return true;
}

// Drops the subkey bit and any unknown bits, keeping only the value kinds.
std::uint32_t ValueKindsOf(std::uint32_t mask) {
    return mask & (kRegistryString | kRegistryNumber | kRegistryBinary | kRegistryExpandString);
}

// Holds references to the reader and the spec for one walk, so it must not outlive either of them.
// The depth passed to Walk is the index of the pattern component being matched.
class RegistryWalk {
public:
    RegistryWalk(RegistryReader& registry, const RegistryScanSpec& query) : registry_(registry), query_(query) {}

    RegistryMatchSet Walk(const std::string& key, std::size_t depth) {
        std::string_view current, next;
        if (!PatternComponent(query_.pattern, depth, current)) return {};
        const bool last = !PatternComponent(query_.pattern, depth + 1, next);
        // The limit counts the current component plus the next one and its separator. Example:
        // "*\Installation\*Dir" at depth 0 handles 1 + 12 + 1 = 14 characters. Anything over 511
        // ends the branch empty.
        const std::size_t handled = current.size() + (last ? 0 : next.size() + 1);
        if (handled > kScanComponentLimit) return {};
        return last ? LastLevel(key, current) : IntermediateLevel(key, current, depth);
    }

private:
    // Only the subkeys that fit the component are walked further; the
    // others are never opened.
    RegistryMatchSet IntermediateLevel(const std::string& key, std::string_view component, std::size_t depth) {
        RegistryMatchSet fitting = FittingSubKeys(key, component);
        RegistryMatchSet result;
        for (const RegistryMatch& subKey : fitting) {
            const std::string path = subKey.FullPath();
            // A subkey whose full path passes the key path limit is left out without a log line.
            if (path.size() > kScanKeyPathLimit) continue;
            RegistryMatchSet deeper = Walk(path, depth + 1);
            result.insert(result.end(), std::make_move_iterator(deeper.begin()), std::make_move_iterator(deeper.end()));
        }
        // Branches come back sorted but merely concatenated, and that is not full-path order. With
        // subkeys "a" and "a b", "a" sorts first, yet parent "K\a b" sorts before "K\a\x" because
        // ' ' is below '\'.
        std::sort(result.begin(), result.end(), MatchBefore);
        return result;
    }

    RegistryMatchSet LastLevel(const std::string& key, std::string_view component) {
        RegistryMatchSet result;
        // Subkeys are matched only when the mask has the subkey bit.
        if (query_.typeMask & kRegistrySubKey) result = FittingSubKeys(key, component);
        const std::uint32_t valueKinds = ValueKindsOf(query_.typeMask);
        // REG_EXPAND_SZ alone does not make the walk look at values.
        if (valueKinds & (kRegistryString | kRegistryNumber | kRegistryBinary)) {
            std::vector<RegistryValueInfo> values;
            if (registry_.Values(query_.root, key, values)) {
                for (RegistryValueInfo& value : values) {
                    // Example: a mask of string and expandable string (18) lets a REG_EXPAND_SZ
                    // value (16) through but skips a REG_DWORD (4). Values of kind 0 never pass.
                    if ((value.kind & valueKinds) == 0 || !support::matchWildcard(component, value.name)) continue;
                    // The value's name is moved out, since the list is dropped after this loop.
                    result.push_back({query_.root, key, std::move(value.name), value.kind});
                }
            }
        }
        std::sort(result.begin(), result.end(), MatchBefore);
        return result;
    }

    RegistryMatchSet FittingSubKeys(const std::string& key, std::string_view component) {
        std::vector<std::string> names;
        RegistryMatchSet fitting;
        // A key that cannot be listed yields an empty set, which ends only this branch.
        if (!registry_.SubKeyNames(query_.root, key, names)) return fitting;
        for (std::string& name : names) {
            if (support::matchWildcard(component, name))
                fitting.push_back({query_.root, key, std::move(name), kRegistrySubKey});
        }
        std::sort(fitting.begin(), fitting.end(), MatchBefore);
        return fitting;
    }

    RegistryReader& registry_;
    const RegistryScanSpec& query_;
};

}  // namespace

// The kind is compared as a whole value, so a mask with several bits gives "other".
const char* RegistryEntryKindName(std::uint32_t kind) {
    switch (kind) {
        case kRegistrySubKey:
            return "subkey";
        case kRegistryString:
            return "string";
        case kRegistryNumber:
            return "number";
        case kRegistryBinary:
            return "binary";
        case kRegistryExpandString:
            return "expandable string";
        default:
            return "other";
    }
}

const char* RegistryRootName(std::uint32_t root) {
    switch (root) {
        case 0:
            return "HKEY_CLASSES_ROOT";
        case 1:
            return "HKEY_CURRENT_USER";
        case 2:
            return "HKEY_LOCAL_MACHINE";
        default:
            return "???";
    }
}

// The base key is opened as it is and never matched against wildcards. A base longer than the key
// path limit yields no matches.
RegistryMatchSet findRegistryMatches(RegistryReader& registry, const RegistryScanSpec& query) {
    const std::string base = query.baseKey;
    if (base.size() > kScanKeyPathLimit) return {};
    return RegistryWalk(registry, query).Walk(base, 0);
}

int scanRegistry(RegistryReader& registry, const RegistryScanSpec& query, const RegistryScanCallback& callback,
                 int scanId) {
    run_state::LogPlain(nullptr, "+++++++++ Begin Scan Registry [id=%d] ++++++++++++\n%s:%s\\%s\n\n", scanId,
                        RegistryRootName(query.root), query.baseKey, query.pattern);
    const RegistryMatchSet matches = findRegistryMatches(registry, query);
    int verdict = kScanContinue;
    // n counts skipped matches too, so the protocol numbers stay the positions in the sorted set.
    int n = 0;
    for (const RegistryMatch& match : matches) {
        ++n;
        const std::string fullPath = match.FullPath();
        // A name or path beyond the program's limits is shown, never cut:
        // a shortened name would point at another key.
        if (fullPath.size() > kScanFullPathLimit || match.name.size() > kScanNameLimit) {
            run_state::LogPlain(nullptr, "%d: skip - registry path of %d characters, name of %d: too long\n", n,
                                static_cast<int>(fullPath.size()), static_cast<int>(match.name.size()));
            continue;
        }
        run_state::LogPlain(nullptr, "%d: %#s\n", n, fullPath);
        // The callback also gets the whole set, so it can look at the other matches.
        const int answer = callback(matches, match, RegistryEntryInfo{match.name, match.kind}, scanId);
        // Any other answer, including an unknown number, lets the scan go on. Both stop verdicts
        // are returned as they came, so the caller can tell them apart.
        if (answer == kScanStop || answer == kScanStopAll) {
            verdict = answer;
            break;
        }
    }
    // The closing line is written after a stop as well.
    run_state::LogPlain(nullptr, "---------- end ------------\n");
    return verdict;
}

// Only REG_SZ matches are read; an expandable string returns false. The text is cleared first, so
// a failure leaves it empty.
bool readMatchString(RegistryReader& registry, const RegistryMatch& match, std::string& text) {
    text.clear();
    if (match.kind != kRegistryString) return false;
    return registry.ReadString(match.root, match.parent, match.name, text);
}

bool readValueRelative(RegistryReader& registry, const RegistryMatch& match, const std::string& relative,
                       std::size_t maxChars, std::string& text) {
    // The value is read into a local, so on any failure, including one over maxChars, text stays
    // empty.
    text.clear();
    const std::optional<RegistryValuePath> path = ResolveValuePath(match.FullPath(), relative);
    if (!path) return false;
    std::string value;
    if (!registry.ReadString(match.root, path->key, path->valueName, value) || value.size() > maxChars) return false;
    text = std::move(value);
    return true;
}

}  // namespace hosts
