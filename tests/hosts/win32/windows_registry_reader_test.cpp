/*
 * Runs the registry scanner against the real Windows registry through WindowsRegistryReader.
 * Fixture values are written with raw Win32 calls under a scratch key, so the reader is used only
 * for reading. The fixture deletes that key in the user tree and in both machine views before and
 * after each test. The checks cover sorted order, value kinds, UTF-8 conversion, strings with data
 * past their terminator, error texts, and which machine view root 2 reads.
 */
#include "hosts/win32/windows_registry_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/registry_scan.h"
#include "support/encoding.h"
#include "support/win32/windows_api.h"

namespace hosts::win32 {
namespace {

// This scratch key name is shared by the writes, the queries and the cleanup.
constexpr char kScratchKey[] = "Software\\QuorinHostScanTest";

// Writes without the layer under test; `view` picks the registry view.
void WriteRaw(HKEY root, const std::string& key, const std::wstring& name, DWORD type, const void* data, DWORD size,
              REGSAM view = 0) {
    HKEY created = nullptr;
    // The view flag is or-ed into the access mask, so the key is created in the chosen WOW64 view;
    // 0 keeps the default view.
    ASSERT_EQ(RegCreateKeyExW(root, support::Utf8ToWide(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr,
                              &created, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(created, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(created);
}
void WriteText(HKEY root, const std::string& key, const std::wstring& name, const std::wstring& text, REGSAM view = 0) {
    // The size counts the terminating null, in bytes of wide characters.
    WriteRaw(root, key, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), view);
}
void DeleteTree(HKEY root, const std::string& key, REGSAM view = 0) {
    HKEY opened = nullptr;
    // Opens the root itself, with a null subkey, under the view flag so the tree delete works in
    // that view. If the open fails, the function returns quietly.
    if (RegOpenKeyExW(root, nullptr, 0, KEY_ALL_ACCESS | view, &opened) != ERROR_SUCCESS) return;
    RegDeleteTreeW(opened, support::Utf8ToWide(key).c_str());
    RegCloseKey(opened);
}

std::vector<std::string> FullPaths(const RegistryMatchSet& matches) {
    std::vector<std::string> out;
    for (const RegistryMatch& m : matches) out.push_back(m.FullPath() + " " + RegistryEntryKindName(m.kind));
    return out;
}

class WindowsRegistryReaderTest : public ::testing::Test {
protected:
    // Cleaning up before each test removes keys left by an interrupted run.
    void SetUp() override { TearDown(); }
    void TearDown() override {
        DeleteTree(HKEY_CURRENT_USER, kScratchKey);
        DeleteTree(HKEY_LOCAL_MACHINE, kScratchKey, KEY_WOW64_64KEY);
        DeleteTree(HKEY_LOCAL_MACHINE, kScratchKey, KEY_WOW64_32KEY);
    }
    WindowsRegistryReader reader_;
};

TEST_F(WindowsRegistryReaderTest, ScansTheRealRegistryInSortedOrderWithTypes) {
    const std::string base = kScratchKey;
    WriteText(HKEY_CURRENT_USER, base + "\\Editor Pro\\9.0", L"Plug-InsDir", L"C:\\Nine");
    // This name contains a non-ASCII character, stored as UTF-16.
    WriteText(HKEY_CURRENT_USER, base + "\\Editor Pro\\10.0", L"Plug-InsDir", L"C:\\J\u00fcrgen");
    const DWORD number = 7;
    WriteRaw(HKEY_CURRENT_USER, base + "\\Editor Pro\\11.0", L"Plug-InsDir", REG_DWORD, &number, sizeof number);
    WriteText(HKEY_CURRENT_USER, base + "\\Other\\1.0", L"Plug-InsDir", L"C:\\Other");
    // A stored string with text after its terminator.
    const wchar_t twoTexts[] = L"C:\\First\0C:\\Second";
    // sizeof covers both texts and the final null, so the stored data runs past the first
    // terminator.
    WriteRaw(HKEY_CURRENT_USER, base + "\\Editor Pro\\12.0", L"Plug-InsDir", REG_SZ, twoTexts, sizeof twoTexts);

    // The mask asks for strings and numbers, so 11.0's DWORD is reported; Other lies outside
    // *Editor*.
    const RegistryScanSpec query{1, kScratchKey, kRegistryString | kRegistryNumber, "*Editor*\\*\\Plug-InsDir"};
    const RegistryMatchSet matches = findRegistryMatches(reader_, query);
    // The order 10.0, 11.0, 12.0, 9.0 is text order, not numeric order.
    EXPECT_EQ(FullPaths(matches),
              (std::vector<std::string>{
                  base + "\\Editor Pro\\10.0\\Plug-InsDir string", base + "\\Editor Pro\\11.0\\Plug-InsDir number",
                  base + "\\Editor Pro\\12.0\\Plug-InsDir string", base + "\\Editor Pro\\9.0\\Plug-InsDir string"}));
    std::string text;
    ASSERT_EQ(matches.size(), 4u);
    EXPECT_TRUE(readMatchString(reader_, matches[0], text));
    // The UTF-16 ü comes back as its two UTF-8 bytes.
    EXPECT_EQ(text, "C:\\J\xC3\xBCrgen");
    EXPECT_FALSE(readMatchString(reader_, matches[1], text));
    EXPECT_TRUE(readMatchString(reader_, matches[2], text));
    // Reading stops at the first terminator, and the text after it is dropped.
    EXPECT_EQ(text, "C:\\First");
    EXPECT_FALSE(reader_.ReadString(1, base + "\\Editor Pro\\11.0", "Plug-InsDir", text));
    // Reading a DWORD as a string fails, and the reader's error text names RegQueryValueEx and the
    // Win32 code.
    EXPECT_EQ(reader_.ErrorText(), "RegQueryValueEx() fails win32-error=1630");

    EXPECT_TRUE(findRegistryMatches(reader_, {1, "Software\\QuorinNoSuchKey", kRegistryString, "*"}).empty());
    // A base key that cannot be opened gives no matches, and the error text names the failed open.
    EXPECT_EQ(reader_.ErrorText(), "RegOpenKeyEx(,KEY_READ,) fails win32-error=2");
}

TEST_F(WindowsRegistryReaderTest, SeesTheThirtyTwoBitViewOnly) {
    const std::string base = kScratchKey;
    WriteText(HKEY_LOCAL_MACHINE, base + "\\Only64", L"Dir", L"C:\\64", KEY_WOW64_64KEY);
    WriteText(HKEY_LOCAL_MACHINE, base + "\\Only32", L"Dir", L"C:\\32", KEY_WOW64_32KEY);
    const std::vector<std::string> found =
        FullPaths(findRegistryMatches(reader_, {2, kScratchKey, kRegistryString, "*\\Dir"}));
    EXPECT_EQ(found, (std::vector<std::string>{base + "\\Only32\\Dir string"}));
}

}  // namespace
}  // namespace hosts::win32
