// The page wizard: the frame, the current page and its button handler,
// the page factory, and the reaction to the frame's buttons.
#pragma once

#include <functional>
#include <memory>

#include "hosts/host_plugin_list.h"
#include "wizard/destination_chooser.h"
#include "wizard/navigation.h"
#include "wizard/page_plan.h"
#include "wizard/win32/wizard_frame.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

// What the run hands to the wizard.
struct WizardRun {
    int startPage = 1;
    hosts::HostPluginList* hostList = nullptr;  // none: no plug-in page
    DestinationChooser* destination = nullptr;  // none: no destination page
    PageSwitches switches;
};

class Wizard {
public:
    explicit Wizard(const WizardRun& run);

    // Builds the frame, shows the start page and runs the message loop
    // until the wizard ends.
    void Run();

    // Shows the page of the id; false when the factory builds nothing for it
    // (the current page then stays).
    bool ShowPage(int pageId);
    // The frame's button callback.
    void OnButton(int buttonId);
    void End();

    // For the pages.
    WizardFrame& Frame() { return frame_; }
    void InstallHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }
    void NavigateByDefault(int command);
    void NavigateByOverrides(int command, PageOverrides overrides);

private:
    std::unique_ptr<WizardPage> BuildPage(int pageId);
    int Mode() const;
    void Follow(NavigationResult result);
    ShowPageFunction Shower();

    WizardRun run_;
    // Declared before the pages: they leave it before it goes.
    WizardFrame frame_;
    int currentPage_ = 0;
    std::unique_ptr<WizardPage> page_;
    // The page that was replaced last: destroyed at the next change, never
    // while its own button handler still runs.
    std::unique_ptr<WizardPage> replaced_;
    std::function<void(int)> handler_;
};

}  // namespace wizard::win32
