/*
 * Wraps a platform image list created through the lazily loaded common controls; every call is
 * skipped when the library or list is missing.
 */
#include "intui/win32/image_list.h"

#include "intui/win32/common_controls.h"

namespace intui::win32 {

ImageList::ImageList() : library_(LoadCommonControls()) {
    if (library_ != nullptr) {
        list_ = library_->imageListCreate(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, kInitialCount, kGrowBy);
    }
}

ImageList::~ImageList() {
    if (list_ != nullptr) library_->imageListDestroy(list_);
}

int ImageList::AddIcon(HICON icon) {
    // Index -1 makes ReplaceIcon append the icon.
    return list_ != nullptr && icon != nullptr ? library_->imageListReplaceIcon(list_, -1, icon) : -1;
}

int ImageList::Count() const { return list_ != nullptr ? library_->imageListGetImageCount(list_) : 0; }

}  // namespace intui::win32
