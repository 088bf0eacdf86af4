#!/bin/bash
# The layering check passes on the real tree and fails, naming file and line,
# on a scratch tree whose includes point up, sideways or nowhere.
set -eu
checker=$1
src=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

python3 "$checker" "$src" || fail "the source tree breaks its layers"

mkdir -p "$scratch/src/support" "$scratch/src/jobs/win32" "$scratch/src/hosts" "$scratch/src/gadgets"
printf '#include "support/format.h"\n' > "$scratch/src/support/format.h"
printf '#pragma once\n\n#include "support/format.h"\n#include "jobs/job.h"\n' > "$scratch/src/jobs/job.h"
printf '#include "jobs/job.h"\n#include "setup/run.h"\n' > "$scratch/src/jobs/win32/copy.cpp"
printf '#include "diagnostics/report.h"\n#include "loose.h"\n#include "gadgets/x.h"\n' > "$scratch/src/hosts/host.cpp"
printf '#include "support/format.h"\n' > "$scratch/src/gadgets/x.h"

if out=$(python3 "$checker" "$scratch/src"); then
    fail "wrong includes passed: $out"
fi
expect() {
    grep -qxF -- "$1" <<<"$out" || fail "missing line: $1
got:
$out"
}
expect "$scratch/src/jobs/win32/copy.cpp:2: 'jobs' includes \"setup/run.h\" of a higher layer ('setup')"
expect "$scratch/src/hosts/host.cpp:1: 'hosts' includes \"diagnostics/report.h\" of a peer ('diagnostics')"
expect "$scratch/src/hosts/host.cpp:2: \"loose.h\" names no folder"
expect "$scratch/src/hosts/host.cpp:3: 'hosts' includes \"gadgets/x.h\" of folder 'gadgets', which has no layer"
expect "$scratch/src/gadgets/x.h:1: folder 'gadgets' has no layer"
expect "layers: 5 include(s) point the wrong way"
echo "layering check: passes the tree, catches every wrong include"
