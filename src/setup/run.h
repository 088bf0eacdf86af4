// The frame of one run: start-up writes the protocol's header and system
// block, the product main procedure runs, and the stop writes the closing
// lines and copies the protocol beside the user's application data.
#pragma once

#include <cstdint>
#include <string>

#include "run_state/protocol.h"
#include "setup/system_info.h"

namespace setup {

constexpr const char* kProtocolFileName = "nivelmark-protocol.txt";
constexpr const char* kVersionLine = "$VER: test 82.42.244 (08.08.2016)";

struct RunFacts {
    std::uint32_t tickCount = 0;  // milliseconds since the system started
    bool commandLineKnown = false;
    std::string commandLine;
    SystemFacts system;
};

// The run identifier: hundredths of a second since the system started.
std::uint32_t RunIdentifier();

void RunStart(run_state::ProtocolEnvironment& environment, const RunFacts& facts);
void RunStop();
// After a crash: the run ends with the crash code, its protocol copied
// beside the user's application data.
void RunAbort();
void PrepareProtocolCopy();

}  // namespace setup
