// What the journal's tests under Windows share: a scratch folder with a
// protocol, the English texts, a real run of a test product ("NmTestUndo"
// 9.9, whose registry keys are removed afterwards) and files with "$VER:"
// tags.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "jobs/job_list.h"
#include "setup/protocol.h"
#include "setup/scratch_protocol_environment.h"
#include "setup/variables.h"
#include "support/path_text.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "wizard/language.h"

namespace journal::testing {

inline constexpr char kTestProduct[] = "NmTestUndo";
inline constexpr char kTestPathVersion[] = "9.9";
// Below the maker's key as the product key is; removed after every test
// from both the machine's and the current user's part of the registry.
inline constexpr char kTestProductRoot[] = "SOFTWARE\\Quorin\\NmTestUndo";
// A value of the current user's root key itself.
inline constexpr char kTestRootValue[] = "NmTestUndoRootValue";

// The path as "%#S" shows it.
inline std::string Escaped(const std::string& path) {
    std::string escaped;
    for (char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

// A file whose bytes hold a version tag among other bytes, as a program's do.
inline std::string TaggedBytes(const std::string& version) {
    return std::string("MZ\0\x01 code ", 11) + "$VER: tool " + version + " (13.12.2026)\n" +
           std::string("\0\xff\r\n tail", 10);
}

class UninstallScratchTest : public setup::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        setup::CreateVariableTable();
        wizard::LoadLanguageTexts(wizard::kEnglishLanguage, 0);
        setup::SetVariableText(setup::kVarProductName, kTestProduct);
        setup::SetVariableText(setup::kVarPathVersion, kTestPathVersion);
        setup::SetVariableText(setup::kVarDstEnterAppPath, Path("prog"));
        SetDryRun(false);
        jobs::ClearJobs();
        environment_ = std::make_unique<setup::testing::ScratchProtocolEnvironment>(root_);
        protocolPath_ = Path("protocol.txt");
        setup::ProtocolStart(*environment_, protocolPath_);
        RemoveTestKeys();
    }
    void TearDown() override {
        RemoveTestKeys();
        jobs::ClearJobs();
        setup::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }

    static void SetDryRun(bool dry) { setup::SetVariableNumber(setup::kVarDoModify, dry ? 0 : 1); }

    // A path below the scratch folder, with Windows separators.
    std::string Path(const std::string& relative) const {
        std::string path = (root_ / relative).string();
        for (char& c : path) c = c == '/' ? '\\' : c;
        return path;
    }

    static void MakeFile(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(support::files::MakeDirectoryWithParents(std::string(support::path::PathPart(path)))) << path;
        ASSERT_TRUE(support::files::WriteWholeFile(path, bytes)) << path;
    }
    static std::string ReadFile(const std::string& path) {
        std::string bytes;
        if (!support::files::ReadWholeFile(path, bytes)) return "<missing>";
        return bytes;
    }
    static bool Exists(const std::string& path) { return support::files::Exists(path); }

    // What was written to the protocol since the test began, line ends as "\n".
    std::string Protocol() const {
        setup::ProtocolClose();
        std::string text = setup::testing::ScratchProtocolEnvironment::Read(protocolPath_);
        std::erase(text, '\r');
        const std::string start = "\xEF\xBB\xBF";
        if (text.rfind(start, 0) == 0) text.erase(0, start.size());
        return text;
    }

    static void RemoveTestKeys() {
        using support::registry::Root;
        if (support::registry::KeyExists(Root::Machine, kTestProductRoot))
            support::registry::DeleteKeyTree(Root::Machine, kTestProductRoot);
        if (support::registry::KeyExists(Root::User, kTestProductRoot))
            support::registry::DeleteKeyTree(Root::User, kTestProductRoot);
        if (support::registry::ValueExists(Root::User, "", kTestRootValue))
            support::registry::DeleteValue(Root::User, "", kTestRootValue);
    }

    std::unique_ptr<setup::testing::ScratchProtocolEnvironment> environment_;
    std::string protocolPath_;
};

}  // namespace journal::testing
