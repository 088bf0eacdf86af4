// The host list as the wizard and the run use it: the entries of the host
// table with their labels, folders and choices, and the jobs of the choice.
#pragma once

#include <memory>
#include <string>

#include "hosts/host_entry.h"
#include "hosts/host_environment.h"
#include "hosts/plugin_files.h"

namespace hosts {

class HostPluginList {
public:
    virtual ~HostPluginList() = default;
    // Destroys the object.
    virtual void release() = 0;
    virtual int count() const = 0;
    virtual std::string label(int index) const = 0;
    // The destination without its file name; empty without a separator.
    virtual std::string destinationDir(int index) const = 0;
    virtual bool isOffered(int index) const = 0;
    virtual bool isSelected(int index) const = 0;
    virtual void setSelected(int index, bool selected) = 0;
    virtual void removeHostJobs() = 0;
    virtual void createHostJobs() = 0;
};

struct ReleaseHostPluginList {
    void operator()(HostPluginList* list) const { list->release(); }
};
using HostPluginListPtr = std::unique_ptr<HostPluginList, ReleaseHostPluginList>;

// Checks the plug-in files of the switched-on families in the source
// folder (%k18) and scans for hosts, unless the run's table already holds
// entries. The environment must outlive the list.
HostPluginListPtr CreateHostPluginList(HostEnvironment& env, const HostSwitches& switches);

}  // namespace hosts
