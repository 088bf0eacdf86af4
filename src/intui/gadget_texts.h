// Texts that gadgets show, made from their data.
#pragma once

#include <string>
#include <string_view>

namespace vazoz_aro {

// Line ends as a multi-line edit control needs them: every "\n" that is not
// already after a "\r" becomes "\r\n" (Windows shows a bare "\n" as nothing).
std::string WithCrLf(std::string_view text);

// A progress bar's text. With the percentage: the label, when there is one,
// and the percentage ("Copying 37 %", "37 %"); else the label when its flag
// is set. The value is clamped to 0..1 and rounded half up (0.375 is 38 %).
std::string ProgressText(double value, std::string_view label, bool showPercent, bool showLabel);

}  // namespace vazoz_aro
