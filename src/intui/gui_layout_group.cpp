/*
 * Holds the shared item pool, created on first use and sized for one child item.
 */
#include "intui/gui_layout_group.h"

namespace vazoz_aro {

IDC_MemPool& ChildItemPool() {
    static IDC_MemPool pool(sizeof(intui_layouter::IDC_ChildItem));
    return pool;
}

}  // namespace vazoz_aro
