// The argument list that a "{^}" or "{!}" key asks for: after a successful
// parse, one line for each item that has a value.
#pragma once

#include <span>
#include <string>

#include "run_state/args_parser.h"
#include "run_state/args_template.h"

namespace run_state {

// `slots` holds one slot per item, indexed by the item's slot number.
std::string ArgumentListText(std::span<const ArgItem> items, std::span<const ArgSlot> slots, bool rawLine);

}  // namespace run_state
