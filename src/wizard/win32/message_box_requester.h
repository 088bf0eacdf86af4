// The requesters as Windows message boxes.
#pragma once

#include "wizard/requesters.h"

namespace wizard::win32 {

class MessageBoxRequester final : public RequesterBackend {
public:
    RequesterAnswer Show(const RequesterRequest& request) override;
};

}  // namespace wizard::win32
