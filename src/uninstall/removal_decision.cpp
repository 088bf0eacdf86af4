/*
 * Maps what the file system says of a recorded path to one removal action, names those actions for
 * logs, and orders paths so that children come before their parents. The order comes from counting
 * separators, not from parsing paths.
 */
#include "uninstall/removal_decision.h"

#include <algorithm>

namespace uninstall {
namespace {

// Only "\" and "/" are counted, so "a\b/c" has depth 2. A trailing separator adds one more.
std::size_t Depth(const std::string& path) {
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    return static_cast<std::size_t>(std::count_if(path.begin(), path.end(), isSeparator));
}

}  // namespace

const char* RemovalName(Removal removal) {
    switch (removal) {
        case Removal::Missing: return "missing";
        case Removal::File: return "file";
        case Removal::Tree: return "tree";
        case Removal::Link: return "link";
    }
    return "unknown";
}

Removal DecideRemoval(const PathFacts& facts) {
    if (!facts.exists) return Removal::Missing;
    // Deleting a linked file takes the link only; a linked folder must not
    // be entered.
    if (!facts.directory) return Removal::File;
    return facts.link ? Removal::Link : Removal::Tree;
}

std::vector<std::string> DeepestFirst(std::vector<std::string> items) {
    // Reversing first lets the stable sort keep later-recorded paths ahead among equal depths:
    // ["a\x", "a\y", "a"] becomes ["a", "a\y", "a\x"] and then sorts to ["a\y", "a\x", "a"].
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return Depth(a) > Depth(b); });
    return items;
}

}  // namespace uninstall
