// The system language id: the user's default language, unless the maker's
// registry key names another one (support uses it to reproduce a customer's
// language on any machine).
#pragma once

#include <cstdint>

namespace wizard::win32 {

std::uint32_t SystemLanguageId();

}  // namespace wizard::win32
