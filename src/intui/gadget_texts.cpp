/*
 * Builds gadget texts: line ends for edit controls and progress bar captions.
 */
#include "intui/gadget_texts.h"

#include <cmath>

namespace vazoz_aro {

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\n" at the very start gets a "\r" too, and an existing "\r\n" is copied unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string ProgressText(double value, std::string_view label, bool showPercent, bool showLabel) {
    if (!showPercent) return showLabel ? std::string(label) : std::string();
    // A NaN value shows as 0 %.
    const double clamped = std::isnan(value) ? 0.0 : std::fmin(1.0, std::fmax(0.0, value));
    const int percent = static_cast<int>(clamped * 100.0 + 0.5);
    const std::string number = std::to_string(percent) + " %";
    return label.empty() ? number : std::string(label) + ' ' + number;
}

}  // namespace vazoz_aro
