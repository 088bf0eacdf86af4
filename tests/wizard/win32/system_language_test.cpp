#include "wizard/win32/system_language.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "support/win32/windows_api.h"

namespace wizard::win32 {
namespace {

constexpr wchar_t kMakerKey[] = L"Software\\Quorin";
constexpr wchar_t kLanguageValue[] = L"language.id";

struct RegistryValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// Owns a key of the test.
class Key {
public:
    Key() {
        const LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, kMakerKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                            &key_, &disposition_);
        EXPECT_EQ(status, ERROR_SUCCESS);
    }
    ~Key() { RegCloseKey(key_); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return key_; }
    bool created() const { return disposition_ == REG_CREATED_NEW_KEY; }

private:
    HKEY key_ = nullptr;
    DWORD disposition_ = 0;
};

// The maker's key belongs to the machine, not to the test: the value as it
// was before the test is put back afterwards, and a key that the test made is
// removed again.
class SystemLanguage : public testing::Test {
protected:
    void SetUp() override {
        keyWasThere_ = !key_.created();
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_.get(), kLanguageValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            RegistryValue saved{type, std::vector<BYTE>(size)};
            if (RegQueryValueExW(key_.get(), kLanguageValue, nullptr, &type, saved.data.data(), &size) ==
                ERROR_SUCCESS) {
                saved_ = saved;
            }
        }
    }
    void TearDown() override {
        if (saved_) {
            RegSetValueExW(key_.get(), kLanguageValue, 0, saved_->type, saved_->data.data(),
                           static_cast<DWORD>(saved_->data.size()));
        } else {
            RegDeleteValueW(key_.get(), kLanguageValue);
        }
        if (!keyWasThere_) RegDeleteKeyW(HKEY_CURRENT_USER, kMakerKey);
    }

    void Store(const RegistryValue& value) {
        ASSERT_EQ(RegSetValueExW(key_.get(), kLanguageValue, 0, value.type, value.data.data(),
                                 static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
    }
    void Remove() { RegDeleteValueW(key_.get(), kLanguageValue); }

private:
    Key key_;
    bool keyWasThere_ = false;
    std::optional<RegistryValue> saved_;
};

RegistryValue Dword(DWORD number) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&number);
    return {REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof number)};
}

TEST_F(SystemLanguage, RegistryValueOverridesTheUserDefault) {
    const std::uint32_t userDefault = GetUserDefaultLangID();
    struct Case {
        const char* name;
        std::optional<RegistryValue> value;  // none: the value is missing
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"German DWORD", Dword(0x407), 0x407},
        {"Japanese DWORD", Dword(0x411), 0x411},
        {"zero DWORD", Dword(0), userDefault},
        // Four bytes, so only the type check turns it down: "7" and its terminator.
        {"text", RegistryValue{REG_SZ, {'7', 0, 0, 0}}, userDefault},
        {"binary", RegistryValue{REG_BINARY, {0x07, 0x04, 0, 0}}, userDefault},
        {"too large", RegistryValue{REG_BINARY, {0x07, 0x04, 0, 0, 0, 0, 0, 0}}, userDefault},
        {"missing", std::nullopt, userDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value) {
            Store(*c.value);
        } else {
            Remove();
        }
        EXPECT_EQ(SystemLanguageId(), c.expected);
    }
}

// Without the maker's key. An empty key is taken away for the test and put
// back after it; a key that holds something belongs to a product on this
// machine and is left alone.
class SystemLanguageWithoutKey : public testing::Test {
protected:
    void SetUp() override {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kMakerKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
        DWORD subKeys = 0;
        DWORD values = 0;
        const LONG status = RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                                             nullptr, nullptr, nullptr, nullptr);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS || subKeys != 0 || values != 0) {
            GTEST_SKIP() << "the maker's key holds what a product of this machine keeps there";
        }
        ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kMakerKey), ERROR_SUCCESS);
        removed_ = true;
    }
    void TearDown() override {
        if (removed_) Key{};  // made anew, empty as it was
    }

private:
    bool removed_ = false;
};

TEST_F(SystemLanguageWithoutKey, UsesTheUserDefault) {
    EXPECT_EQ(SystemLanguageId(), GetUserDefaultLangID());
}

}  // namespace
}  // namespace wizard::win32
