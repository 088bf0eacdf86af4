// The uninstall's replay of the journal: one job per recorded kind, then
// the removal of the product key and of the uninstall entry.
#pragma once

namespace uninstall {

void ReplayJournal();

}  // namespace uninstall
