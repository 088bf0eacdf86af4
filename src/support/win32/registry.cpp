/*
 * Maps the library's four roots and UTF-8 key paths onto the wide Win32 registry calls. Each
 * public operation clears the shared error record, opens its key into a RegistryKey that closes it
 * on every return, and sends any non-success status through Fail, which fills the record behind
 * LastError() and the library's last error and returns false. Helpers in the unnamed namespace do
 * the opening, querying, enumerating and recursive deletion; the public functions check value
 * types and convert text. The record is a single object that every call overwrites.
 */
#include "support/win32/registry.h"

#include <algorithm>

#include "support/error_codes.h"
#include "support/format.h"
#include "support/win32/handles.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::registry {
namespace {

using win32::Narrow;
using win32::RegistryKey;
using win32::Wide;

// One record for the whole process; LastError returns a reference to it, so what it shows changes
// with the next registry call.
Error gLastError;

void Keep(Failure failure, std::uint32_t systemNumber) {
    gLastError.failure = failure;
    gLastError.systemNumber = systemNumber;
    // The failure text is cut at 140 characters; Failure::QueryValue with status 2 gives
    // "RegQueryValueEx() fails win32-error=2".
    gLastError.text = Format("%.140s win32-error=%d", FailureText(failure), systemNumber);
}

// FailureText has no text for None, so after a successful call the record reads "unknown
// win32-error=0" with failure None.
void ClearLastError() { Keep(Failure::None, 0); }

// Always returns false, so that a failing call reads `return Fail(...)`.
bool Fail(Failure failure, LSTATUS status) {
    // LSTATUS is a signed long; the cast keeps its value as the unsigned error number.
    const auto systemNumber = static_cast<std::uint32_t>(status);
    Keep(failure, systemNumber);
    SetLastErrorFromSystem(systemNumber);
    return false;
}

// Null for a number outside the four roots; values made by RootFromNumber are always one of them.
HKEY RootKey(Root root) {
    switch (root) {
        case Root::Classes: return HKEY_CLASSES_ROOT;
        case Root::User: return HKEY_CURRENT_USER;
        case Root::Machine: return HKEY_LOCAL_MACHINE;
        case Root::Users: return HKEY_USERS;
    }
    return nullptr;
}

bool OpenForRead(Root root, const std::string& key, RegistryKey& opened) {
    const LSTATUS status = ::RegOpenKeyExW(RootKey(root), Wide(key).c_str(), 0, KEY_READ, opened.Receive());
    // Fail always returns false, so this is true only for ERROR_SUCCESS and records the failure
    // otherwise; Receive closes whatever `opened` held before.
    return status == ERROR_SUCCESS || Fail(Failure::OpenForRead, status);
}

// Takes an open parent and a wide name so DeleteTree can call it again beneath a key it already
// holds.
bool OpenForChange(HKEY parent, const std::wstring& key, RegistryKey& opened) {
    const LSTATUS status = ::RegOpenKeyExW(parent, key.c_str(), 0, KEY_ALL_ACCESS, opened.Receive());
    return status == ERROR_SUCCESS || Fail(Failure::OpenForAllAccess, status);
}

bool Create(Root root, const std::string& key, REGSAM access, RegistryKey& created) {
    // RegCreateKeyExW also opens an existing key, and no disposition is asked for, so callers
    // cannot tell created from opened.
    const LSTATUS status = ::RegCreateKeyExW(RootKey(root), Wide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             access, nullptr, created.Receive(), nullptr);
    return status == ERROR_SUCCESS || Fail(Failure::CreateKey, status);
}

// Reads a value's type and bytes.
bool Query(HKEY key, const std::string& name, DWORD& type, std::vector<BYTE>& data) {
    const std::wstring wideName = Wide(name);
    DWORD size = 0;
    // A null buffer asks only for the size. Each round sizes the vector to it and reads: a 12-byte
    // value takes one size query and one read, and a zero-byte value succeeds empty without a
    // second call.
    LSTATUS status = ::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
    while (status == ERROR_SUCCESS) {
        data.resize(size);
        if (size == 0) return true;
        status = ::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, data.data(), &size);
        if (status == ERROR_SUCCESS) {
            data.resize(size);
            return true;
        }
        // The value grew between the two calls; `size` now holds its new length.
        if (status == ERROR_MORE_DATA) status = ERROR_SUCCESS;
    }
    return Fail(Failure::QueryValue, status);
}

bool ReadValue(Root root, const std::string& key, const std::string& name, DWORD& type, std::vector<BYTE>& data) {
    RegistryKey opened;
    // A failed open skips the query; either failure has already been recorded.
    return OpenForRead(root, key, opened) && Query(opened.Get(), name, type, data);
}

bool Write(Root root, const std::string& key, const std::string& name, DWORD type, const void* data,
           std::size_t size) {
    RegistryKey created;
    // The key and any missing parents are created when absent, asking only for the right to set
    // values.
    if (!Create(root, key, KEY_SET_VALUE, created)) return false;
    const LSTATUS status = ::RegSetValueExW(created.Get(), Wide(name).c_str(), 0, type,
                                            static_cast<const BYTE*>(data), static_cast<DWORD>(size));
    return status == ERROR_SUCCESS || Fail(Failure::SetValue, status);
}

ValueType TypeOf(DWORD type) {
    switch (type) {
        case REG_SZ: return ValueType::String;
        case REG_EXPAND_SZ: return ValueType::ExpandString;
        case REG_DWORD: return ValueType::Number;
        case REG_BINARY: return ValueType::Binary;
        default: return ValueType::Other;
    }
}

// Longest subkey and value names, for the enumeration buffers.
bool LongestNames(HKEY key, DWORD& subKeyName, DWORD& valueName) {
    // The lengths are in characters and leave out the terminator, which is why the buffers below
    // are sized two characters larger.
    const LSTATUS status = ::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, &subKeyName, nullptr, nullptr,
                                              &valueName, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS || Fail(Failure::QueryInfo, status);
}

bool SubKeyNames(HKEY key, std::vector<std::wstring>& names) {
    DWORD longestSubKey = 0;
    DWORD longestValue = 0;
    if (!LongestNames(key, longestSubKey, longestValue)) return false;
    // Names are appended to `names`, not replacing it; a subkey whose name is longer than the
    // buffer makes the call fail and records EnumKey.
    std::wstring buffer(longestSubKey + 2, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(buffer.size());
        const LSTATUS status =
            ::RegEnumKeyExW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) return true;
        if (status != ERROR_SUCCESS) return Fail(Failure::EnumKey, status);
        // On success `length` is the number of characters written, without the terminator.
        names.emplace_back(buffer.data(), length);
    }
}

// Deletes `name` below the open key `parent`, everything below it first.
bool DeleteTree(HKEY parent, const std::wstring& name) {
    RegistryKey key;
    if (!OpenForChange(parent, name, key)) return false;
    // All names are collected before anything is deleted, because deleting while enumerating by
    // index would shift later keys onto indices already passed.
    std::vector<std::wstring> children;
    if (!SubKeyNames(key.Get(), children)) return false;
    for (const std::wstring& child : children) {
        // The first failure stops the walk; keys deleted before it stay deleted.
        if (!DeleteTree(key.Get(), child)) return false;
    }
    // The handle is closed before the key is deleted through its parent, so no handle from this
    // walk stays open on it.
    key.Close();
    // RegDeleteKeyW removes only a key without subkeys, which the loop above has emptied.
    const LSTATUS status = ::RegDeleteKeyW(parent, name.c_str());
    return status == ERROR_SUCCESS || Fail(Failure::DeleteKey, status);
}

}  // namespace

const char* RootName(Root root) {
    switch (root) {
        case Root::Classes: return "HKEY_CLASSES_ROOT";
        case Root::User: return "HKEY_CURRENT_USER";
        case Root::Machine: return "HKEY_LOCAL_MACHINE";
        case Root::Users: return "HKEY_USERS";
    }
    return "???";
}

std::optional<Root> RootFromNumber(std::uint32_t number) {
    // Accepts 0 to 3 only, relying on the roots being numbered without gaps from Classes to Users;
    // 4 gives no root.
    if (number > static_cast<std::uint32_t>(Root::Users)) return std::nullopt;
    return static_cast<Root>(number);
}

const char* FailureText(Failure failure) {
    switch (failure) {
        case Failure::NoMemory: return "no mem";
        case Failure::OpenForRead: return "RegOpenKeyEx(,KEY_READ,) fails";
        case Failure::OpenForAllAccess: return "RegOpenKeyEx(,KEY_ALL_ACCESS,) fails";
        case Failure::CreateKey: return "RegCreateKeyEx() fails";
        case Failure::QueryValue: return "RegQueryValueEx() fails";
        case Failure::SetValue: return "RegSetValueEx() fails";
        case Failure::EnumKey: return "RegEnumKeyEx() fails";
        case Failure::EnumValue: return "RegEnumValue() fails";
        case Failure::QueryInfo: return "RegQueryInfoKey() fails";
        case Failure::DeleteKey: return "RegDeleteKey() fails";
        case Failure::None:
        // Both fall through to "unknown", as does any number outside the enumeration.
        case Failure::Unknown: break;
    }
    return "unknown";
}

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::String: return "string";
        case ValueType::ExpandString: return "expandable string";
        case ValueType::Number: return "number";
        case ValueType::Binary: return "binary";
        case ValueType::Other: return "other";
    }
    return "other";
}

const Error& LastError() { return gLastError; }

bool KeyExists(Root root, const std::string& key) {
    // A key that exists but cannot be opened for reading also gives false, with the open failure
    // recorded.
    ClearLastError();
    RegistryKey opened;
    return OpenForRead(root, key, opened);
}

bool ValueExists(Root root, const std::string& key, const std::string& name) {
    ClearLastError();
    RegistryKey opened;
    if (!OpenForRead(root, key, opened)) return false;
    // Null type, data and size pointers ask only whether the value can be queried.
    const LSTATUS status = ::RegQueryValueExW(opened.Get(), Wide(name).c_str(), nullptr, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS || Fail(Failure::QueryValue, status);
}

bool CreateKey(Root root, const std::string& key) {
    ClearLastError();
    RegistryKey created;
    // The key opened with full access is closed again on return.
    return Create(root, key, KEY_ALL_ACCESS, created);
}

bool ReadString(Root root, const std::string& key, const std::string& name, std::string& text) {
    ClearLastError();
    // Cleared first so every failing path leaves `text` empty.
    text.clear();
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (!ReadValue(root, key, name, type, data)) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return Fail(Failure::QueryValue, ERROR_UNSUPPORTED_TYPE);
    // Stored strings need not end in a terminator, and may carry several.
    std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
    std::copy_n(data.data(), wide.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(wide.data()));
    // Trailing NULs are trimmed: L"hi" plus one NUL is three characters, trimmed to "hi". For an
    // empty or all-NUL value find_last_not_of gives npos, npos + 1 wraps to 0, and everything is
    // erased.
    wide.erase(wide.find_last_not_of(L'\0') + 1);
    text = Narrow(wide);
    return true;
}

bool ReadNumber(Root root, const std::string& key, const std::string& name, std::uint32_t& number) {
    ClearLastError();
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (!ReadValue(root, key, name, type, data)) return false;
    // Exactly four bytes of REG_DWORD are accepted; on any failure `number` keeps its old value.
    if (type != REG_DWORD || data.size() != sizeof(DWORD)) return Fail(Failure::QueryValue, ERROR_UNSUPPORTED_TYPE);
    DWORD value = 0;
    std::copy_n(data.data(), sizeof value, reinterpret_cast<BYTE*>(&value));
    number = value;
    return true;
}

bool WriteString(Root root, const std::string& key, const std::string& name, const std::string& text) {
    ClearLastError();
    const std::wstring wide = Wide(text);
    // The size counts the terminator: "ab" becomes three UTF-16 units, six bytes.
    return Write(root, key, name, REG_SZ, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

bool WriteNumber(Root root, const std::string& key, const std::string& name, std::uint32_t number) {
    ClearLastError();
    const DWORD value = number;
    return Write(root, key, name, REG_DWORD, &value, sizeof value);
}

bool DeleteValue(Root root, const std::string& key, const std::string& name) {
    ClearLastError();
    RegistryKey opened;
    // The key is opened with full access to delete from it; a missing key fails as
    // OpenForAllAccess.
    if (!OpenForChange(RootKey(root), Wide(key), opened)) return false;
    // The layer has no failure of its own for a value that cannot be deleted.
    const LSTATUS status = ::RegDeleteValueW(opened.Get(), Wide(name).c_str());
    return status == ERROR_SUCCESS || Fail(Failure::Unknown, status);
}

bool DeleteKeyTree(Root root, const std::string& key) {
    ClearLastError();
    // A path naming the root itself would empty the whole root.
    if (key.find_first_not_of('\\') == std::string::npos) return Fail(Failure::DeleteKey, ERROR_INVALID_PARAMETER);
    // The predefined root handle is passed as the parent and never closed; DeleteTree closes only
    // keys it opened.
    return DeleteTree(RootKey(root), Wide(key));
}

bool EnumerateSubKeys(Root root, const std::string& key, std::vector<std::string>& names) {
    ClearLastError();
    names.clear();
    RegistryKey opened;
    std::vector<std::wstring> wideNames;
    // Names are converted only after the whole enumeration succeeds, so a failure leaves `names`
    // empty.
    if (!OpenForRead(root, key, opened) || !SubKeyNames(opened.Get(), wideNames)) return false;
    for (const std::wstring& name : wideNames) names.push_back(Narrow(name));
    return true;
}

bool EnumerateValues(Root root, const std::string& key, std::vector<ValueEntry>& values) {
    ClearLastError();
    values.clear();
    RegistryKey opened;
    DWORD longestSubKey = 0;
    DWORD longestValue = 0;
    if (!OpenForRead(root, key, opened) || !LongestNames(opened.Get(), longestSubKey, longestValue)) return false;
    // Only each value's name and type are asked for, with null data pointers, so the buffer needs
    // room for the longest value name and its terminator.
    std::wstring buffer(longestValue + 2, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(buffer.size());
        DWORD type = REG_NONE;
        const LSTATUS status =
            ::RegEnumValueW(opened.Get(), index, buffer.data(), &length, nullptr, &type, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) return true;
        if (status != ERROR_SUCCESS) {
            // Cleared so a caller never sees part of a listing after a failure.
            values.clear();
            return Fail(Failure::EnumValue, status);
        }
        values.push_back({Narrow(std::wstring_view(buffer.data(), length)), TypeOf(type)});
    }
}

}  // namespace support::registry
