# Shared by the end-to-end scripts: a fresh Wine prefix per test and helpers
# to run the setup in it. Sourced with the test's name as $NM_TEST.
set -eu
NM_EXE=$1
NM_WORK=$2/$NM_TEST
NM_SOURCE=$3
export WINEPREFIX="$NM_WORK/prefix"
rm -rf "$NM_WORK"
mkdir -p "$NM_WORK"
. "$NM_SOURCE/tools/wine-env.sh"
nm_wine_prefix

NM_DRIVE_C="$WINEPREFIX/drive_c"
NM_TEMP_WIN=$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')
NM_TEMP=$(winepath -u "$NM_TEMP_WIN" 2>/dev/null)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the setup from a folder (given in Unix form) with the arguments given;
# waits for every process of the prefix to end.
run_setup() {
    dir=$1
    shift
    (cd "$dir" && wine "$NM_EXE" "$@")
    status=$?
    wineserver -w
    return $status
}

# The protocol the last run wrote in the temporary folder or the given folder.
protocol_in() {
    echo "$1/nivelmark-protocol.txt"
}

expect_line() {
    file=$1
    pattern=$2
    grep -q -- "$pattern" "$file" || fail "no line matching '$pattern' in $file"
}
