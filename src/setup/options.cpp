/*
 * Holds the run-wide options record; reset restores every default.
 */
#include "setup/options.h"

namespace setup {
namespace {
RunOptions gOptions;
}

RunOptions& Options() { return gOptions; }
void ResetOptions() { gOptions = RunOptions(); }

}  // namespace setup
