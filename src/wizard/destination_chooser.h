// What the destination page asks of the run: the checks of a proposed
// parent directory and the choice of it. The run implements it over its
// destination checks; the page only shows the lines they fill.
#pragma once

#include <string>

namespace wizard {

struct DestinationView {
    std::string pathField;
    std::string infoLine1;
    std::string infoLine2;
    std::string messageLine;
    bool ok = false;  // Next is allowed only for an accepted choice
};

class DestinationChooser {
public:
    virtual ~DestinationChooser() = default;
    // The page is entered: the required size goes to the protocol and the
    // default proposal is checked.
    virtual DestinationView enter() = 0;
    // The person typed or browsed a path.
    virtual DestinationView check(const std::string& path) = 0;
    // The page is left forward with an accepted path: it becomes the choice.
    virtual void choose(const std::string& path) = 0;
};

}  // namespace wizard
