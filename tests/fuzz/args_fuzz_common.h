// What the argument fuzzers share: templates beside the program's own and
// sinks for the parser's texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "run_state/args_parser.h"
#include "setup/arguments.h"

namespace args_fuzz {

// Every modifier in use, for the paths the program's template never takes.
constexpr const char* kListTemplate = "NAME=N/K,DRY/S,FLIP/T,COUNT/N,CODE/B,BODY/K/B,POS,MUST/A/R,FILES/M";
constexpr const char* kFinalTemplate = "OVER/N/K,OREV/N/K,FILE/K,CODE/B,REST/F";

// Takes the texts of a parse that may speak; they must stay bounded by the line.
class BoundedSink final : public run_state::ArgsMessageSink {
public:
    explicit BoundedSink(std::size_t limit) : limit_(limit) {}
    void errorText(std::string_view text) override { take(text); }
    void outputText(std::string_view text) override { take(text); }

private:
    void take(std::string_view text) {
        total_ += text.size();
        if (total_ > limit_) __builtin_trap();
    }
    std::size_t limit_;
    std::size_t total_ = 0;
};

// A quiet parse must not speak at all.
class SilentSink final : public run_state::ArgsMessageSink {
public:
    void errorText(std::string_view) override { __builtin_trap(); }
    void outputText(std::string_view) override { __builtin_trap(); }
};

}  // namespace args_fuzz
