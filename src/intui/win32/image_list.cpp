#include "intui/win32/image_list.h"

namespace intui::win32 {

ImageList::ImageList()
    : list_(::ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, kInitialCount, kGrowBy)) {}

ImageList::~ImageList() {
    if (list_ != nullptr) ::ImageList_Destroy(list_);
}

int ImageList::AddIcon(HICON icon) { return list_ != nullptr && icon != nullptr ? ::ImageList_AddIcon(list_, icon) : -1; }

int ImageList::Count() const { return list_ != nullptr ? ::ImageList_GetImageCount(list_) : 0; }

}  // namespace intui::win32
