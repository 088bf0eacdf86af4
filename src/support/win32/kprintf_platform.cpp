/*
 * Gives the kprintf channel its Windows side: numbers and texts from the current user's registry,
 * log files opened for this process alone and appended to, the standard error handle and the
 * debugger output. QueryUserValue grows its buffer until the whole value fits, and WriteAll loops
 * until every byte is taken. InstallKprintfPlatform hands the channel a static platform object and
 * registers a flush that runs at exit.
 */
#include "support/win32/kprintf_platform.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/win32/handles.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace support::win32 {
namespace {

// Writes everything, in pieces when the system takes less at once.
void WriteAll(HANDLE handle, std::string_view bytes) {
    // Pieces are at most 1 MiB, so 3 MiB plus 5 bytes takes at least four calls; a failed call or
    // one that writes nothing drops the rest without a report.
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) return;
        bytes.remove_prefix(written);
    }
}

class WindowsKprintfFile final : public KprintfFile {
public:
    explicit WindowsKprintfFile(FileHandle file) : file_(std::move(file)) {}
    void write(std::string_view bytes) override { WriteAll(file_.Get(), bytes); }

private:
    FileHandle file_;
};

// The value's type and bytes; false when the key or the value is missing.
bool QueryUserValue(std::string_view key, std::string_view name, DWORD& type, std::vector<BYTE>& data) {
    RegistryKey opened;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Wide(key).c_str(), 0, KEY_READ, opened.Receive()) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring wideName = Wide(name);
    // Starting at ERROR_MORE_DATA forces the first query; while the buffer is too small Windows
    // puts the needed size in `size`, and the buffer grows to it before the retry.
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        DWORD size = static_cast<DWORD>(data.size());
        status = ::RegQueryValueExW(opened.Get(), wideName.c_str(), nullptr, &type, data.data(), &size);
        data.resize(size);
    }
    return status == ERROR_SUCCESS;
}

}  // namespace

bool WindowsKprintfPlatform::readUserNumber(std::string_view key, std::string_view name, std::uint32_t& value) {
    DWORD type = REG_NONE;
    // Four bytes fit a REG_DWORD in one query; any other type or length returns false and leaves
    // `value` untouched.
    std::vector<BYTE> data(sizeof(DWORD));
    if (!QueryUserValue(key, name, type, data) || type != REG_DWORD || data.size() != sizeof(DWORD)) return false;
    DWORD number = 0;
    std::copy_n(data.data(), sizeof number, reinterpret_cast<BYTE*>(&number));
    value = number;
    return true;
}

bool WindowsKprintfPlatform::readUserText(std::string_view key, std::string_view name, std::string& text) {
    DWORD type = REG_NONE;
    std::vector<BYTE> data(256);
    if (!QueryUserValue(key, name, type, data) || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // An odd trailing byte is dropped and the text stops at the first terminator: L"ab" with three
    // NULs is ten bytes, five characters, cut to "ab".
    std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
    std::copy_n(data.data(), wide.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(wide.data()));
    wide.resize(wide.find(L'\0') == std::wstring::npos ? wide.size() : wide.find(L'\0'));
    text = Narrow(wide);
    return true;
}

std::unique_ptr<KprintfFile> WindowsKprintfPlatform::openFile(const std::string& path) {
    // Share mode 0 keeps other opens out while this handle lives; OPEN_ALWAYS creates a missing
    // file and keeps an existing file's contents.
    FileHandle file(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file) return nullptr;
    ::SetFilePointer(file.Get(), 0, nullptr, FILE_END);
    return std::make_unique<WindowsKprintfFile>(std::move(file));
}

void WindowsKprintfPlatform::writeStandardError(std::string_view bytes) {
    // A GUI program usually has none; then the text goes nowhere.
    const HANDLE standardError = ::GetStdHandle(STD_ERROR_HANDLE);
    if (standardError != nullptr && standardError != INVALID_HANDLE_VALUE) WriteAll(standardError, bytes);
}

void WindowsKprintfPlatform::writeDebugOutput(std::string_view text) { ::OutputDebugStringW(Wide(text).c_str()); }

void InstallKprintfPlatform() {
    // The static is built before atexit is called, so the flush runs before its destructor, while
    // the platform still works.
    static WindowsKprintfPlatform platform;
    SetKprintfPlatform(&platform);
    std::atexit([] { KprintfFlush(); });
}

}  // namespace support::win32
