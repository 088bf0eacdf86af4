// The frame's 32 × 32 icons in a platform image list (4 to start with,
// growing by 8).
#pragma once

#include "support/win32/windows_api.h"

#include <commctrl.h>

namespace intui::win32 {

struct CommonControls;

class ImageList {
public:
    static constexpr int kIconSize = 32;
    static constexpr int kInitialCount = 4;
    static constexpr int kGrowBy = 8;

    ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList();

    // The icon's index, or -1 when it could not be added.
    int AddIcon(HICON icon);
    int Count() const;
    HIMAGELIST Handle() const { return list_; }

private:
    const CommonControls* library_;
    HIMAGELIST list_ = nullptr;
};

}  // namespace intui::win32
