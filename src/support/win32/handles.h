// Owners for the Windows handle kinds the support layer opens. Each owner
// closes its handle in its destructor, so an early return cannot leak one.
#pragma once

#include <utility>

#include "support/win32/windows_api.h"

namespace support::win32 {

// Traits name the handle type, the value that means "no handle" and how to
// close one.
template <typename Traits>
class ScopedHandle {
public:
    using Handle = typename Traits::Handle;

    ScopedHandle() = default;
    explicit ScopedHandle(Handle handle) : handle_(handle) {}
    ~ScopedHandle() { Close(); }

    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.Release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.Release();
        }
        return *this;
    }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Invalid(); }

    // For functions that return the handle through an out parameter
    // (RegOpenKeyExW); whatever was held before is closed first.
    Handle* Receive() {
        Close();
        return &handle_;
    }

    Handle Release() { return std::exchange(handle_, Traits::Invalid()); }

    void Close() {
        if (handle_ != Traits::Invalid()) Traits::Close(Release());
    }

private:
    Handle handle_ = Traits::Invalid();
};

struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle key) { ::RegCloseKey(key); }
};

struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle file) { ::CloseHandle(file); }
};

struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle find) { ::FindClose(find); }
};

struct ModuleHandleTraits {
    using Handle = HMODULE;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle module) { ::FreeLibrary(module); }
};

// Never holds a predefined root key (HKEY_LOCAL_MACHINE ...): only keys
// that were opened or created.
using RegistryKey = ScopedHandle<RegistryKeyTraits>;
using FileHandle = ScopedHandle<FileHandleTraits>;
using FindHandle = ScopedHandle<FindHandleTraits>;
using ModuleHandle = ScopedHandle<ModuleHandleTraits>;

}  // namespace support::win32
