/*
 * Tests the Premiere detection and its jobs against a fake registry and fake folders. InstallCs4
 * lays out Premiere Pro CS4 as seen by the registry and by the folder search, with an old plug-in
 * in a language folder, and Scan runs the host scan with only the Premiere switch. The tests check
 * the table entries, the protocol written during the scan, the jobs createHostJobs adds, and that
 * repeated rounds of creating and withdrawing jobs leave nothing behind. PremiereVersionName is
 * checked on its own against folder and registry paths.
 */
#include <gtest/gtest.h>

#include "hosts/host_detectors.h"
#include "hosts/host_jobs.h"
#include "hosts/host_test_fixture.h"

namespace hosts {
namespace {

using testing::HostTest;
using testing::kPackage;

constexpr char kCs4[] = "C:\\Program Files\\Adobe\\Adobe Premiere Pro CS4";

// The protocol's "%#S" shows a path with its backslashes doubled.
std::string Doubled(const std::string& path) {
    std::string out;
    for (const char c : path) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

class PremiereTest : public HostTest {
protected:
    // Premiere Pro CS4 as its installer leaves it, seen by the registry
    // and by the folder search, with an old plug-in in a language folder.
    void InstallCs4() {
        // The folder search starts from this value, which is why the folder-only test puts it back
        // after clearing the registry.
        registry_.Machine("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", "C:\\Program Files");
        // The registry names the Common folder; the entries found through it install into its
        // Quorin subfolder.
        registry_.Machine("SOFTWARE\\Adobe\\Premiere Pro\\CurrentVersion", "Plug-InsDir",
                          std::string(kCs4) + "\\Plug-ins\\Common");
        machine_.AddFolder(std::string(kCs4) + "\\Plug-ins\\Common");
        // The language folders give the localized-name search something to walk; only de_DE holds
        // an old plug-in.
        machine_.AddFolder(std::string(kCs4) + "\\Plug-ins\\en_US");
        machine_.AddFile(std::string(kCs4) + "\\Plug-ins\\de_DE\\vf-quorin-nivelmark.prm");
    }
    HostSwitches premiere() const {
        HostSwitches s;
        s.premiere = true;
        return s;
    }
};

TEST_F(PremiereTest, RegistryAndFolderFindOneInstallationOnce) {
    FillPackage();
    InstallCs4();
    // The same folder under a second version key.
    registry_.Machine("SOFTWARE\\Adobe\\Premiere Pro\\4.0", "Plug-InsDir", std::string(kCs4) + "\\Plug-ins\\Common");
    Scan(premiere());

    const std::string quorin = std::string(kCs4) + "\\Plug-ins\\Common\\Quorin";
    const std::string common = std::string(kCs4) + "\\Plug-ins\\Common";
    // The folder search names "plug-ins" as it asks for it.
    const std::string searched = std::string(kCs4) + "\\plug-ins\\Common";
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{
                  "Premiere | Plug-in for Premiere Pro CS4 [Title-Importer] | C:\\pkg\\im-quorin-nivelmark.prm | " +
                      quorin + "\\im-quorin-nivelmark.prm | " + common,
                  "Premiere | Plug-in for Premiere Pro CS4 [Video-Filter] | C:\\pkg\\vf-quorin-nivelmark.prm | " +
                      quorin + "\\vf-quorin-nivelmark.prm | " + common,
              }));
    // The 4.0 key is reported before CurrentVersion, and both plug-ins of the first hit are added
    // before any skip.
    EXPECT_EQ(Protocol("Premiere Importer-Plugin"),
              "Premiere Importer-Plugin: \"C:\\pkg\\im-quorin-nivelmark.prm\" available\n"
              "Premiere Filter-Plugin: \"C:\\pkg\\vf-quorin-nivelmark.prm\" available\n"
              "\nScan premiere:\n"
              "+++++++++ Begin Scan Registry [id=0] ++++++++++++\n"
              "HKEY_LOCAL_MACHINE:SOFTWARE\\Adobe\\*Premiere*\\*\\Plug-InsDir\n\n"
              "1: \"SOFTWARE\\Adobe\\Premiere Pro\\4.0\\Plug-InsDir\"\n"
              "    \"" +
                  Doubled(quorin) +
                  "\"\n"
                  "    \"" +
                  Doubled(quorin) +
                  "\"\n"
                  "2: \"SOFTWARE\\Adobe\\Premiere Pro\\CurrentVersion\\Plug-InsDir\"\n"
                  "    \"" +
                  Doubled(quorin) +
                  "\"\n"
                  "    skip - already in job-list\n"
                  "    \"" +
                  Doubled(quorin) +
                  "\"\n"
                  "    skip - already in job-list\n"
                  "---------- end ------------\n"
                  "    \"" +
                  Doubled(searched) +
                  "\"\n"
                  "    skip - already in job-list\n"
                  "    \"" +
                  Doubled(searched) +
                  "\"\n"
                  "    skip - already in job-list\n");
}

TEST_F(PremiereTest, FolderEntriesAndTheirJobs) {
    // With only the filter in the package, the scan yields a single entry.
    machine_.AddFile(std::string(kPackage) + "\\vf-quorin-nivelmark.prm");
    InstallCs4();
    registry_ = {};  // no registry entry: the folder search alone
    registry_.Machine("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir", "C:\\Program Files");
    Scan(premiere());
    const std::string common = std::string(kCs4) + "\\plug-ins\\Common";
    // Found through the folder alone, the entry installs into Common itself, its host folder is
    // plug-ins, and its label names "Premiere Pro CS4".
    ASSERT_EQ(
        Entries(),
        (std::vector<std::string>{
            "Premiere | Plug-in for Premiere Premiere Pro CS4 [Video-Filter] | C:\\pkg\\vf-quorin-nivelmark.prm | " +
                common + "\\vf-quorin-nivelmark.prm | " + std::string(kCs4) + "\\plug-ins",
        }));

    createHostJobs(environment_, table_);
    const std::string old = std::string(kCs4) + "\\plug-ins\\de_DE\\vf-quorin-nivelmark.prm";
    const std::vector<std::string> listed = Jobs();
    ASSERT_EQ(listed.size(), 3u);
    // The removal's key is numbered, so only the part from the ':' on is compared.
    EXPECT_EQ(listed[0].substr(listed[0].find(':')), ": remove " + old + " {Remove old plugin}");
    // The copy job shows fixture text 189 as it stands, with "%k1" left in.
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.end()),
              (std::vector<std::string>{
                  common + "\\vf-quorin-nivelmark.prm: copy 0x4006 C:\\pkg\\vf-quorin-nivelmark.prm -> " + common +
                      "\\vf-quorin-nivelmark.prm {Copy Premiere plug-in %k1 to}",
                  "premiere-register: call Premiere_Job_MkRegistry: premdir = "
                  "C:\\ProgramData\\Quorin\\Nivelmark\\PremiereProjects {Prepare registry for the Premiere plug-in}",
              }));
    // The language search logs each old plug-in it finds as a folder/file pair.
    EXPECT_NE(Protocol("Looking for")
                  .find("Looking for localize-names \"" + std::string(kCs4) +
                        "\\plug-ins\": de_DE/vf-quorin-nivelmark.prm \n"),
              std::string::npos);
}

TEST_F(PremiereTest, TheLanguageSearchNeverRemovesWhatAnEntryInstalls) {
    FillPackage();
    InstallCs4();
    // An earlier install left our plug-ins in the registry entry's folder.
    const std::string quorin = std::string(kCs4) + "\\Plug-ins\\Common\\Quorin";
    // These files are destinations of the new entries, so removing them would delete what the copy
    // jobs are about to write.
    machine_.AddFile(quorin + "\\vf-quorin-nivelmark.prm");
    machine_.AddFile(quorin + "\\im-quorin-nivelmark.prm");
    // A folder with a plug-in's name must not give a removal job either.
    machine_.AddFolder(std::string(kCs4) + "\\Plug-ins\\de_DE\\im-quorin-nivelmark.prm");  // a folder, not a file
    Scan(premiere());
    createHostJobs(environment_, table_);
    for (const std::string& job : Jobs()) {
        SCOPED_TRACE(job);
        EXPECT_EQ(job.find("remove " + quorin), std::string::npos);
        EXPECT_EQ(job.find("de_DE\\im-quorin"), std::string::npos);
    }
}

TEST_F(PremiereTest, ChoicesComeAndGoWithoutLeftovers) {
    FillPackage();
    InstallCs4();
    // With the registry cleared, both plug-ins are found through the folder search.
    registry_ = {};  // folder entries, whose language search finds the old plug-in
    Scan(premiere());
    ASSERT_EQ(table_.count(), 2u);
    createHostJobs(environment_, table_);
    createHostJobs(environment_, table_);  // a second round without withdrawal adds numbered removals
    // Withdrawing must also take the numbered removals of the second round.
    removeHostJobs(table_);
    EXPECT_EQ(jobs::JobCount(), 0);

    // With the first entry unselected, create, withdraw and create again must leave exactly one
    // removal, the entry's copy and the register job.
    table_.at(0).selected = false;
    createHostJobs(environment_, table_);
    removeHostJobs(table_);
    createHostJobs(environment_, table_);
    std::vector<std::string> keys;
    for (int i = 0; i < jobs::JobCount(); ++i) keys.push_back(jobs::JobKeyAt(i));
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].rfind("premiere-{", 0), 0u);  // one removal, from this round only
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 1, keys.end()),
              (std::vector<std::string>{table_.at(1).destination, "premiere-register"}));
}

TEST(PremiereVersionNameTest, ReadsTheFolderNamesFromTheEnd) {
    struct Case {
        const char* pluginDirectory;
        const char* registryPath;
        const char* expected;
    };
    // The cases show that a registry path supplies its version key ("8.0", "5.0"); without one,
    // the name comes from the folder above Plug-ins, losing its first word when the path ends in
    // Quorin, and an unrecognized layout gives an empty name.
    const Case cases[] = {
        {"C:\\Adobe\\Adobe Premiere Pro CS4\\Plug-ins\\Common\\Quorin", "", "Pro CS4"},
        {"C:\\Adobe\\Adobe Premiere Pro CS4\\Plug-ins\\Common", "", "Premiere Pro CS4"},
        {"C:\\Adobe\\Premiere Elements 7\\Plug-ins\\Common\\Quorin", "", "Elements 7"},
        {"C:\\Adobe\\Adobe Premiere\\Plug-ins\\Common\\Quorin", "SOFTWARE\\Adobe\\Premiere\\8.0\\Plug-InsDir", "8.0"},
        {"C:\\Adobe\\PremiereCS\\Plug-ins\\Common", "SOFTWARE\\Adobe\\Premiere Pro\\5.0\\Plug-InsDir", "5.0"},
        {"C:\\Somewhere\\Quorin", "", ""},
        {"Quorin", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pluginDirectory);
        EXPECT_EQ(PremiereVersionName(c.pluginDirectory, c.registryPath), c.expected);
    }
}

}  // namespace
}  // namespace hosts
