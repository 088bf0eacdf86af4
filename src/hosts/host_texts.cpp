/*
 * Looks host texts up by id in the run's variable table.
 */
#include "hosts/host_texts.h"

#include "run_state/variables.h"

namespace hosts {

std::string HostText(int id) { return run_state::GetVariableText(id); }

}  // namespace hosts
