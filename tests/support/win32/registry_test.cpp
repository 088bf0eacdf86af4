/*
 * Tests the support::registry layer against the real Windows registry. Each result is checked both
 * through the layer and through raw Win32 calls in ReadRaw, WriteRaw and RawKeyExists, so
 * expectations rest on what Windows stores. Strings go in as UTF-8 and are stored as UTF-16
 * REG_SZ, and numbers as REG_DWORD. Reads accept several stored forms and refuse other types.
 * After each call the tests check LastError's failure kind, system number and text, and
 * LastSystemError after failures. The Registry fixture gives each test its own scratch key below
 * kTestsKey, named after the test and removed in both SetUp and TearDown.
 */
#include "support/win32/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/encoding.h"
#include "support/error_codes.h"
#include "support/win32/windows_api.h"

namespace support::registry {

// Lets failures print entries as words.
void PrintTo(const ValueEntry& entry, std::ostream* out) {
    *out << '{' << testing::PrintToString(entry.name) << ", " << ValueTypeName(entry.type) << '}';
}

namespace {

// "Jürgen 日本" in UTF-8 and as Windows stores it.
constexpr char kJuergenNihon[] = "J\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC";
// Here the text is nine UTF-16 units against fourteen UTF-8 bytes, so the stored bytes show a real
// conversion.
constexpr wchar_t kJuergenNihonWide[] = L"J\u00fcrgen \u65e5\u672c";

// Relative to HKEY_CURRENT_USER. Each test's scratch key is a direct child of it, named after the
// test.
constexpr char kTestsKey[] = "Software\\QuorinTest";

// What Windows itself holds, read without the layer under test.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// view is ORed into the access mask, so KEY_WOW64_64KEY or KEY_WOW64_32KEY picks a registry view
// and 0 keeps the process's own. The key is closed on every path before the status decides, and a
// missing key or value gives none.
std::optional<RawValue> ReadRaw(HKEY root, const std::string& key, const std::wstring& name, REGSAM view = 0) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, Utf8ToWide(key).c_str(), 0, KEY_READ | view, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RawValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status = RegQueryValueExW(opened, name.c_str(), nullptr, &value.type, value.data.data(), &size);
    }
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return value;
}

bool RawKeyExists(HKEY root, const std::string& key, REGSAM view = 0) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, Utf8ToWide(key).c_str(), 0, KEY_READ | view, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

// Writes any type with any byte count, so tests can store forms the layer itself never writes,
// such as a string with no terminator or with no bytes at all. A failed create ends the helper
// through ASSERT_EQ.
void WriteRaw(const std::string& key, const std::wstring& name, DWORD type, const void* data, DWORD size) {
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Utf8ToWide(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &created, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(created, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(created);
}

// The text's UTF-16 units as bytes with no terminator, so L"abc" gives 6 bytes.
std::vector<BYTE> BytesOf(std::wstring_view text) {
    const auto* begin = reinterpret_cast<const BYTE*>(text.data());
    return std::vector<BYTE>(begin, begin + text.size() * sizeof(wchar_t));
}

// The stored form of a REG_SZ value as RegSetValueEx keeps it: the text and
// its terminator.
std::vector<BYTE> StoredString(std::wstring_view text) {
    std::vector<BYTE> bytes = BytesOf(text);
    // One terminator is sizeof(wchar_t) zero bytes, so L"abc" becomes 8 bytes.
    bytes.insert(bytes.end(), sizeof(wchar_t), 0);
    return bytes;
}

// A success is checked as failure None, number 0 and the text "unknown win32-error=0", which shows
// that a success resets LastError.
void ExpectLastError(Failure failure, std::uint32_t systemNumber, const std::string& text) {
    EXPECT_EQ(LastError().failure, failure) << FailureText(LastError().failure);
    EXPECT_EQ(LastError().systemNumber, systemNumber);
    EXPECT_EQ(LastError().text, text);
    // The support library's last error is left by failures only.
    if (failure != Failure::None) {
        EXPECT_EQ(LastSystemError(), systemNumber) << "the support library's last error";
    }
}

// Each test works below its own key of HKEY_CURRENT_USER, removed after it.
class Registry : public testing::Test {
protected:
    void SetUp() override {
        // Naming the key after the current test keeps each test's values apart from the others'.
        scratch_ = std::string(kTestsKey) + "\\" + testing::UnitTest::GetInstance()->current_test_info()->name();
        RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToWide(scratch_).c_str());  // left over by an aborted run
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Utf8ToWide(scratch_).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &created, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(created);
    }

    void TearDown() override {
        // Expecting success also checks that the test did not remove its own scratch key.
        EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToWide(scratch_).c_str()), ERROR_SUCCESS);
        // Goes only with the last test's key; while others remain it stays.
        RegDeleteKeyW(HKEY_CURRENT_USER, Utf8ToWide(kTestsKey).c_str());
    }

    std::string Path(const std::string& relative) const { return scratch_ + "\\" + relative; }

    std::string scratch_;
};

TEST_F(Registry, CreateKeyMakesEveryMissingParent) {
    // Two levels are missing below the scratch key, and all three keys must exist afterwards.
    ASSERT_TRUE(CreateKey(Root::User, Path("a\\b\\c"))) << LastError().text;
    ExpectLastError(Failure::None, 0, "unknown win32-error=0");
    for (const char* key : {"a", "a\\b", "a\\b\\c"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(RawKeyExists(HKEY_CURRENT_USER, Path(key)));
    }
    EXPECT_TRUE(CreateKey(Root::User, Path("a\\b\\c"))) << "an existing key is success";
}

TEST_F(Registry, StringsRoundTripAsUtf16) {
    struct Case {
        const char* name;
        const char* text;
        const wchar_t* stored;
    };
    // The empty name writes the key's default value. The empty text is stored as a lone terminator
    // of 2 bytes.
    const Case cases[] = {
        {"plain", "value", L"value"},
        {"", "the default value", L"the default value"},
        {"empty", "", L""},
        {kJuergenNihon, kJuergenNihon, kJuergenNihonWide},
        {"path", "C:\\Program Files (x86)\\Quorin\\Nivelmark", L"C:\\Program Files (x86)\\Quorin\\Nivelmark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteString(Root::User, Path("strings"), c.name, c.text)) << LastError().text;
        // Starts with text the read must replace, so a read that changes nothing fails.
        std::string read = "not read";
        EXPECT_TRUE(ReadString(Root::User, Path("strings"), c.name, read)) << LastError().text;
        EXPECT_EQ(read, c.text);
        const auto raw = ReadRaw(HKEY_CURRENT_USER, Path("strings"), Utf8ToWide(c.name));
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(raw->type, static_cast<DWORD>(REG_SZ));
        // The stored bytes must end in exactly one terminator, as StoredString builds them.
        EXPECT_EQ(raw->data, StoredString(c.stored));
    }
}

TEST_F(Registry, ReadStringTakesEveryStoredForm) {
    struct Case {
        const char* what;
        DWORD type;
        std::vector<BYTE> data;
        const char* expected;
    };
    // Written raw, so each case is a form another writer may leave. The expandable string keeps
    // its percent signs unexpanded, a missing terminator still ends the text, extra terminators
    // are dropped, and zero bytes read as empty.
    const Case cases[] = {
        {"expandable string, not expanded", REG_EXPAND_SZ, StoredString(L"%SystemRoot%\\x"), "%SystemRoot%\\x"},
        {"no terminator", REG_SZ, BytesOf(L"abc"), "abc"},
        {"several terminators", REG_SZ, BytesOf(std::wstring_view(L"abc\0\0", 5)), "abc"},
        {"no bytes", REG_SZ, {}, ""},
        {"non-ASCII", REG_SZ, StoredString(kJuergenNihonWide), kJuergenNihon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same value, type included.
        WriteRaw(Path("forms"), L"value", c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
        std::string read = "not read";
        EXPECT_TRUE(ReadString(Root::User, Path("forms"), "value", read)) << LastError().text;
        EXPECT_EQ(read, c.expected);
    }
}

TEST_F(Registry, NumbersRoundTripAsDword) {
    // Covers zero, one and the tops of the signed and unsigned ranges, so no bit is lost on the
    // way.
    for (const std::uint32_t number : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(WriteNumber(Root::User, Path("numbers"), "n", number)) << LastError().text;
        // Starts from the number with bits flipped (0 starts as 0x5A5A5A5A), so a read that leaves
        // it untouched cannot pass.
        std::uint32_t read = number ^ 0x5A5A5A5Au;
        EXPECT_TRUE(ReadNumber(Root::User, Path("numbers"), "n", read)) << LastError().text;
        EXPECT_EQ(read, number);
        const auto raw = ReadRaw(HKEY_CURRENT_USER, Path("numbers"), L"n");
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(raw->type, static_cast<DWORD>(REG_DWORD));
        // REG_DWORD keeps the four bytes in memory order, so the expected bytes come from a DWORD
        // holding the number.
        const DWORD stored = number;
        const auto* bytes = reinterpret_cast<const BYTE*>(&stored);
        EXPECT_EQ(raw->data, std::vector<BYTE>(bytes, bytes + sizeof stored));
    }
}

TEST_F(Registry, ReadingAValueOfAnotherTypeFails) {
    ASSERT_TRUE(WriteNumber(Root::User, Path("types"), "number", 7));
    ASSERT_TRUE(WriteString(Root::User, Path("types"), "string", "7"));
    const BYTE fourBytes[4] = {7, 0, 0, 0};
    WriteRaw(Path("types"), L"binary", REG_BINARY, fourBytes, sizeof fourBytes);
    // Ten bytes are five UTF-16 units: a, zero, b, zero and the literal's own zero, so the list
    // ends in two terminators.
    WriteRaw(Path("types"), L"multi", REG_MULTI_SZ, L"a\0b\0", 10);
    // 1630 is ERROR_UNSUPPORTED_TYPE, the number the checks below expect.
    const std::string wrongType = "RegQueryValueEx() fails win32-error=1630";

    for (const char* name : {"number", "binary", "multi"}) {
        SCOPED_TRACE(std::string("read as string: ") + name);
        std::string text = "not read";
        EXPECT_FALSE(ReadString(Root::User, Path("types"), name, text));
        // A failed read leaves the output empty, not holding its old text.
        EXPECT_EQ(text, "");
        ExpectLastError(Failure::QueryValue, ERROR_UNSUPPORTED_TYPE, wrongType);
    }
    for (const char* name : {"string", "binary", "multi"}) {
        SCOPED_TRACE(std::string("read as number: ") + name);
        std::uint32_t number = 0;
        EXPECT_FALSE(ReadNumber(Root::User, Path("types"), name, number));
        ExpectLastError(Failure::QueryValue, ERROR_UNSUPPORTED_TYPE, wrongType);
    }
}

TEST_F(Registry, FailuresNameTheCallAndTheSystemNumber) {
    // Four bytes: x and its terminator.
    WriteRaw(Path("present"), L"value", REG_SZ, L"x", 4);
    struct Case {
        const char* what;
        std::function<bool()> operation;
        Failure failure;
        std::uint32_t systemNumber;
        const char* text;
    };
    std::string text;
    std::vector<std::string> names;
    std::vector<ValueEntry> values;
    // Each case's text names the Win32 call that failed and its number. A missing value on
    // DeleteValue is reported as Unknown, with only the number. The 300-character name is longer
    // than a key name may be, and the empty path asks to delete the root itself.
    const Case cases[] = {
        {"key exists, missing key", [&] { return KeyExists(Root::User, Path("missing")); }, Failure::OpenForRead,
         ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_READ,) fails win32-error=2"},
        {"value exists, missing value", [&] { return ValueExists(Root::User, Path("present"), "missing"); },
         Failure::QueryValue, ERROR_FILE_NOT_FOUND, "RegQueryValueEx() fails win32-error=2"},
        {"read, missing key", [&] { return ReadString(Root::User, Path("missing"), "value", text); },
         Failure::OpenForRead, ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_READ,) fails win32-error=2"},
        {"read, missing value", [&] { return ReadString(Root::User, Path("present"), "missing", text); },
         Failure::QueryValue, ERROR_FILE_NOT_FOUND, "RegQueryValueEx() fails win32-error=2"},
        {"delete value, missing key", [&] { return DeleteValue(Root::User, Path("missing"), "value"); },
         Failure::OpenForAllAccess, ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_ALL_ACCESS,) fails win32-error=2"},
        {"delete value, missing value", [&] { return DeleteValue(Root::User, Path("present"), "missing"); },
         Failure::Unknown, ERROR_FILE_NOT_FOUND, "unknown win32-error=2"},
        {"delete tree, missing key", [&] { return DeleteKeyTree(Root::User, Path("missing")); },
         Failure::OpenForAllAccess, ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_ALL_ACCESS,) fails win32-error=2"},
        {"create key, name too long", [&] { return CreateKey(Root::User, Path(std::string(300, 'n'))); },
         Failure::CreateKey, ERROR_INVALID_PARAMETER, "RegCreateKeyEx() fails win32-error=87"},
        {"delete tree of the root itself", [&] { return DeleteKeyTree(Root::User, ""); }, Failure::DeleteKey,
         ERROR_INVALID_PARAMETER, "RegDeleteKey() fails win32-error=87"},
        {"enumerate keys, missing key", [&] { return EnumerateSubKeys(Root::User, Path("missing"), names); },
         Failure::OpenForRead, ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_READ,) fails win32-error=2"},
        {"enumerate values, missing key", [&] { return EnumerateValues(Root::User, Path("missing"), values); },
         Failure::OpenForRead, ERROR_FILE_NOT_FOUND, "RegOpenKeyEx(,KEY_READ,) fails win32-error=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful call before each case resets LastError, so the failure checked cannot be
        // left over from the case before.
        ASSERT_TRUE(KeyExists(Root::User, Path("present")));
        ExpectLastError(Failure::None, 0, "unknown win32-error=0");
        EXPECT_FALSE(c.operation());
        ExpectLastError(c.failure, c.systemNumber, c.text);
    }
    // The empty-path DeleteKeyTree case must fail without removing anything below
    // HKEY_CURRENT_USER.
    EXPECT_TRUE(RawKeyExists(HKEY_CURRENT_USER, "Software")) << "the root survives";
}

TEST_F(Registry, DeleteValueRemovesThatValueOnly) {
    ASSERT_TRUE(WriteString(Root::User, Path("values"), "doomed", "x"));
    ASSERT_TRUE(WriteNumber(Root::User, Path("values"), "kept", 1));
    EXPECT_TRUE(DeleteValue(Root::User, Path("values"), "doomed")) << LastError().text;
    // Checked raw, so the layer cannot hide a value that is still stored.
    EXPECT_FALSE(ReadRaw(HKEY_CURRENT_USER, Path("values"), L"doomed").has_value());
    std::vector<ValueEntry> values;
    ASSERT_TRUE(EnumerateValues(Root::User, Path("values"), values));
    // Only the untouched value remains, still of Number type.
    EXPECT_EQ(values, (std::vector<ValueEntry>{{"kept", ValueType::Number}}));
}

TEST_F(Registry, DeleteKeyTreeRemovesTheKeyAndEverythingBelowIt) {
    for (const char* key : {"doomed\\x\\y\\z", "doomed\\x\\w", "doomed\\v", "kept\\k"}) {
        ASSERT_TRUE(WriteString(Root::User, Path(key), "value", key));
    }
    // A default value on the deleted key itself, so the tree holds values at every level.
    ASSERT_TRUE(WriteString(Root::User, Path("doomed"), "", "default"));
    // A sibling whose name begins with doomed must survive, so only the exact key and the keys
    // below it go.
    ASSERT_TRUE(WriteString(Root::User, Path("doomedness"), "value", "a sibling with the same beginning"));

    EXPECT_TRUE(DeleteKeyTree(Root::User, Path("doomed"))) << LastError().text;

    EXPECT_FALSE(RawKeyExists(HKEY_CURRENT_USER, Path("doomed")));
    std::vector<std::string> left;
    ASSERT_TRUE(EnumerateSubKeys(Root::User, scratch_, left));
    // The test fixes no enumeration order, so it sorts before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"doomedness", "kept"}));
    EXPECT_TRUE(RawKeyExists(HKEY_CURRENT_USER, Path("kept\\k")));
}

TEST_F(Registry, ExistsAnswersForKeysAndValues) {
    ASSERT_TRUE(WriteString(Root::User, Path("present"), "value", "x"));
    ASSERT_TRUE(CreateKey(Root::User, Path("present\\child")));
    struct Case {
        const char* key;
        const char* value;  // null: ask for the key
        bool expected;
    };
    // Value names match without regard to case. The empty name asks for a default value that was
    // never written. A parent's values are not seen from its child.
    const Case cases[] = {
        {"present", nullptr, true},      {"present\\child", nullptr, true}, {"missing", nullptr, false},
        {"present", "value", true},      {"present", "VALUE", true},        {"present", "missing", false},
        {"present", "", false},          {"missing", "value", false},       {"present\\child", "value", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + (c.value ? c.value : "(key)"));
        const bool exists = c.value ? ValueExists(Root::User, Path(c.key), c.value) : KeyExists(Root::User, Path(c.key));
        EXPECT_EQ(exists, c.expected);
    }
}

TEST_F(Registry, EnumerationListsEverySubKeyAndValueWithItsType) {
    for (const std::string& key : {std::string("alpha"), std::string("Beta"), std::string("gamma ") + kJuergenNihon}) {
        ASSERT_TRUE(CreateKey(Root::User, Path("listed\\" + key)));
    }
    // A grandchild must not appear among the parent's direct subkeys.
    ASSERT_TRUE(CreateKey(Root::User, Path("listed\\alpha\\not a direct child")));
    ASSERT_TRUE(WriteString(Root::User, Path("listed"), "", "default"));
    ASSERT_TRUE(WriteString(Root::User, Path("listed"), "s", "x"));
    ASSERT_TRUE(WriteString(Root::User, Path("listed"), kJuergenNihon, "x"));
    ASSERT_TRUE(WriteNumber(Root::User, Path("listed"), "n", 1));
    // Eight bytes: three UTF-16 units and a terminator.
    WriteRaw(Path("listed"), L"e", REG_EXPAND_SZ, L"%x%", 8);
    WriteRaw(Path("listed"), L"b", REG_BINARY, "\1\2", 2);
    // Six bytes: a, its terminator, and the literal's zero that ends the list.
    WriteRaw(Path("listed"), L"m", REG_MULTI_SZ, L"a\0", 6);

    std::vector<std::string> keys;
    ASSERT_TRUE(EnumerateSubKeys(Root::User, Path("listed"), keys)) << LastError().text;
    std::sort(keys.begin(), keys.end());
    // Names keep their case, and std::sort's character order puts Beta before alpha.
    EXPECT_EQ(keys, (std::vector<std::string>{"Beta", "alpha", std::string("gamma ") + kJuergenNihon}));

    std::vector<ValueEntry> values;
    ASSERT_TRUE(EnumerateValues(Root::User, Path("listed"), values)) << LastError().text;
    // REG_MULTI_SZ has no ValueType of its own and is reported as Other.
    std::vector<ValueEntry> expected = {
        {"", ValueType::String},     {"b", ValueType::Binary}, {"e", ValueType::ExpandString},
        {"m", ValueType::Other},     {"n", ValueType::Number}, {"s", ValueType::String},
        {kJuergenNihon, ValueType::String},
    };
    const auto byName = [](const ValueEntry& a, const ValueEntry& b) { return a.name < b.name; };
    std::sort(values.begin(), values.end(), byName);
    std::sort(expected.begin(), expected.end(), byName);
    EXPECT_EQ(values, expected);

    // The vectors still hold the earlier results, so these empty expectations show that
    // enumeration replaces their content rather than appending to it.
    ASSERT_TRUE(EnumerateSubKeys(Root::User, Path("listed\\Beta"), keys));
    EXPECT_EQ(keys, std::vector<std::string>{});
    ASSERT_TRUE(EnumerateValues(Root::User, Path("listed\\Beta"), values));
    EXPECT_EQ(values, std::vector<ValueEntry>{});
}

TEST_F(Registry, RootsAreTheWindowsRoots) {
    // Keys that exist below exactly one of the roots in every Windows.
    struct Case {
        Root root;
        const char* key;
        bool expected;
    };
    const Case cases[] = {
        {Root::Classes, "CLSID", true},   {Root::Machine, "CLSID", false}, {Root::User, "CLSID", false},
        {Root::Machine, "SYSTEM", true},  {Root::User, "SYSTEM", false},   {Root::Classes, "SYSTEM", false},
        {Root::User, "Environment", true}, {Root::Machine, "Environment", false},
        {Root::Users, ".DEFAULT", true},  {Root::Machine, ".DEFAULT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RootName(c.root)) + "\\" + c.key);
        EXPECT_EQ(KeyExists(c.root, c.key), c.expected);
    }
}

TEST_F(Registry, MachineKeysGoToThe32BitView) {
    BOOL wow64 = FALSE;
    // IsWow64Process is true only for a 32-bit process on 64-bit Windows. Every other process
    // skips the test, since only that one has its machine keys redirected.
    if (!IsWow64Process(GetCurrentProcess(), &wow64) || !wow64) GTEST_SKIP() << "a 32-bit Windows has one view only";
    const std::string key = std::string("SOFTWARE\\QuorinTest\\") +
                            testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string redirected = "SOFTWARE\\Wow6432Node\\QuorinTest";

    // Written below HKEY_LOCAL_MACHINE, so the layer must use the 32-bit view.
    ASSERT_TRUE(WriteString(Root::Machine, key, "view", "32")) << LastError().text;
    const bool in64BitView = RawKeyExists(HKEY_LOCAL_MACHINE, key, KEY_WOW64_64KEY);
    const auto in32BitView = ReadRaw(HKEY_LOCAL_MACHINE, key, L"view", KEY_WOW64_32KEY);
    // Removed before any check, so a failing assertion below cannot leave the key behind. As this
    // process is 32-bit, the call works in the same 32-bit view.
    EXPECT_EQ(RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\QuorinTest"), ERROR_SUCCESS);

    EXPECT_FALSE(in64BitView);
    ASSERT_TRUE(in32BitView.has_value());
    EXPECT_EQ(in32BitView->data, StoredString(L"32"));
    // Seen from the 64-bit view, 32-bit keys live under Wow6432Node, so this checks that the
    // deletion above reached them.
    EXPECT_FALSE(RawKeyExists(HKEY_LOCAL_MACHINE, redirected, KEY_WOW64_64KEY)) << "removed again";
}

TEST(RegistryNames, RootsHaveTheirNumbersAndNames) {
    struct RootCase {
        std::uint32_t number;
        const char* name;
    };
    // The numbers follow the order of the four roots, and RootFromNumber(4) must give none.
    const RootCase roots[] = {
        {0, "HKEY_CLASSES_ROOT"}, {1, "HKEY_CURRENT_USER"}, {2, "HKEY_LOCAL_MACHINE"}, {3, "HKEY_USERS"}};
    for (const RootCase& c : roots) {
        SCOPED_TRACE(c.number);
        const std::optional<Root> root = RootFromNumber(c.number);
        ASSERT_TRUE(root.has_value());
        EXPECT_STREQ(RootName(*root), c.name);
    }
    EXPECT_FALSE(RootFromNumber(4).has_value());
}

}  // namespace
}  // namespace support::registry
