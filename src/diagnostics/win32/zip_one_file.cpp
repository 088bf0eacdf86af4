/*
 * Writes a zip archive with one entry. WriteArchive creates the archive file, and a ZipWriter
 * writes into it through FileSink. CopyInto streams the source into the entry in blocks of 4096
 * bytes. The writer is always closed, even after a failed copy, and zipOneFile deletes the archive
 * whenever any step failed. Every error line goes through MailError.
 */
#include "diagnostics/win32/zip_one_file.h"

#include <array>

#include "diagnostics/mail_log.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/last_error.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"
#include "support/zip_writer.h"

namespace diagnostics::win32 {
namespace {

using support::win32::FileHandle;

constexpr DWORD kBlockSize = 4096;

class FileSink final : public support::ZipSink {
public:
    explicit FileSink(HANDLE file) : file_(file) {}
    // A write counts only when WriteFile succeeds and reports every byte written.
    bool Write(const void* data, std::size_t size) override {
        DWORD written = 0;
        return ::WriteFile(file_, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
    }

private:
    HANDLE file_;
};

support::ZipTime LocalTimeNow() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// Stores the system's last error before reading its text, so it must be called right after the
// call that failed.
const char* SystemErrorText() {
    support::SetLastErrorFromSystemNow();
    return support::LastErrorText();
}

// Copies the source into the open entry; false after its error line.
bool CopyInto(support::ZipWriter& zip, const std::string& source, const std::string& entryName) {
    // Shares read and write, so the source can be read while other handles still have it open for
    // writing.
    FileHandle in(::CreateFileW(support::win32::Wide(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!in) {
        MailError("Error in opening %s for reading: %s\n", source, SystemErrorText());
        return false;
    }
    std::array<char, kBlockSize> block;
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(in.Get(), block.data(), kBlockSize, &got, nullptr)) {
            MailError("EOF: %s\n", SystemErrorText());
            return false;
        }
        // A successful read of zero bytes means end of file, so an empty source gives an empty
        // entry.
        if (got == 0) return true;
        if (!zip.Write(block.data(), got)) {
            MailError("Error in writing %s in the zip: %s\n", entryName, zip.Error());
            return false;
        }
    }
}

// Everything but the removal of a partial archive, which the caller does.
bool WriteArchive(const std::string& source, const std::string& archive) {
    // CREATE_ALWAYS replaces any existing archive, and no other handle may share it while it is
    // written.
    FileHandle out(::CreateFileW(support::win32::Wide(archive).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) {
        MailError("Open for writting %#s: %s\n", archive, SystemErrorText());
        return false;
    }
    FileSink sink(out.Get());
    support::ZipWriter zip(sink);
    const std::string entryName(support::path::FilePart(source));
    bool ok = zip.OpenEntry(entryName, LocalTimeNow());
    if (!ok) {
        MailError("Error in opening %s in zip: %s\n\n", entryName, zip.Error());
    } else {
        ok = CopyInto(zip, source, entryName);
    }
    // Runs whether or not the entry opened and the copy succeeded; a close error fails the whole
    // archive even when the copy went well.
    if (!zip.Close()) {
        MailError("Error in closing %s: %s\n", archive, zip.Error());
        return false;
    }
    return ok;
}

}  // namespace

bool zipOneFile(const std::string& source, const std::string& archive) {
    MailProgress("Zip %#s -> %#s\n", source, archive);
    // By now WriteArchive's file handles are closed, so DeleteFileW can remove a partial archive.
    if (WriteArchive(source, archive)) return true;
    // A partial archive is never attached as if it were whole.
    ::DeleteFileW(support::win32::Wide(archive).c_str());
    return false;
}

}  // namespace diagnostics::win32
