// Gathers the machine facts of the protocol's system information block.
#pragma once

#include "setup/system_info.h"

namespace setup::win32 {

SystemFacts GatherSystemFacts();

}  // namespace setup::win32
