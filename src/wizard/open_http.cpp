#include "wizard/open_http.h"

#include "run_state/protocol.h"
#include "support/path_text.h"

namespace wizard {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size check comes first so substr never gets a prefix longer than the text.
    return text.size() >= prefix.size() && support::path::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    // A scheme alone is no address.
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    }
    return false;
}

bool LogOpenHttp(std::string_view address) {
    // The address is logged before the check, so rejected addresses also appear in the protocol.
    run_state::LogPlain(nullptr, "OpenHttp: %#S\n", address);
    if (IsWebAddress(address)) return true;
    run_state::LogError("", "OpenHttp: %#S not opened: only http:// and https:// addresses are opened\n", address);
    return false;
}

}  // namespace wizard
