// The web addresses the wizard opens (homepage, update and download
// address). They may come from an "ops.txt" beside the setup, and the setup
// runs with administrator rights: only http:// and https:// addresses are
// handed to the browser, never a program or a file.
#pragma once

#include <string_view>

namespace wizard {

bool IsWebAddress(std::string_view address);

// Writes the protocol line of the address; true when it may be opened,
// otherwise a second line says why it is not.
bool LogOpenHttp(std::string_view address);

}  // namespace wizard
