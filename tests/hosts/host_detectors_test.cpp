/*
 * Runs the host detectors against a fake registry and a fake file system, then compares the host
 * table and the protocol text they produce. Each table case installs one host's registry values
 * and folders, switches on one detector family, scans, and checks two things: the formatted
 * entries and the protocol lines that must appear. The fixture's registry_, machine_ and table_
 * are replaced before each case. The other tests push malformed and excessive registry data
 * through one detector, show which scans run when only some package files exist, and pin down the
 * version-name helpers the entries use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hosts/host_detectors.h"
#include "hosts/host_jobs.h"
#include "hosts/host_test_fixture.h"

namespace hosts {
namespace {

using testing::FakeHostMachine;
using testing::FakeRegistry;
using testing::HostTest;

// One table row. switchOn picks the detector families to scan, and install writes the registry
// values and folders an installation leaves. entries must equal the whole table, in order. Each of
// lines need only occur somewhere in the protocol.
struct HostCase {
    const char* what;
    std::function<void(HostSwitches&)> switchOn;
    std::function<void(FakeRegistry&, FakeHostMachine&)> install;
    std::vector<std::string> entries;  // as HostTest::Entries() shows them
    std::vector<std::string> lines;    // protocol lines that must be there
};

class HostDetectorsTest : public HostTest {
protected:
    // Installs into the fixture's registry_ and machine_ as they stand, so the caller must reset
    // them first, as EveryHostOfTheTable does. Protocol lines are matched as substrings, and each
    // one that is missing is reported by its text.
    void Check(const HostCase& c) {
        SCOPED_TRACE(c.what);
        HostSwitches switches;
        c.switchOn(switches);
        c.install(registry_, machine_);
        Scan(switches);
        EXPECT_EQ(Entries(), c.entries);
        const std::string protocol = Protocol("");
        for (const std::string& line : c.lines) EXPECT_NE(protocol.find(line), std::string::npos) << line;
    }
};

// One installation per case, as each host's installer writes it.
const HostCase kCases[] = {
    {"Corel VideoStudio X5: three plug-ins",
     [](HostSwitches& s) { s.corel = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // Only the 15.0 folder has the vft_plug subfolder, so it alone yields the three entries.
         // The 17.0 installation shows up only as a "Not exists" line. The X5 in the entries is
         // CorelVersionName of 15.0.
         r.Machine("SOFTWARE\\Ulead Systems\\Corel VideoStudio Pro\\15.0\\Installer", "Path", "C:\\Corel\\VS15");
         r.Machine("SOFTWARE\\Ulead Systems\\Corel VideoStudio Pro\\17.0\\Installer", "Path", "C:\\Corel\\VS17");
         m.AddFolder("C:\\Corel\\VS15\\vft_plug");
         m.AddFolder("C:\\Corel\\VS17");
     },
     {"Corel | Corel VideoStudio X5 Title Plug-in | C:\\pkg\\.corel\\QuorinNivelmark40Corel4.vft | "
      "C:\\Corel\\VS15\\vft_plug\\QuorinNivelmark40Corel4.vft | ",
      "Corel | Corel VideoStudio X5 Plug-in | C:\\pkg\\.corel\\QuorinPathway40Corel4.vft | "
      "C:\\Corel\\VS15\\vft_plug\\QuorinPathway40Corel4.vft | ",
      "Corel | Corel VideoStudio X5 Plug-in | C:\\pkg\\.corel\\QuorinRididoro40Corel4.vft | "
      "C:\\Corel\\VS15\\vft_plug\\QuorinRididoro40Corel4.vft | "},
     {"Corel-Plugin: \".corel\\QuorinNivelmark40Corel4.vft\" available\n", "\nScan Corel\n",
      " Not exists C:\\Corel\\VS17\\vft_plug\n"}},
    {"RexEdit and a RaptorEdit found twice",
     [](HostSwitches& s) { s.rexEdit = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // The first two keys point at folders that have their plug-in subfolder; the third points
         // at a folder never added, which gives the "Not exists" line. The last field of each
         // expected row is the folder read from the registry, and the case expects one find
         // skipped as already in the job list.
         r.Machine("SOFTWARE\\Canopus\\REXEdit\\Installation", "DestDir", "C:\\Canopus\\Rex");
         r.Machine("SOFTWARE\\Canopus\\DVRaptor\\Installation", "RapEditDir", "C:\\Canopus\\Raptor");
         r.Machine("SOFTWARE\\Canopus\\EZDV\\Installation", "DestDir", "C:\\Canopus\\Gone");
         m.AddFolder("C:\\Canopus\\Rex\\Effects");
         m.AddFolder("C:\\Canopus\\Raptor\\Effect");
     },
     {"RexEdit | Plug-in for RexEdit | C:\\pkg\\nivelmark-rex.dll | C:\\Canopus\\Raptor\\Effect\\nivelmark-rex.dll | "
      "C:\\Canopus\\Raptor",
      "RexEdit | Plug-in for RexEdit | C:\\pkg\\nivelmark-rex.dll | C:\\Canopus\\Rex\\Effects\\nivelmark-rex.dll | "
      "C:\\Canopus\\Rex"},
     {"RexEdit-Plugin: \"C:\\pkg\\nivelmark-rex.dll\" available\n", "    skip - already in job-list\n",
      " Not exists C:\\Canopus\\Gone\n"}},
    {"Edius 4/5 seen under Canopus and Wow6432Node\\Canopus is one entry",
     [](HostSwitches& s) { s.edius = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // The same key, values and folder under both bases: the second find is skipped as already
         // in the job list, so a single entry remains.
         for (const char* base : {"SOFTWARE\\Canopus", "SOFTWARE\\Wow6432Node\\Canopus"}) {
             const std::string key = std::string(base) + "\\EDIUS 5\\5.0\\Installation\\EDIUS";
             r.Machine(key, "PlugInDir", "C:\\Canopus\\EDIUS 5\\Plugin");
             r.Machine(key, "SetupVersion", "5.12");
         }
         m.AddFolder("C:\\Canopus\\EDIUS 5\\Plugin");
     },
     {"Edius | Plug-in for Edius 5.12 | C:\\pkg\\nivelmark4.tpi | C:\\Canopus\\EDIUS 5\\Plugin\\nivelmark4.tpi | "},
     {"\nScan edius 4,5\n", "    skip - already in job-list\n", "\nScan edius 6\n"}},
    {"Edius 6, 6.5 and Neo: one entry each, never de-duplicated",
     [](HostSwitches& s) { s.edius = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         r.Machine("SOFTWARE\\Grass Valley\\EDIUS 6\\6.00\\Installation\\EDIUS", "PlugInDir",
                   "C:\\GV\\EDIUS 6\\Plugin");
         // This key names the same plug-in folder as the key above, under the other base, and the
         // expected rows keep both as two identical entries.
         r.Machine("SOFTWARE\\Canopus\\EDIUS 6\\6.00\\Installation\\EDIUS", "PlugInDir", "C:\\GV\\EDIUS 6\\Plugin");
         // Without it the Edius 4/5 scan of "Canopus" would take this key for an Edius 4.
         r.Machine("SOFTWARE\\Canopus\\EDIUS 6\\6.00\\Installation\\EDIUS", "SetupVersion", "6.00");
         // A 7.00 version key is expected to come out as a 6.5 entry that takes the .edius65
         // package file, while the Neo key with SetupVersion 6.5 gets the .edius6 file.
         r.Machine("SOFTWARE\\Grass Valley\\EDIUS 7\\7.00\\Installation\\EDIUS", "PlugInDir",
                   "C:\\GV\\EDIUS 7\\Plugin");
         r.Machine("SOFTWARE\\Grass Valley\\EDIUS Neo\\Current\\Installation\\EDIUS", "PlugInDir",
                   "C:\\GV\\EDIUS Neo 3\\Plugin");
         r.Machine("SOFTWARE\\Grass Valley\\EDIUS Neo\\Current\\Installation\\EDIUS", "SetupVersion", "6.5");
         m.AddFolder("C:\\GV\\EDIUS 6\\Plugin");
         m.AddFolder("C:\\GV\\EDIUS 7\\Plugin");
         m.AddFolder("C:\\GV\\EDIUS Neo 3\\Plugin");
     },
     {"Edius | Edius 6.0 Plug-in | C:\\pkg\\.edius6\\quorin-nivelmark.tpi | C:\\GV\\EDIUS "
      "6\\Plugin\\quorin-nivelmark.tpi | ",
      "Edius | Edius 6.0 Plug-in | C:\\pkg\\.edius6\\quorin-nivelmark.tpi | C:\\GV\\EDIUS "
      "6\\Plugin\\quorin-nivelmark.tpi | ",
      "Edius | Edius 6.5 Plug-in | C:\\pkg\\.edius65\\quorin-nivelmark.tpi | C:\\GV\\EDIUS "
      "7\\Plugin\\quorin-nivelmark.tpi | ",
      "Edius | Neo 3 Plug-in | C:\\pkg\\.edius6\\quorin-nivelmark.tpi | C:\\GV\\EDIUS Neo "
      "3\\Plugin\\quorin-nivelmark.tpi | "},
     {}},
    {"DirectShow: one entry, no scan",
     [](HostSwitches& s) { s.directShow = true; },
     [](FakeRegistry&, FakeHostMachine&) {},
     {"DirectShow | log on as DirectX Media component.\n(Sony Vegas) |  |  | "},
     {"DirectShow-Plugin: \"C:\\pkg\\Nivelmark40Vegas.dll\" available\n"}},
    {"Pinnacle Edition from three places, Studio programs skipped",
     [](HostSwitches& s) { s.pinnacleEdition = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // Expected destinations sit above the registered paths rather than below them. The main
         // path ending in Programs leads to PlugIns\RTFx beside it, and the BasePath ending in
         // bin\x\y leads to the PlugIns\RTFx three levels up.
         r.Machine("SOFTWARE\\Pinnacle Systems\\Edition 5\\Install", "Main path", "C:\\Pinnacle\\Edition 5\\Programs");
         r.Machine("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Liquid.exe", "BasePath",
                   "C:\\Avid\\Liquid\\bin\\x\\y");
         r.AddKey(2, "SOFTWARE\\Classes\\Liquid.Project\\DefaultIcon");
         // The empty name sets the key's default value. A studio.exe found there is logged as a
         // Studio program and skipped.
         r.Machine("SOFTWARE\\Classes\\Liquid.Project\\DefaultIcon", "", "C:\\Pinnacle\\Studio 10\\studio.exe");
         m.AddFolder("C:\\Pinnacle\\Edition 5\\PlugIns\\RTFx");
         m.AddFolder("C:\\Avid\\Liquid\\PlugIns\\RTFx");
     },
     {"PinnacleEdition | Plugin for Pinnacle Edition 5 | C:\\pkg\\.pinnacle\\quorinnivelmark.fex | "
      "C:\\Pinnacle\\Edition 5\\PlugIns\\RTFx\\quorinnivelmark.fex | ",
      "PinnacleEdition | Plugin for Pinnacle Edition  | C:\\pkg\\.pinnacle\\quorinnivelmark.fex | "
      "C:\\Avid\\Liquid\\PlugIns\\RTFx\\quorinnivelmark.fex | "},
     {"C:\\Pinnacle\\Studio 10\\studio.exe is Studio - skip\n", "\nScan PinEdition\n"}},
    {"Pinnacle Studio 12 and Avid Studio; Studio 9 is skipped",
     [](HostSwitches& s) { s.pinnacleStudio = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         r.Machine("SOFTWARE\\Pinnacle Systems\\Studio 12\\Install", "Main path", "C:\\Pinnacle\\Studio 12");
         // The version 9 installation has its plug-in folder, yet the case expects it to be
         // skipped for its version alone.
         r.Machine("SOFTWARE\\Pinnacle Systems\\Studio 9\\Install", "Main path", "C:\\Pinnacle\\Studio 9");
         // The trailing backslash is harmless because FakeRegistry drops empty path parts. The
         // expected entry has an empty version name (two spaces) and a deeper destination under
         // RTFxV2.
         r.Machine("SOFTWARE\\Avid\\Avid Studio 1\\", "Main path", "C:\\Avid\\Studio");
         m.AddFolder("C:\\Pinnacle\\Studio 12\\PlugIns\\RTFx");
         m.AddFolder("C:\\Pinnacle\\Studio 9\\PlugIns\\RTFx");
         m.AddFolder("C:\\Avid\\Studio\\PlugIns\\RTFxV2");
     },
     {"PinnacleStudio | Pinnacle Studio 12 Plugin | C:\\pkg\\.pinnacle\\quorinnivelmark2.fex | "
      "C:\\Pinnacle\\Studio 12\\PlugIns\\RTFx\\quorinnivelmark2.fex | ",
      "AvidStudio | Avid Studio  Plugin | C:\\pkg\\.avid2\\quorin-nivelmark2.fex | "
      "C:\\Avid\\Studio\\PlugIns\\RTFxV2\\Quorin\\Nivelmark\\quorin-nivelmark2.fex | "},
     {"    skip - is version 9\n", "\nScan PinStudio\n", "\nScan AvidStudio\n"}},
    {"Media Composer from the registry and the Program Files folder",
     [](HostSwitches& s) { s.avidXpress = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // ProgramFilesDir gives a second candidate. Its Avid folder exists, so an entry is
         // expected there even though the AVX2_Plug-Ins folder itself was never added and the
         // protocol reports it as not existing.
         r.Machine("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", "C:\\Program Files");
         r.Machine("SOFTWARE\\Avid Technology\\AVX2 Plug-ins", "AVX2Directory", "C:\\Avid\\AVX2_Plug-ins");
         // Points at a folder whose parent is missing too, which the protocol reports on two
         // lines.
         r.Machine("SOFTWARE\\Avid Technology\\Old AVX Plug-ins", "AVX2Directory", "C:\\Gone\\AVX");
         m.AddFolder("C:\\Avid\\AVX2_Plug-ins");
         m.AddFolder("C:\\Program Files\\Avid");
     },
     {"MediaComposer | MediaComposer Plug-in | C:\\pkg\\.avid\\quorin-nivelmark.avx | "
      "C:\\Avid\\AVX2_Plug-ins\\quorin-nivelmark.avx | ",
      "MediaComposer | MediaComposer Plug-in | C:\\pkg\\.avid\\quorin-nivelmark.avx | "
      "C:\\Program Files\\Avid\\AVX2_Plug-Ins\\quorin-nivelmark.avx | "},
     {" Not exists C:\\Gone\\AVX\n Parent not exists C:\\Gone\n",
      "+++++++++ Begin MediaComposer Dos ++++++++++++\nC:\\Program Files\\Avid - exists\n"
      "C:\\Program Files\\Avid\\AVX2_Plug-Ins - not exists\n---------- end ------------\n"}},
    {"Magix in the all-users folder",
     [](HostSwitches& s) { s.magix = true; },
     [](FakeRegistry&, FakeHostMachine& m) { m.AddFolder("C:\\ProgramData\\Magix\\Common"); },
     {"Magix | Plug-in for MAGIX | C:\\pkg\\.magixdelux\\NivelmarkMagixImporter.dll | "
      "C:\\ProgramData\\Magix\\Common\\VideoImportPlugins\\NivelmarkMagixImporter.dll | "},
     {"\nScan MagixDelux\n"}},
    {"Magix without its folder",
     [](HostSwitches& s) { s.magix = true; },
     [](FakeRegistry&, FakeHostMachine&) {},
     {},
     {" Not exists C:\\ProgramData\\Magix\\Common\n"}},
    {"After Effects CC; a version key without its paths is skipped",
     [](HostSwitches& s) { s.afterEffects = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // Version 12 appears as CC in the entry. The 14.0 key lacks PluginInstallPath and is
         // skipped with a protocol line that begins with a bell character.
         const std::string cc = "SOFTWARE\\Adobe\\After Effects\\12";
         r.Machine(cc, "InstallPath", "C:\\Adobe\\AE CC\\Support Files");
         r.Machine(cc, "PluginInstallPath", "C:\\Adobe\\AE CC\\Plug-ins");
         r.Machine(cc, "FFXInstallPath", "C:\\Adobe\\AE CC\\Presets");
         r.Machine("SOFTWARE\\Adobe\\After Effects\\14.0", "InstallPath", "C:\\Adobe\\AE 14");
         m.AddFolder("C:\\Adobe\\AE CC\\Support Files");
         m.AddFolder("C:\\Adobe\\AE CC\\Plug-ins");
         m.AddFolder("C:\\Adobe\\AE CC\\Presets");
         m.AddFolder("C:\\Adobe\\AE 14");
     },
     {"AfterEffects | After Effects CC | C:\\pkg\\.ae\\quorin-nivelmark.aex | "
      "C:\\Adobe\\AE CC\\Plug-ins\\Quorin\\quorin-nivelmark.aex | "},
     {"AffterEffects-Plugin: \"C:\\pkg\\.ae\\quorin-nivelmark.aex\" available\n",
      "\a no 'PluginInstallPath' on registry\n"}},
    {"Sony Vegas: the OFX bundle once per plug-in folder",
     [](HostSwitches& s) { s.sony = true; },
     [](FakeRegistry& r, FakeHostMachine& m) {
         // Two version keys name one folder, one of them with a trailing backslash. The single
         // expected entry shows that the two paths count as the same, and the second find is
         // logged as already in the job list.
         r.Machine("SOFTWARE\\Sony Creative Software\\Vegas Pro\\11.0", "InstallPath", "C:\\Sony\\Vegas Pro 11.0\\");
         r.Machine("SOFTWARE\\Sony Creative Software\\Vegas Pro\\11.1", "InstallPath", "C:\\Sony\\Vegas Pro 11.0");
         m.AddFolder("C:\\Sony\\Vegas Pro 11.0\\OFX Video Plug-Ins");
     },
     {"SonyVegas | Vegas Pro 11.0 Plug-in: Titler | C:\\pkg\\.ofx\\Nivelmark.bundel | "
      "C:\\Sony\\Vegas Pro 11.0\\OFX Video Plug-Ins\\Nivelmark.bundel | "},
     {"    skip - already in job-list: C:\\Sony\\Vegas Pro 11.0\\OFX Video Plug-Ins\\Nivelmark.bundel\n"}},
};

// Each case gets a cleared table and fresh fakes. FillPackage runs after the reset so that
// whatever it sets up is not wiped out by it.
TEST_F(HostDetectorsTest, EveryHostOfTheTable) {
    for (const HostCase& c : kCases) {
        table_.Clear();
        registry_ = {};
        machine_ = {};
        FillPackage();
        Check(c);
    }
}

TEST_F(HostDetectorsTest, HostileRegistryData) {
    FillPackage();
    // Relative, ";" and "%" paths, a number where a path belongs, a key that
    // holds no value, and more installations than the table keeps.
    registry_.Machine("SOFTWARE\\Canopus\\A\\Installation", "DestDir", "Rex");
    // Each bad path must name its own skip reason in the protocol. D holds a number-typed value
    // with empty text.
    registry_.Machine("SOFTWARE\\Canopus\\B\\Installation", "DestDir", "C:\\a;b");
    registry_.Machine("SOFTWARE\\Canopus\\C\\Installation", "DestDir", "C:\\100%k19");
    registry_.SetValue(2, "SOFTWARE\\Canopus\\D\\Installation", "DestDir", "", kRegistryNumber);
    registry_.Machine("SOFTWARE\\Canopus\\E\\Installation", "ExpandDir", "");
    // 300 well-formed installations, each with its Effect folder, more than fill the table. The
    // zero-padded numbers keep the folder names aligned with the index checked below.
    for (int i = 0; i < 300; ++i) {
        const std::string folder = support::Format("C:\\Rex\\%03d", i);
        registry_.Machine(support::Format("SOFTWARE\\Canopus\\Rex%03d\\Installation", i), "DestDir", folder);
        machine_.AddFolder(folder + "\\Effect");
    }
    HostSwitches switches;
    switches.rexEdit = true;
    Scan(switches);
    EXPECT_EQ(table_.count(), kHostTableSize);
    // Index 254 holding folder 254 shows that the entries fill in the order the keys were added
    // and that A to E took no slot.
    EXPECT_EQ(table_.at(254).destination, "C:\\Rex\\254\\Effect\\nivelmark-rex.dll");
    const std::string protocol = Protocol("");
    // E is expected as number 4, right after A's 1, so the number-typed D is not numbered among
    // the candidates.
    for (const char* line :
         {"1: \"SOFTWARE\\Canopus\\A\\Installation\\DestDir\"\n    skip - \"Rex\" not an absolute path\n",
          "    skip - \"C:\\a;b\" holds a ';'\n", "    skip - \"C:\\100%k19\" holds a '%'\n",
          "4: \"SOFTWARE\\Canopus\\E\\Installation\\ExpandDir\"\n    skip - \"\" not an absolute path\n",
          "    skip - host table full (255 entries)\n"}) {
        EXPECT_NE(protocol.find(line), std::string::npos) << line;
    }
    // Counts every hit by restarting the search one character past each one. 300 installations
    // minus 255 kept gives 45.
    std::size_t full = 0;
    for (std::size_t at = 0; (at = protocol.find("host table full", at)) != std::string::npos; ++at) ++full;
    EXPECT_EQ(full, 45u);
}

TEST_F(HostDetectorsTest, ScanOrderHeadingsAndAvailability) {
    // Every family switched on; only the Edius 7 file and Sony's bundle in the package.
    machine_.AddFile("C:\\pkg\\.edius7\\quorin-nivelmark.tpi");
    machine_.AddFolder("C:\\pkg\\.ofx\\Nivelmark.bundel");
    machine_.AddFolder("C:\\ProgramData\\Magix\\Common");
    // Eleven flags, all on, in member order.
    HostSwitches all{true, true, true, true, true, true, true, true, true, true, true};
    Scan(all);
    EXPECT_TRUE(Entries().empty());
    const std::string protocol = Protocol("Premiere Importer-Plugin");
    std::vector<std::string> headings;
    // Collects each line that starts with "Scan " right after a newline. at + 1 skips the newline,
    // and the substring stops before the next one.
    for (std::size_t at = 0; (at = protocol.find("\nScan ", at)) != std::string::npos; ++at)
        headings.push_back(protocol.substr(at + 1, protocol.find('\n', at + 1) - at - 1));
    EXPECT_EQ(headings, (std::vector<std::string>{"Scan edius 4,5", "Scan edius 6", "Scan SonyVegas"}));
    EXPECT_NE(protocol.find("Edius-Plugin: \"C:\\pkg\\nivelmark4.tpi\" not exists\n"), std::string::npos);
    EXPECT_NE(protocol.find("Sony-Plugin: \"C:\\pkg\\.ofx\\Nivelmark.bundel\" available\n"), std::string::npos);
    // The Edius 6 scan runs (the Edius 7 file makes the family available); the 4/5 scan does not.
    EXPECT_EQ(protocol.find("Begin Scan Registry [id=4] ++++++++++++\nHKEY_LOCAL_MACHINE:SOFTWARE\\Wow6432Node"),
              std::string::npos);
    EXPECT_NE(protocol.find("HKEY_LOCAL_MACHINE:SOFTWARE\\Grass Valley\\"), std::string::npos);

    // A second scan of the run finds the table filled and does nothing.
    HostTable& table = table_;
    // One empty entry is enough to make the table non-empty. The unchanged protocol length proves
    // the second Scan wrote nothing.
    table.Add(HostEntry{});
    const std::size_t before = Protocol("").size();
    Scan(all);
    EXPECT_EQ(Protocol("").size(), before);
}

TEST_F(HostDetectorsTest, EdiusSixIsOfferedOnlyWithItsOwnFile) {
    // The 7 package file makes the family available, but a 6.00 installation needs the .edius6
    // file. Its absence is logged and leaves the table empty.
    machine_.AddFile("C:\\pkg\\.edius7\\quorin-nivelmark.tpi");
    registry_.Machine("SOFTWARE\\Grass Valley\\EDIUS 6\\6.00\\Installation\\EDIUS", "PlugInDir", "C:\\GV\\Plugin");
    machine_.AddFolder("C:\\GV\\Plugin");
    HostSwitches switches;
    switches.edius = true;
    Scan(switches);
    EXPECT_TRUE(Entries().empty());
    EXPECT_NE(Protocol("").find(" Not exists C:\\pkg\\.edius6\\quorin-nivelmark.tpi\n"), std::string::npos);
}

TEST(HostVersionNamesTest, NamesAsTheEntriesShowThem) {
    // Only exact version texts map to names: 15.00 and 17.0 come back unchanged.
    EXPECT_EQ(CorelVersionName("14.0"), "X4");
    EXPECT_EQ(CorelVersionName("16.0"), "X6");
    EXPECT_EQ(CorelVersionName("17.0"), "17.0");
    EXPECT_EQ(CorelVersionName("15.00"), "15.00");
    EXPECT_EQ(AfterEffectsVersionName("10.5"), "CS5.5");
    EXPECT_EQ(AfterEffectsVersionName("13"), "CC 2014");
    EXPECT_EQ(AfterEffectsVersionName("14.0"), "14.0");
    // The expected name is the text after "Studio " in that key part, spaces kept, as in "15 HD".
    // A bare Studio part gives an empty name.
    EXPECT_EQ(StudioVersionName("SOFTWARE\\Pinnacle Systems\\Studio 12\\Install\\Main path"), "12");
    EXPECT_EQ(StudioVersionName("SOFTWARE\\Pinnacle Systems\\Studio\\Install\\Main path"), "");
    EXPECT_EQ(StudioVersionName("SOFTWARE\\Pinnacle\\InstallManager\\Studio 15 HD\\InstallPath"), "15 HD");
    // The number after Edition in a folder part is the name. Paths without one give an empty name,
    // which is why the table case's Liquid-path entry reads "Edition " followed by nothing.
    EXPECT_EQ(EditionName("C:\\Pinnacle\\Edition 5\\PlugIns\\RTFx\\quorinnivelmark.fex"), "5");
    EXPECT_EQ(EditionName("C:\\Pinnacle\\Edition\\PlugIns\\RTFx\\quorinnivelmark.fex"), "");
    EXPECT_EQ(EditionName("C:\\Avid\\Liquid\\PlugIns\\RTFx\\quorinnivelmark.fex"), "");

    struct EdiusCase {
        const char* parent;
        const char* setupVersion;
        int number;
        const char* text;
    };
    // Number and text can differ: 7.00 under an EDIUS 6 key gives number 7 but text 6.5. A version
    // key too long to read yields to SetupVersion. With neither a version in the key nor a
    // SetupVersion, the number equals the 4 passed as last argument and the text is empty.
    const EdiusCase cases[] = {
        {"SOFTWARE\\Canopus\\EDIUS 6\\6.00\\Installation\\EDIUS", nullptr, 6, "6.0"},
        {"SOFTWARE\\Canopus\\EDIUS 6\\7.00\\Installation\\EDIUS", nullptr, 7, "6.5"},
        {"SOFTWARE\\Canopus\\EDIUS\\6.5.0.1234\\Installation\\EDIUS", "6.50", 6, "6.50"},  // too long a key
        {"SOFTWARE\\Canopus\\EDIUS\\Current\\Installation\\EDIUS", nullptr, 4, ""},
        {"SOFTWARE\\Grass Valley\\9 Pro\\Current\\Installation\\EDIUS", nullptr, 9, "9 Pro"},
        {"SOFTWARE\\Grass Valley\\10 Series\\Current\\Installation\\EDIUS", "10.2", 10, "10.2"},
    };
    for (const EdiusCase& c : cases) {
        SCOPED_TRACE(c.parent);
        testing::FakeRegistry registry;
        registry.Machine(c.parent, "PlugInDir", "C:\\x");
        if (c.setupVersion) registry.Machine(c.parent, "SetupVersion", c.setupVersion);
        // Root 2 is the HKEY_LOCAL_MACHINE root that Machine writes to. The value info names the
        // PlugInDir string that the parent key holds.
        const EdiusVersion version = EdiusVersionOf(registry, {2, c.parent, "PlugInDir", kRegistryString}, 4);
        EXPECT_EQ(version.number, c.number);
        EXPECT_EQ(version.text, c.text);
    }
}

}  // namespace
}  // namespace hosts
