// Packs one file into a new zip archive, for the support mail's attachment.
#pragma once

#include <string>

namespace diagnostics::win32 {

// The entry is named like the source's file name and dated now (local
// time). Every failure writes its line to the mail's error hook and removes
// the partial archive; true only when the whole file went into an archive
// that was closed without error.
bool zipOneFile(const std::string& source, const std::string& archive);

}  // namespace diagnostics::win32
