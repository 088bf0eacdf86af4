/*
 * Presents the run's host table to the wizard through an index-based interface. Out-of-range
 * indexes give empty texts or false, and setSelected ignores them. The list holds only references
 * to the environment and the table, so choices made through it change the shared table that
 * createHostJobs and removeHostJobs then read.
 */
#include "hosts/host_plugin_list.h"

#include "hosts/host_jobs.h"
#include "hosts/host_scan.h"
#include "run_state/variables.h"

namespace hosts {
namespace {

class RunHostPluginList final : public HostPluginList {
public:
    explicit RunHostPluginList(HostEnvironment& env) : env_(env), table_(RunHostTable()) {}

    // Only CreateHostPluginList makes this object, with new; HostPluginListPtr's deleter calls
    // release.
    void release() override { delete this; }
    int count() const override { return static_cast<int>(table_.count()); }
    std::string label(int index) const override { return valid(index) ? table_.at(index).label : std::string(); }
    std::string destinationDir(int index) const override {
        if (!valid(index)) return {};
        const std::string& destination = table_.at(index).destination;
        // "C:\Host\Plug-ins\x.prm" gives "C:\Host\Plug-ins". DirectShow entries have no
        // destination, so they give empty.
        const std::size_t cut = destination.find_last_of("\\/");
        return cut == std::string::npos ? std::string() : destination.substr(0, cut);
    }
    bool isOffered(int index) const override { return valid(index) && table_.at(index).offered; }
    bool isSelected(int index) const override { return valid(index) && table_.at(index).selected; }
    void setSelected(int index, bool selected) override {
        if (valid(index)) table_.at(index).selected = selected;
    }
    void removeHostJobs() override { hosts::removeHostJobs(table_); }
    void createHostJobs() override { hosts::createHostJobs(env_, table_); }

private:
    bool valid(int index) const { return index >= 0 && static_cast<std::size_t>(index) < table_.count(); }

    HostEnvironment& env_;
    HostTable& table_;
};

}  // namespace

HostPluginListPtr CreateHostPluginList(HostEnvironment& env, const HostSwitches& switches) {
    // The scan does nothing once the table holds entries, so a later list shows the first scan's
    // entries with the choices made on them since.
    RunHostScan(env, RunHostTable(), switches, run_state::ExpandVariable(run_state::kVarSrcAppPath));
    return HostPluginListPtr(new RunHostPluginList(env));
}

}  // namespace hosts
