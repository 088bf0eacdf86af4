/*
 * Returns the user's default language id unless a non-zero DWORD value under the current user's
 * maker key overrides it; OpenKey closes the key on leaving.
 */
#include "wizard/win32/system_language.h"

#include "support/win32/windows_api.h"

namespace wizard::win32 {
namespace {

constexpr wchar_t kMakerKey[] = L"Software\\Quorin";
constexpr wchar_t kLanguageValue[] = L"language.id";

// Closes the key on every path out.
class OpenKey {
public:
    OpenKey(HKEY root, const wchar_t* subKey) {
        // A failed open leaves key_ null, which SystemLanguageId takes as no override.
        if (RegOpenKeyExW(root, subKey, 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::uint32_t SystemLanguageId() {
    const std::uint32_t userDefault = GetUserDefaultLangID();
    const OpenKey key(HKEY_CURRENT_USER, kMakerKey);
    if (key.get() == nullptr) return userDefault;

    DWORD type = 0;
    DWORD value = 0;
    // size starts at a DWORD's size, so a larger stored value fails the query and falls back to
    // the default.
    DWORD size = sizeof value;
    const LONG status =
        RegQueryValueExW(key.get(), kLanguageValue, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    // Anything but a non-zero DWORD (a missing value, text, a 0) is no override.
    if (status != ERROR_SUCCESS || type != REG_DWORD || value == 0) return userDefault;
    return value;
}

}  // namespace wizard::win32
