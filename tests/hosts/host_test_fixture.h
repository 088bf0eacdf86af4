// The common frame of the host tests: a protocol in a scratch folder, the
// variables the hosts read (the English texts, the package folder
// C:\pkg), an empty job list, and a machine of fakes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/fake_host_machine.h"
#include "hosts/fake_registry.h"
#include "hosts/host_entry.h"
#include "hosts/host_scan.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"
#include "support/format.h"

namespace hosts::testing {

inline constexpr char kPackage[] = "C:\\pkg";

class HostTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        env_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*env_, "protocol.txt");
        run_state::CreateVariableTable();
        run_state::SetVariableText(run_state::kVarSrcAppPath, kPackage);
        run_state::SetVariableText(run_state::kVarProductVersion, "4.0");
        const std::pair<int, const char*> texts[] = {
            {188, "Plug-in for Premiere %s"},
            {189, "Copy Premiere plug-in %k1 to"},
            {191, "Prepare registry for the Premiere plug-in"},
            {196, "Plug-in for %s"},
            {197, "Canopus plug-in %k1 Copy to"},
            {198, "Create directory in Rex"},
            {199, "Prepare registry for the Rex plug-in"},
            {203, "log on as DirectX Media component.\n(Sony Vegas)"},
            {205, "Plugin for Pinnacle Edition %s"},
            {206, "Pinnacle-Edition plug-in %k1 Copy to"},
            {208, "Pinnacle-Studio plug-in %k1 Copy to"},
            {209, "Plug-in for Edius %s"},
            {210, "Copy Edius plug-in %k1 to"},
        };
        for (const auto& [id, text] : texts) run_state::SetVariableText(id, text);
        jobs::ClearJobs();
    }
    void TearDown() override {
        jobs::ClearJobs();
        run_state::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }

    // Puts every plug-in file of the host table into the package.
    void FillPackage() {
        for (int i = 0; i < kPluginFileCount; ++i) {
            const std::string path =
                support::Format("%s\\%s", kPackage, PluginFileData(static_cast<PluginFile>(i)).relativePath);
            if (static_cast<PluginFile>(i) == PluginFile::SonyBundle) {
                machine_.AddFolder(path);
            } else {
                machine_.AddFile(path);
            }
        }
    }

    void Scan(const HostSwitches& switches) { RunHostScan(environment_, table_, switches, kPackage); }

    // Every entry as "kind | label | source | destination | host folder".
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const HostEntry& e : table_.entries()) {
            out.push_back(support::Format("%s | %s | %s | %s | %s", HostKindName(e.kind), e.label, e.source,
                                          e.destination, e.hostDirectory));
        }
        return out;
    }
    // Every job in list order (highest priority first) as "key: description".
    static std::vector<std::string> Jobs() {
        std::vector<std::string> out;
        for (int i = 0; i < jobs::JobCount(); ++i) out.push_back(jobs::JobKeyAt(i) + ": " + jobs::JobAt(i)->Describe());
        return out;
    }
    // The protocol from the first line that holds `from` on.
    std::string Protocol(const std::string& from) const {
        const std::string text = env_->protocolText("protocol.txt");
        const std::size_t begin = text.find(from);
        return begin == std::string::npos ? text : text.substr(begin);
    }

    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> env_;
    FakeRegistry registry_;
    FakeHostMachine machine_;
    DescribingJobMaker maker_;
    HostEnvironment environment_{registry_, machine_, maker_};
    HostTable table_;
};

}  // namespace hosts::testing
