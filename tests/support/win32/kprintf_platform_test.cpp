/*
 * Drives the Windows kprintf platform against the real HKEY_CURRENT_USER registry and a temporary
 * file. The fixture records whether the channel's key and its parent existed, and the raw type and
 * bytes of each value the tests touch, so TearDown can restore the user's own settings or remove
 * what SetUp created. Tests set values with setNumber and setText, install a local
 * WindowsKprintfPlatform with SetKprintfPlatform, write with kprintf and KprintfFlush, then read
 * the file back with readFile.
 */
#include "support/win32/kprintf_platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/encoding.h"
#include "support/win32/windows_api.h"

namespace support::win32 {
namespace {

constexpr wchar_t kParentKey[] = L"qz";
constexpr wchar_t kKey[] = L"qz\\kprintf";
// Every value a test may write; SetUp saves each one and TearDown restores or deletes it.
constexpr const wchar_t* kValueNames[] = {L"use", L"path", L"type"};

struct SavedValue {
    std::wstring name;
    std::optional<std::pair<DWORD, std::vector<BYTE>>> value;  // none: the value did not exist
};

// Queries once for type and size, then again into a buffer of that size. The second call can
// report fewer bytes, so the buffer is cut to what it got. Any failure, a missing value included,
// gives none.
std::optional<std::pair<DWORD, std::vector<BYTE>>> ReadRaw(HKEY key, const wchar_t* name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::vector<BYTE> data(size);
    if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    data.resize(size);
    return std::make_pair(type, data);
}

bool KeyExists(const wchar_t* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Keeps the user's own channel settings and puts them back afterwards.
class WindowsKprintf : public ::testing::Test {
protected:
    void SetUp() override {
        // Recorded before the create below, which makes both keys exist, so TearDown removes only
        // keys this test made.
        parentExisted_ = KeyExists(kParentKey);
        keyExisted_ = KeyExists(kKey);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
        // Saved before any test writes. An absent value is saved as none, so TearDown deletes the
        // test's value instead of leaving it.
        for (const wchar_t* name : kValueNames) saved_.push_back({name, ReadRaw(key_, name)});

        wchar_t temp[MAX_PATH + 1];
        // The returned length excludes the terminator, so the view takes the path without it, and
        // the file name is appended right after it.
        const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
        ASSERT_GT(length, 0u);
        // A name beyond ASCII proves the conversions on the way to the file.
        file_ = WideToUtf8(std::wstring_view(temp, length)) + "nm-kprintf-J\xC3\xBCrgen-" +
                std::to_string(GetCurrentProcessId()) + ".txt";
        // Removes a file left by an earlier run with the same process id, so the appends start
        // from an empty file.
        DeleteFileW(Utf8ToWide(file_).c_str());
    }

    void TearDown() override {
        // Detached first, so the pointer to the test's local platform is not left installed after
        // the test.
        SetKprintfPlatform(nullptr);
        DeleteFileW(Utf8ToWide(file_).c_str());
        if (!key_) return;
        for (const SavedValue& saved : saved_) {
            if (saved.value) {
                RegSetValueExW(key_, saved.name.c_str(), 0, saved.value->first, saved.value->second.data(),
                               static_cast<DWORD>(saved.value->second.size()));
            } else {
                RegDeleteValueW(key_, saved.name.c_str());
            }
        }
        RegCloseKey(key_);
        // The child goes before the parent, because RegDeleteKeyW does not delete a key that still
        // has subkeys.
        if (!keyExisted_) RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        if (!parentExisted_) RegDeleteKeyW(HKEY_CURRENT_USER, kParentKey);
    }

    void setNumber(const wchar_t* name, DWORD value) {
        ASSERT_EQ(RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
                  ERROR_SUCCESS);
    }
    void setText(const wchar_t* name, const std::string& text) {
        const std::wstring wide = Utf8ToWide(text);
        ASSERT_EQ(RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                                 static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    std::string readFile() const {
        HANDLE file = CreateFileW(Utf8ToWide(file_).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // An open failure comes back as text with its error number, so a test compares it like
        // content, as TheFileIsSharedWithNobody does.
        if (file == INVALID_HANDLE_VALUE) return "<cannot open: " + std::to_string(GetLastError()) + ">";
        std::string content(4096, '\0');
        DWORD got = 0;
        ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr);
        CloseHandle(file);
        content.resize(got);
        return content;
    }

    HKEY key_ = nullptr;
    bool parentExisted_ = false;
    bool keyExisted_ = false;
    std::vector<SavedValue> saved_;
    std::string file_;
};

TEST_F(WindowsKprintf, TheUsersKeySendsTextsIntoTheFile) {
    setNumber(L"use", 1);
    // With close-after-flush, readFile can open the file after each flush. A file the platform
    // still holds refuses other openers, as the next test shows.
    setNumber(L"type", support::kKprintfToFile | support::kKprintfCloseAfterFlush);
    setText(L"path", file_);

    WindowsKprintfPlatform platform;
    SetKprintfPlatform(&platform);
    // By the expectation, the escape sequences in the format do not reach the file.
    kprintf("first %s\x1b[32m green\x1b[0m\n", "line");
    KprintfFlush();
    EXPECT_EQ(readFile(), "first line green\n");

    // The channel starts again as in a new process, and appends.
    SetKprintfPlatform(&platform);
    // By the expectation, %D writes 1234 as 1.234, with a dot between the thousands.
    kprintf("second %D\n", 1234);
    KprintfFlush();
    EXPECT_EQ(readFile(), "first line green\nsecond 1.234\n");
}

TEST_F(WindowsKprintf, TheFileIsSharedWithNobody) {
    WindowsKprintfPlatform platform;
    std::unique_ptr<KprintfFile> file = platform.openFile(file_);
    ASSERT_NE(file, nullptr);
    file->write("held");
    EXPECT_EQ(readFile(), "<cannot open: " + std::to_string(ERROR_SHARING_VIOLATION) + ">");
    file.reset();
    EXPECT_EQ(readFile(), "held");
}

TEST_F(WindowsKprintf, ReadsNumbersAndTextsOfTheUsersKey) {
    setNumber(L"use", 0x1234);
    setText(L"path", file_);
    WindowsKprintfPlatform platform;
    std::uint32_t number = 0;
    std::string text;
    // The test expects kKprintfRegistryKey to name the same HKEY_CURRENT_USER key the fixture
    // writes through key_.
    EXPECT_TRUE(platform.readUserNumber(support::kKprintfRegistryKey, "use", number));
    EXPECT_EQ(number, 0x1234u);
    EXPECT_TRUE(platform.readUserText(support::kKprintfRegistryKey, "path", text));
    EXPECT_EQ(text, file_);
    // A value of the wrong type is no value.
    EXPECT_FALSE(platform.readUserNumber(support::kKprintfRegistryKey, "path", number));
    EXPECT_FALSE(platform.readUserText(support::kKprintfRegistryKey, "use", text));
    EXPECT_FALSE(platform.readUserNumber(support::kKprintfRegistryKey, "missing", number));
}

}  // namespace
}  // namespace support::win32
