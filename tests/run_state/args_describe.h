// Test helpers for the argument parser: a sink that keeps the texts and a
// compact description of a parse result.
#pragma once

#include <string>
#include <string_view>

#include "run_state/args_parser.h"

namespace run_state::testing {

class RecordingArgsSink final : public ArgsMessageSink {
public:
    void errorText(std::string_view text) override { errors.append(text); }
    void outputText(std::string_view text) override { output.append(text); }

    std::string errors;
    std::string output;
};

// "FAIL" for a failed parse; otherwise the slots that are given or hold
// anything, by index: "0+[text]" (text), "1+#12" (number), "2+{a}{b}"
// (list), "3+" (given, empty); "-" instead of "+" marks a slot that holds
// something but is not given.
inline std::string DescribeArgs(const ArgsParse* parse) {
    if (parse == nullptr) return "FAIL";
    std::string out;
    for (std::size_t i = 0; i < parse->slotCount(); ++i) {
        const ArgSlot& slot = parse->slot(i);
        if (!slot.given && slot.number == 0 && slot.text.empty() && slot.list.empty()) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(i) + (slot.given ? "+" : "-");
        if (slot.number != 0) out += "#" + std::to_string(slot.number);
        if (!slot.text.empty()) out += "[" + slot.text + "]";
        for (const std::string& entry : slot.list) out += "{" + entry + "}";
    }
    return out;
}

}  // namespace run_state::testing
