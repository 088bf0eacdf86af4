// What the remove job does with one recorded path, decided from what the
// file system says of it; and the order in which folders and keys that go
// only when empty are visited.
#pragma once

#include <string>
#include <vector>

namespace uninstall {

enum class Removal {
    Missing,  // reported as missing, nothing done
    File,     // deleted
    Tree,     // entered and deleted with its contents
    Link,     // a linked folder (junction, symbolic link): the link is
              // removed, what it points to is never entered
};
const char* RemovalName(Removal removal);

// What the file system says of a recorded path.
struct PathFacts {
    bool exists = false;
    bool directory = false;
    bool link = false;  // a reparse point: junction or symbolic link
};

Removal DecideRemoval(const PathFacts& facts);

// Deepest paths first ("\" and "/" counted), and among paths of the same
// depth the one recorded last first: a folder or key goes before its
// parent, whatever order the journal recorded them in.
std::vector<std::string> DeepestFirst(std::vector<std::string> items);

}  // namespace uninstall
