// The product main procedure: owns the run between start-up and stop.
#pragma once

#include <string_view>

namespace setup {

void ProductMain(std::string_view processCommandLine);

}  // namespace setup
