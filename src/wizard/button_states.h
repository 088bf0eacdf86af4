// The states of the frame's three buttons when a page is entered, and their
// labels as text ids of the variable table.
#pragma once

#include "wizard/navigation.h"

namespace wizard {

inline constexpr int kTextBack = 133;
inline constexpr int kTextNext = 132;
inline constexpr int kTextCancel = 111;

struct ButtonState {
    bool enabled = true;
    bool shown = false;
    int labelText = 0;

    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

struct ButtonBarState {
    ButtonState back{true, false, kTextBack};
    ButtonState next{true, false, kTextNext};
    ButtonState cancel{true, false, kTextCancel};

    friend bool operator==(const ButtonBarState&, const ButtonBarState&) = default;
};

// The page kinds as far as the buttons tell them apart.
enum class ButtonLayout { TextPage, Agreement, Choice, ReadyWithJobs, ReadyWithoutJobs, ErrorPage };
const char* ButtonLayoutName(ButtonLayout layout);

// Every page starts from all three enabled, hidden and with their own
// labels; `labelText` is the page's label (0: none).
ButtonBarState ButtonsOnShow(ButtonLayout layout, PageOverrides overrides, int labelText);

}  // namespace wizard
