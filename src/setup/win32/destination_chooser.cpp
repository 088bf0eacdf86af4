/*
 * Adapts the destination checks to the wizard's chooser interface: entering and checking each fill
 * a fresh page record against the real drives and return its visible fields, while choosing sets
 * the destination.
 */
#include "setup/win32/destination_chooser.h"

#include "setup/destination.h"

namespace setup::win32 {
namespace {

wizard::DestinationView ViewOf(const DestinationPage& page) {
    return {page.pathField, page.infoLine1, page.infoLine2, page.messageLine, page.ok};
}

}  // namespace

wizard::DestinationView PageDestinationChooser::enter() {
    DestinationPage page;
    EnterDestinationPage(page, drives_);
    return ViewOf(page);
}

wizard::DestinationView PageDestinationChooser::check(const std::string& path) {
    DestinationPage page;
    page.pathField = path;
    ValidateDestination(page, path, drives_);
    return ViewOf(page);
}

void PageDestinationChooser::choose(const std::string& path) { SetDestination(path); }

}  // namespace setup::win32
