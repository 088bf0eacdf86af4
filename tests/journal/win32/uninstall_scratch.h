// What the journal's tests under Windows share: a real run of a test
// product ("NmTestUndo" 9.9) with the English texts and a protocol, and
// files with "$VER:" tags.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "setup/win32/test_product_run.h"
#include "support/path_text.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"

namespace journal::testing {

inline constexpr char kTestProduct[] = "NmTestUndo";
using setup::testing::kTestPathVersion;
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

class UninstallScratchTest : public setup::testing::TestProductRun {
protected:
    UninstallScratchTest() : TestProductRun(kTestProduct, Texts::English) {}

    void SetUp() override {
        TestProductRun::SetUp();
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, Path("prog"));
        StartProtocol();
        RemoveTestKeys();
    }
    void TearDown() override {
        RemoveTestKeys();
        TestProductRun::TearDown();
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

    // The product's keys and the value a test puts into the user's root key.
    void RemoveTestKeys() const {
        RemoveProductKeys();
        using support::registry::Root;
        if (support::registry::ValueExists(Root::User, "", kTestRootValue))
            support::registry::DeleteValue(Root::User, "", kTestRootValue);
    }
};

}  // namespace journal::testing
