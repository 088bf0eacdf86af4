// The requesters as Windows message boxes.
#pragma once

#include "run_state/requesters.h"

namespace wizard::win32 {

class MessageBoxRequester final : public run_state::RequesterBackend {
public:
    run_state::RequesterAnswer Show(const run_state::RequesterRequest& request) override;
};

}  // namespace wizard::win32
