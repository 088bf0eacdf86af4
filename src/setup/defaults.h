// The first layers of the variable table: the engine's built-in defaults
// and the values of this product.
#pragma once

#include <cstdint>

#include "setup/shell_folders.h"

namespace setup {

constexpr std::int32_t kDefaultAppSize = 314'572'800;  // 300 MiB

void SetBuiltInDefaults(const ShellFolders& folders);
void SetProductValues();

// The application data pattern of the second copy group.
constexpr const char* kApplicationDataPattern = "*.chm;*.genlag;*.avi;*.dat;*.nvpj;*.jpg;*.tif;*.xml;*.pfnt;*.bat";

}  // namespace setup
