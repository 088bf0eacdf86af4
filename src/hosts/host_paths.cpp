/*
 * Text helpers that work on bytes: "\" and "/" both count as separators, and case folding covers
 * only ASCII letters. Registry and folder texts are checked here before any detector builds a path
 * from them.
 */
#include "hosts/host_paths.h"

#include "run_state/protocol.h"

namespace hosts {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// For "C:\a\\b\", k=1 skips the trailing separator and gives "b", and k=2 skips the doubled one
// and gives "a". k=3 gives "C:", while k=4, or any k of 0 or less, gives empty.
std::string_view ComponentFromEnd(std::string_view path, int k) {
    std::size_t end = path.size();
    while (k > 0) {
        while (end > 0 && IsSeparator(path[end - 1])) --end;
        if (end == 0) return {};
        std::size_t start = end;
        while (start > 0 && !IsSeparator(path[start - 1])) --start;
        if (--k == 0) return path.substr(start, end - start);
        end = start;
    }
    return {};
}

std::string_view FileNamePart(std::string_view path) {
    // The ":" is included so that "C:name" gives "name".
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Fold(text[i]) != Fold(prefix[i])) return false;
    }
    return true;
}

int LeadingNumber(std::string_view text) {
    int number = 0;
    for (const char c : text) {
        // Digits stop being added once the value passes 100,000,000, so the largest result,
        // 1,000,000,009, still fits an int. For example, "6.00" gives 6 and "x1" gives 0.
        if (c < '0' || c > '9' || number > 100'000'000) break;
        number = number * 10 + (c - '0');
    }
    return number;
}

const char* RegistryPathFault(std::string_view value) {
    const bool drive = value.size() >= 3 && IsLetter(value[0]) && value[1] == ':' && IsSeparator(value[2]);
    // The third character must not be a separator, so "\\\x" is refused.
    const bool unc = value.size() >= 3 && IsSeparator(value[0]) && IsSeparator(value[1]) && !IsSeparator(value[2]);
    if (!drive && !unc) return "not an absolute path";
    if (value.find(';') != std::string_view::npos) return "holds a ';'";
    if (value.find('%') != std::string_view::npos) return "holds a '%'";
    return nullptr;
}

bool CheckRegistryPath(std::string_view value) {
    const char* fault = RegistryPathFault(value);
    if (!fault) return true;
    run_state::LogPlain(nullptr, "    skip - %#s %s\n", value, fault);
    return false;
}

}  // namespace hosts
