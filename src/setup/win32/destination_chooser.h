// The destination page's view of the destination checks on the real drives.
#pragma once

#include "setup/win32/destination_machine.h"
#include "wizard/destination_chooser.h"

namespace setup::win32 {

class PageDestinationChooser final : public wizard::DestinationChooser {
public:
    wizard::DestinationView enter() override;
    wizard::DestinationView check(const std::string& path) override;
    void choose(const std::string& path) override;

private:
    WindowsDestinationMachine drives_;
};

}  // namespace setup::win32
