// Registry operations of the support library. Key paths are UTF-8 texts
// with "\" between the parts; an empty value name means the key's default
// value. The program is 32-bit and asks for no other registry view, so it
// sees the 32-bit view as it does on customers' machines; keys of the other
// view are named explicitly ("Wow6432Node") by those who need them.
//
// Every operation clears the registry's last error on entry and returns
// false on failure, leaving the failure in LastError() and the Windows
// error number as the support library's last error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support::registry {

// Numbered as the product script and the host tables number their roots.
enum class Root : std::uint32_t {
    Classes = 0,  // HKEY_CLASSES_ROOT
    User = 1,     // HKEY_CURRENT_USER
    Machine = 2,  // HKEY_LOCAL_MACHINE
    Users = 3,    // HKEY_USERS
};

const char* RootName(Root root);
std::optional<Root> RootFromNumber(std::uint32_t number);

// Which call failed; the numbers and texts are the registry layer's own.
enum class Failure : std::int32_t {
    None = 0,
    Unknown = 1,
    NoMemory = 2,
    OpenForRead = 3,
    OpenForAllAccess = 4,
    CreateKey = 5,
    QueryValue = 6,
    SetValue = 7,
    EnumKey = 8,
    EnumValue = 9,
    QueryInfo = 10,
    DeleteKey = 11,
};

// "RegOpenKeyEx(,KEY_READ,) fails" ...; "unknown" for numbers without a text.
const char* FailureText(Failure failure);

struct Error {
    Failure failure = Failure::None;
    std::uint32_t systemNumber = 0;
    std::string text;  // "<failure text> win32-error=<system number>"
};

const Error& LastError();

enum class ValueType {
    String,        // REG_SZ
    ExpandString,  // REG_EXPAND_SZ
    Number,        // REG_DWORD
    Binary,        // REG_BINARY
    Other,         // every other kind (multi-strings, 64-bit numbers ...)
};

const char* ValueTypeName(ValueType type);

struct ValueEntry {
    std::string name;
    ValueType type = ValueType::Other;

    bool operator==(const ValueEntry&) const = default;
};

// True when the key can be opened for reading.
bool KeyExists(Root root, const std::string& key);
bool ValueExists(Root root, const std::string& key, const std::string& name);

// Creates the key and every missing parent, with full access; an existing
// key is success.
bool CreateKey(Root root, const std::string& key);

// Reads a REG_SZ or REG_EXPAND_SZ value (the latter unexpanded). On
// failure, and for a value of another type, `text` is left empty.
bool ReadString(Root root, const std::string& key, const std::string& name, std::string& text);
// Reads a REG_DWORD value; a value of another type fails.
bool ReadNumber(Root root, const std::string& key, const std::string& name, std::uint32_t& number);

// Both create the key when it is missing.
bool WriteString(Root root, const std::string& key, const std::string& name, const std::string& text);
bool WriteNumber(Root root, const std::string& key, const std::string& name, std::uint32_t number);

bool DeleteValue(Root root, const std::string& key, const std::string& name);
// Deletes the key with all its values and every key below it, depth-first.
bool DeleteKeyTree(Root root, const std::string& key);

// Names in registry order.
bool EnumerateSubKeys(Root root, const std::string& key, std::vector<std::string>& names);
bool EnumerateValues(Root root, const std::string& key, std::vector<ValueEntry>& values);

}  // namespace support::registry
