// The page factory's decision: which page object a page id gets in the
// current situation (or none, which makes the flow skip it), with its texts,
// overrides, link and options. The pages themselves only carry it out.
#pragma once

#include <optional>
#include <string>

#include "support/version_tag.h"
#include "wizard/navigation.h"

namespace wizard {

enum class PageClass { None, Text, Agreement, Destination, PlugIns, Ready, Error };
const char* PageClassName(PageClass pageClass);

// Texts and variables are ids of the variable table; 0 means none.
struct PagePlan {
    PageClass pageClass = PageClass::None;
    int titleText = 0;
    int bodyText = 0;   // text pages and error pages: the text; ready page: the heading
    int labelText = 0;  // replaces the Next label (or Cancel's, when Next is not offered)
    PageOverrides overrides;
    int linkVariable = 0;  // the address of the update button
    bool launchOption = false;
    bool mailOption = false;

    friend bool operator==(const PagePlan&, const PagePlan&) = default;
};

// What the decision needs to know of the machine and the run.
class PageFacts {
public:
    virtual ~PageFacts() = default;
    virtual bool hostListEmpty() = 0;
    // The version of a file's "$VER:" tag; none without the file or a tag.
    virtual std::optional<support::VersionTriple> versionTag(const std::string& path) = 0;
};

struct PageSwitches {
    bool hideUpdateUrl = false;    // HIDEUPDATEURL
    bool hideStartButton = false;  // HideStartButton
};

// Reads the mode (variable 13), the program directory (19) and the minimum
// version (88) from the variable table, and writes the protocol lines of
// the pages that stand in for a missing or too old installation.
PagePlan PlanPage(int pageId, PageFacts& facts, const PageSwitches& switches);

}  // namespace wizard
