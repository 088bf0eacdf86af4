// Answers the requesters of a test from a script, and remembers what was
// asked, so that a test can check both.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "run_state/requesters.h"

namespace run_state::testing {

class ScriptedRequester final : public RequesterBackend {
public:
    ScriptedRequester() : previous_(SetRequesterBackend(this)) {}
    ~ScriptedRequester() override { SetRequesterBackend(previous_); }
    ScriptedRequester(const ScriptedRequester&) = delete;
    ScriptedRequester& operator=(const ScriptedRequester&) = delete;

    // Queues answers; an empty queue answers Cancel (as a closed box).
    void answer(RequesterAnswer a) { answers_.push_back(a); }

    RequesterAnswer Show(const RequesterRequest& request) override {
        asked.push_back(request);
        if (answers_.empty()) return RequesterAnswer::Cancel;
        const RequesterAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }

    std::vector<RequesterRequest> asked;

private:
    std::deque<RequesterAnswer> answers_;
    RequesterBackend* previous_;
};

}  // namespace run_state::testing
