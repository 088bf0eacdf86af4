/*
 * Finds the Windows system folder and loads libraries by full path from it; when no folder can be
 * found, nothing is loaded.
 */
#include "support/win32/system_library.h"

#include "support/path_text.h"
#include "support/win32/wide.h"

namespace support::win32 {

std::string SystemDirectory() {
    std::wstring buffer(MAX_PATH, L'\0');
    UINT length = ::GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
    // Needing 300 characters, the first call returns 301, the size with terminator; after the
    // resize the second returns 300.
    if (length >= buffer.size()) {  // too small: the answer is the size needed
        buffer.resize(length);
        length = ::GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
    }
    if (length == 0 || length >= buffer.size()) return {};
    buffer.resize(length);
    return Narrow(buffer);
}

ModuleHandle LoadSystemLibrary(std::string_view fileName) {
    const std::string folder = SystemDirectory();
    if (folder.empty()) return {};
    return ModuleHandle(::LoadLibraryW(Wide(path::Join(folder, fileName)).c_str()));
}

}  // namespace support::win32
