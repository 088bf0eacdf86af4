# The built executable is what the README says: a 32-bit Windows GUI
# program (PE32, subsystem "Windows GUI") that imports only DLLs of Windows
# itself, is relocatable (ASLR) and marks its data not executable (DEP),
# and carries a manifest (administrator rights, Common Controls 6, DPI
# awareness) and a version resource. No Wine prefix is needed.
set -eEu
shopt -s inherit_errexit
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: \"$BASH_COMMAND\" ended with $?" >&2' ERR
exe=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$(i686-w64-mingw32-objdump -p "$exe")
expect_header() {
    echo "$headers" | grep -q -E -- "$1" || fail "$exe: no header line matching '$1'"
}
expect_header 'file format pei-i386$'
expect_header '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)$'
expect_header '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)$'
expect_header '^[[:space:]]+DYNAMIC_BASE$'
expect_header '^[[:space:]]+NX_COMPAT$'
# Without relocations the loader cannot move the image, whatever the flag.
echo "$headers" | grep -q -E '^Entry 5 [0-9a-f]+ 0*[1-9a-f][0-9a-f]* Base Relocation Directory' \
    || fail "$exe: no base relocations, so the image cannot be moved"

# Every imported DLL is one that Windows itself ships.
system_dlls='advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
shell32.dll shlwapi.dll user32.dll version.dll'
imports=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
echo "$imports" | grep -q -x 'kernel32.dll' || fail "$exe: no imports read (kernel32.dll missing)"
for dll in $imports; do
    echo "$system_dlls" | tr ' ' '\n' | grep -q -x -F "$dll" || fail "$exe imports $dll, which is not a DLL of Windows"
done

# The manifest and the version resource, read from the resource section.
python3 "$(dirname "$0")/pe_resources.py" "$exe"
echo "PASS pe_image"
