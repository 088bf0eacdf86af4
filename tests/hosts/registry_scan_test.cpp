/*
 * Checks the registry pattern scanner against an in-memory registry. findRegistryMatches turns a
 * base key and a pattern, separated by backslash or slash, into a sorted set of matches, filtered
 * by an entry-kind mask. The tests also check which keys it lists while walking, and the path and
 * pattern lengths at which it gives up. scanRegistry is checked for the protocol block it writes
 * around the matches and for how the callback's return value ends the scan. ResolveValuePath and
 * readValueRelative are checked for resolving a relative path against a match's value path and
 * reading the value it names within a room the caller gives.
 */
#include "hosts/registry_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosts/fake_registry.h"
#include "hosts/registry_value_path.h"
#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"

namespace hosts {
namespace {

using testing::FakeRegistry;

// A machine with editors of several generations, entered out of text order.
FakeRegistry EditorMachine() {
    FakeRegistry r;
    // 9.0 is entered before 10.0, yet the expected lists put 10.0 first. Reporting is sorted as
    // text, not in insertion or numeric order.
    r.Machine("SOFTWARE\\Adobe\\Premiere Pro\\9.0", "Plug-InsDir", "C:\\Adobe\\Premiere Pro 9\\Plug-ins\\Common");
    r.Machine("SOFTWARE\\Adobe\\Premiere Pro\\10.0", "Plug-InsDir", "C:\\Adobe\\Premiere Pro 10\\Plug-ins\\Common");
    // Upper case here still fits *Premiere*, so component matching ignores case.
    r.Machine("SOFTWARE\\Adobe\\Adobe PREMIERE Elements\\7.0", "Plug-InsDir", "C:\\Elements\\Plug-ins");
    // This name only begins with the last pattern component and is never reported, so the last
    // component must match the whole name.
    r.Machine("SOFTWARE\\Adobe\\Premiere Pro\\10.0", "Plug-InsDirOld", "C:\\Old");
    // This key lies outside *Premiere*, and the walk test shows it is never listed.
    r.Machine("SOFTWARE\\Adobe\\Photoshop\\12.0", "Plug-InsDir", "C:\\Photoshop\\Plug-ins");
    // This version key's Plug-InsDir is a number. It is walked into, but not reported when only
    // strings are asked for.
    r.SetValue(2, "SOFTWARE\\Adobe\\Premiere Pro\\11.0", "Plug-InsDir", "", kRegistryNumber);
    r.AddKey(2, "SOFTWARE\\Classes\\Liquid.Project\\DefaultIcon");
    r.AddKey(2, "SOFTWARE\\Classes\\EditionFile\\DefaultIcon");
    // DefaultIcon here is a value one key deeper, not a subkey directly under a key fitting
    // *Edition*, so the subkey query skips it.
    r.Machine("SOFTWARE\\Classes\\Pinnacle Edition\\Shell", "DefaultIcon", "not a key");
    // This key fits neither alternative of *Edition*;*Liquid*.
    r.AddKey(2, "SOFTWARE\\Classes\\Other\\DefaultIcon");
    r.Machine("SOFTWARE\\Canopus\\EZDV\\Installation", "DestDir", "C:\\EZDV");
    // This value has the same name as the one in the key above but is stored as a number, for the
    // case where a string is asked for and nothing is found.
    r.SetValue(2, "SOFTWARE\\Canopus\\DVStorm-RT\\Installation", "DestDir", "", kRegistryNumber);
    // Each kind gets one value under one key for the mask cases. Multi, of kind 0, is not reported
    // even when every named kind is asked for.
    r.SetValue(2, "SOFTWARE\\Mixed", "Text", "t", kRegistryString);
    r.SetValue(2, "SOFTWARE\\Mixed", "Expand", "%x%", kRegistryExpandString);
    r.SetValue(2, "SOFTWARE\\Mixed", "Count", "", kRegistryNumber);
    r.SetValue(2, "SOFTWARE\\Mixed", "Bytes", "", kRegistryBinary);
    r.SetValue(2, "SOFTWARE\\Mixed", "Multi", "", 0);
    // This subkey shares its name with the Text value, so one name yields both a subkey and a
    // string match; the subkey is reported first.
    r.AddKey(2, "SOFTWARE\\Mixed\\Text");
    // The same path in the root-1 tree holds the only entry that the root-1 case finds.
    r.SetValue(1, "Software\\Mixed", "Text", "user");
    return r;
}

// One table row holds a label for the failure trace, the query (root, base key, kind mask,
// pattern) and the expected Describe output.
struct ScanCase {
    const char* what;
    RegistryScanSpec query;
    std::vector<std::string> expected;  // "<full path> <kind>" in reported order
};

// Flattens matches into strings, so a mismatch shows path, kind and order at once.
std::vector<std::string> Describe(const RegistryMatchSet& matches) {
    std::vector<std::string> out;
    for (const RegistryMatch& m : matches) out.push_back(m.FullPath() + " " + RegistryEntryKindName(m.kind));
    return out;
}

TEST(RegistryScanTest, FindsWhatThePatternDescribes) {
    const ScanCase cases[] = {
        {"a version key of every Premiere key, sorted as text, not a DWORD, not a longer name",
         {2, "SOFTWARE\\Adobe", kRegistryString, "*Premiere*\\*\\Plug-InsDir"},
         {"SOFTWARE\\Adobe\\Adobe PREMIERE Elements\\7.0\\Plug-InsDir string",
          "SOFTWARE\\Adobe\\Premiere Pro\\10.0\\Plug-InsDir string",
          "SOFTWARE\\Adobe\\Premiere Pro\\9.0\\Plug-InsDir string"}},
        {"'/' separates like '\\'",
         {2, "SOFTWARE\\Adobe", kRegistryString, "*Premiere*/9.0/Plug-InsDir"},
         {"SOFTWARE\\Adobe\\Premiere Pro\\9.0\\Plug-InsDir string"}},
        {"subkeys with alternatives, never a value of the same name",
         {2, "SOFTWARE\\Classes", kRegistrySubKey, "*Edition*;*Liquid*\\DefaultIcon"},
         {"SOFTWARE\\Classes\\EditionFile\\DefaultIcon subkey",
          "SOFTWARE\\Classes\\Liquid.Project\\DefaultIcon subkey"}},
        {"a plain last name under a fixed base",
         {2, "SOFTWARE\\Canopus\\EZDV\\Installation", kRegistryString, "DestDir"},
         {"SOFTWARE\\Canopus\\EZDV\\Installation\\DestDir string"}},
        {"a DWORD of that name is not a string",
         {2, "SOFTWARE\\Canopus\\DVStorm-RT\\Installation", kRegistryString, "DestDir"},
         {}},
        {"a base key that does not exist", {2, "SOFTWARE\\Nobody", kRegistryString, "*\\*"}, {}},
        {"every kind the mask names, with REG_EXPAND_SZ added to strings",
         {2, "SOFTWARE", kRegistrySubKey | kRegistryString | kRegistryNumber | kRegistryBinary | kRegistryExpandString,
          "Mixed\\*"},
         {"SOFTWARE\\Mixed\\Bytes binary", "SOFTWARE\\Mixed\\Count number", "SOFTWARE\\Mixed\\Expand expandable string",
          "SOFTWARE\\Mixed\\Text subkey", "SOFTWARE\\Mixed\\Text string"}},
        {"REG_EXPAND_SZ alone finds nothing", {2, "SOFTWARE\\Mixed", kRegistryExpandString, "*"}, {}},
        {"numbers only", {2, "SOFTWARE\\Mixed", kRegistryNumber, "*"}, {"SOFTWARE\\Mixed\\Count number"}},
        {"the root decides the tree", {1, "Software", kRegistryString, "Mixed\\T*"}, {"Software\\Mixed\\Text string"}},
        {"an empty pattern has no component to match", {2, "SOFTWARE\\Mixed", kRegistryString, ""}, {}},
        {"an unknown root reads nothing", {7, "SOFTWARE", kRegistryString, "*"}, {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a freshly built machine.
        FakeRegistry registry = EditorMachine();
        EXPECT_EQ(Describe(findRegistryMatches(registry, c.query)), c.expected);
    }
}

// The walk enumerates only keys on a path that still fits the pattern; the fake records each key
// it lists.
TEST(RegistryScanTest, WalksOnlyTheBranchesThatFit) {
    FakeRegistry registry = EditorMachine();
    findRegistryMatches(registry, {2, "SOFTWARE\\Adobe", kRegistryString, "*Premiere*\\*\\Plug-InsDir"});
    std::vector<std::string> listed = registry.Listed();
    // Only the set of listed keys is asserted, not their order.
    std::sort(listed.begin(), listed.end());
    // 11.0 is listed although its value is a number: the kind filter applies to entries, not to
    // which keys are walked into.
    const std::vector<std::string> expected = {
        "SOFTWARE\\Adobe",
        "SOFTWARE\\Adobe\\Adobe PREMIERE Elements",
        "SOFTWARE\\Adobe\\Adobe PREMIERE Elements\\7.0",
        "SOFTWARE\\Adobe\\Premiere Pro",
        "SOFTWARE\\Adobe\\Premiere Pro\\10.0",
        "SOFTWARE\\Adobe\\Premiere Pro\\11.0",
        "SOFTWARE\\Adobe\\Premiere Pro\\9.0",
    };
    EXPECT_EQ(listed, expected);  // Photoshop is never opened
}

TEST(RegistryScanTest, LimitsEndABranchWithoutCuttingNames) {
    // Key and value names far longer than usual are reported whole, as long as the full path stays
    // within the limit.
    const std::string longName(300, 'k');
    FakeRegistry registry;
    registry.Machine("SOFTWARE\\Deep\\" + longName, "Dir", "C:\\x");
    registry.Machine("SOFTWARE\\Deep\\short", "Dir", "C:\\y");
    registry.Machine("SOFTWARE\\Deep\\short", std::string(400, 'v'), "C:\\z");
    EXPECT_EQ(
        Describe(findRegistryMatches(registry, {2, "SOFTWARE\\Deep", kRegistryString, "*\\*"})),
        (std::vector<std::string>{"SOFTWARE\\Deep\\" + longName + "\\Dir string", "SOFTWARE\\Deep\\short\\Dir string",
                                  "SOFTWARE\\Deep\\short\\" + std::string(400, 'v') + " string"}));

    // A key path beyond 2047 characters is not walked into.
    std::string deep = "SOFTWARE";
    // SOFTWARE is 8 characters and each level adds 251. The eighth level ends at 8 + 8 × 251 =
    // 2016 and the ninth at 2267, past 2047, so Dir under it is never reached.
    for (int i = 0; i < 9; ++i) deep += "\\" + std::string(250, static_cast<char>('a' + i));
    registry.Machine(deep, "Dir", "C:\\deep");
    EXPECT_TRUE(
        findRegistryMatches(registry, {2, "SOFTWARE", kRegistryString, "a*\\*\\*\\*\\*\\*\\*\\*\\*\\Dir"}).empty());
    // A component pair beyond 511 characters matches nothing.
    const std::string longPattern = std::string(300, '*') + "\\" + std::string(300, '*');
    // The pattern is 300 + 1 + 300 = 601 characters. The same base with *\* found three matches
    // above, so the empty result comes from the pattern length alone.
    EXPECT_TRUE(findRegistryMatches(registry, {2, "SOFTWARE\\Deep", kRegistryString, longPattern.c_str()}).empty());
}

// Starts a protocol file in the scratch folder before each test, so the blocks scanRegistry writes
// can be read back as text.
class ScanProtocolTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*env_, "protocol.txt");
    }
    // From the first scan on: the protocol's own head is not the scanner's.
    std::string protocol() {
        const std::string text = env_->protocolText("protocol.txt");
        const std::size_t begin = text.find("+++++++++ Begin");
        // Everything before the first block marker is cut; if no block has been written yet, the
        // whole text is returned.
        return begin == std::string::npos ? text : text.substr(begin);
    }

    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> env_;
};

TEST_F(ScanProtocolTest, WritesTheBlockAndStopsOnTheCallbacksWord) {
    FakeRegistry registry = EditorMachine();
    const RegistryScanSpec query{2, "SOFTWARE\\Adobe", kRegistryString, "*Premiere*\\*\\Plug-InsDir"};
    std::vector<std::string> seen;
    // The callback gets the full match set, the current match, the entry read for it, and the id
    // passed last to scanRegistry (4, which also appears in the block head). Returning
    // kScanStopAll on the second call ends the scan: the third match is neither passed on nor
    // written, the block is still closed, and that verdict is returned.
    const int verdict = scanRegistry(
        registry, query,
        [&](const RegistryMatchSet& set, const RegistryMatch& match, const RegistryEntryInfo& entry, int id) {
            // The set holds all three matches, although only two are visited.
            EXPECT_EQ(set.size(), 3u);
            EXPECT_EQ(entry.name, match.name);
            seen.push_back(match.parent + "|" + std::to_string(id));
            return seen.size() == 2 ? kScanStopAll : kScanContinue;
        },
        4);
    EXPECT_EQ(verdict, kScanStopAll);
    EXPECT_EQ(seen, (std::vector<std::string>{"SOFTWARE\\Adobe\\Adobe PREMIERE Elements\\7.0|4",
                                              "SOFTWARE\\Adobe\\Premiere Pro\\10.0|4"}));
    // The head names the root and joins base and pattern with a backslash. Each visited match is
    // numbered from 1 and quoted.
    EXPECT_EQ(protocol(),
              "+++++++++ Begin Scan Registry [id=4] ++++++++++++\n"
              "HKEY_LOCAL_MACHINE:SOFTWARE\\Adobe\\*Premiere*\\*\\Plug-InsDir\n\n"
              "1: \"SOFTWARE\\Adobe\\Adobe PREMIERE Elements\\7.0\\Plug-InsDir\"\n"
              "2: \"SOFTWARE\\Adobe\\Premiere Pro\\10.0\\Plug-InsDir\"\n"
              "---------- end ------------\n");
}

TEST_F(ScanProtocolTest, NothingFoundStillClosesTheBlockAndOverlongNamesAreNamed) {
    FakeRegistry registry;
    // The 13-character key, a separator and the 256-character name give the 270 in the skip line.
    // Such an entry is written as skipped and never reaches the callback.
    registry.Machine("SOFTWARE\\Long", std::string(256, 'n'), "C:\\x");
    int calls = 0;
    const auto count = [&](const RegistryMatchSet&, const RegistryMatch&, const RegistryEntryInfo&, int) {
        ++calls;
        return kScanStop;
    };
    EXPECT_EQ(scanRegistry(registry, {9, "SOFTWARE\\None", kRegistryString, "*"}, count, 0), kScanContinue);
    EXPECT_EQ(scanRegistry(registry, {2, "SOFTWARE\\Long", kRegistryString, "*"}, count, 1), kScanContinue);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(protocol(),
              "+++++++++ Begin Scan Registry [id=0] ++++++++++++\n???:SOFTWARE\\None\\*\n\n"
              "---------- end ------------\n"
              "+++++++++ Begin Scan Registry [id=1] ++++++++++++\nHKEY_LOCAL_MACHINE:SOFTWARE\\Long\\*\n\n"
              "1: skip - registry path of 270 characters, name of 256: too long\n"
              "---------- end ------------\n");
}

// The base's last component is the value. Each .. drops one component, . and empty components are
// skipped, and the last remaining component becomes the value name, with the rest as key.
TEST(RegistryValuePathTest, NormalisesAndFindsTheValue) {
    struct Case {
        const char* base;
        const char* relative;
        const char* key;
        const char* value;
    };
    // @ names the default value, as an empty name does. A .. with nothing left to drop is kept as
    // .. in the key. A drive-prefixed path replaces the base, while a lone / only ends in an empty
    // value name.
    const Case cases[] = {
        {"SOFTWARE\\Canopus\\EDIUS\\4\\Installation\\EDIUS\\PlugInDir", "../SetupVersion",
         "SOFTWARE\\Canopus\\EDIUS\\4\\Installation\\EDIUS", "SetupVersion"},
        {"A\\B\\Value", "../", "A\\B", ""},
        {"A\\B\\Value", "..\\@", "A\\B", ""},
        {"A\\B\\Value", "../../C/./D//Name", "A\\C\\D", "Name"},
        {"A\\B", "../../../x", "..", "x"},
        {"A\\B", "../../../../x", "..\\..", "x"},
        {"A\\", "Name", "A", "Name"},
        {"", "Name", "", "Name"},
        {"A\\B", "C:\\Other\\V", "C:\\Other", "V"},
        {"A\\B\\", "/", "A\\B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.relative);
        const std::optional<RegistryValuePath> path = ResolveValuePath(c.base, c.relative);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, (RegistryValuePath{c.key, c.value}));
    }
    // 2042 + 1 + 5 = 2048 characters is refused, while 2042 + 1 + 3 = 2046 is accepted.
    EXPECT_FALSE(ResolveValuePath(std::string(2042, 'k'), "Value").has_value());
    EXPECT_TRUE(ResolveValuePath(std::string(2042, 'k'), "Val").has_value());
}

TEST(RegistryValuePathTest, ReadsRelativeToAMatchWithinTheCallersRoom) {
    FakeRegistry registry;
    const std::string edius = "SOFTWARE\\Canopus\\EDIUS 5\\5.0\\Installation\\EDIUS";
    registry.Machine(edius, "PlugInDir", "C:\\EDIUS\\Plugin");
    registry.Machine(edius, "SetupVersion", "5.10");
    registry.Machine(edius, "", "the default");
    // This number sits one level up, so ../../SetupVersion reaches a value of the wrong kind.
    registry.SetValue(2, "SOFTWARE\\Canopus\\EDIUS 5\\5.0\\Installation", "SetupVersion", "", kRegistryNumber);
    // Relative paths start from this match's full value path, edius\PlugInDir.
    const RegistryMatch match{2, edius, "PlugInDir", kRegistryString};

    std::string text;
    // A room of 7 holds the four characters of 5.10, and a room of 3 does not; on that failure
    // text is left empty.
    EXPECT_TRUE(readValueRelative(registry, match, "../SetupVersion", 7, text));
    EXPECT_EQ(text, "5.10");
    EXPECT_FALSE(readValueRelative(registry, match, "../SetupVersion", 3, text));
    EXPECT_EQ(text, "");
    // ../ resolves to an empty value name, which reads the key's default value.
    EXPECT_TRUE(readValueRelative(registry, match, "../", 100, text));
    EXPECT_EQ(text, "the default");
    EXPECT_FALSE(readValueRelative(registry, match, "../../SetupVersion", 100, text));
    // A failed read leaves the fake's error text for the caller.
    EXPECT_EQ(registry.ErrorText(), "RegQueryValueEx() fails win32-error=13");

    EXPECT_TRUE(readMatchString(registry, match, text));
    EXPECT_EQ(text, "C:\\EDIUS\\Plugin");
    // A match of subkey kind is not read as a string, even though a string value of that name
    // exists.
    EXPECT_FALSE(readMatchString(registry, {2, edius, "PlugInDir", kRegistrySubKey}, text));
}

}  // namespace
}  // namespace hosts
