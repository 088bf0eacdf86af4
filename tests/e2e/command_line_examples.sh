# Every example of docs/command-line.md, run as the document shows it (its
# line in a batch file, in the folder the document names), ends with the
# exit code the document promises and leaves what the document says it
# leaves. The examples follow each other on one machine, as the document
# says: dry run, install, update, extra pack, uninstall. The protocols of
# the dry run, the install, the uninstall and of a failed install (the
# install's line in a package without its personal files) also show that
# the excerpts in docs/protocol.md are still what a run writes.
NM_TEST=command_line_examples
. "$(dirname "$0")/lib_wine.sh"
unset DISPLAY

document="$NM_SOURCE/docs/command-line.md"
[ -f "$document" ] || fail "no $document"

app="$NM_DRIVE_C/Titles/Nivelmark"
product_key='HKLM\SOFTWARE\Quorin\Nivelmark\4.0'
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0'
public_documents="$NM_DRIVE_C/users/Public/Documents/Nivelmark"

# The examples as lines "NUMBER<tab>EXIT CODE<tab>COMMAND": the first line
# of the example's "bat" block, and the code of its "Exit code N" sentence.
examples() {
    awk '
        /^### Example [0-9]+:/ { number = $3; sub(":", "", number); command = ""; code = ""; next }
        number != "" && /^```bat$/ { in_block = 1; next }
        in_block && /^```$/ { in_block = 0; next }
        in_block && command == "" { command = $0; next }
        number != "" && code == "" && match($0, /^Exit code [0-9]+/) {
            code = substr($0, 11, RLENGTH - 10)
            print number "\t" code "\t" command
            number = ""
        }' "$document"
}

# Runs COMMAND as a line of a batch file in folder DIR (Unix form), under a
# time limit; fails unless it ends with CODE. Waits for every process the
# command started (the uninstaller's copy).
run_example() {
    dir=$1 code=$2 command=$3
    printf '%s\r\nexit %%ERRORLEVEL%%\r\n' "$command" > "$NM_DRIVE_C/example.bat"
    status=0
    (cd "$dir" && timeout 300 wine cmd /c 'C:\example.bat') >/dev/null 2>&1 || status=$?
    wineserver -w
    rm -f "$NM_DRIVE_C/example.bat"
    [ $status != 124 ] || fail "example: $command: hung"
    [ "$status" = "$code" ] || fail "example: $command: exit code $status, the document promises $code"
}

# The version of a program file, from its "$VER:" tag.
file_version() {
    strings "$1" | sed -n 's/.*\$VER: [^ ]* \([0-9.]*\).*/\1/p' | head -1
}

# The excerpts of docs/protocol.md cut from the protocol of run NAME are
# still what the run wrote.
expect_excerpts() {
    python3 "$NM_SOURCE/tools/protocol-excerpt.py" check "$NM_SOURCE/docs/protocol.md" "$1=$2" \
        || fail "the '$1' excerpts of docs/protocol.md are no longer what the run writes (tools/protocol-excerpt.sh)"
}

expect_no_exit_code_line() {
    ! grep -q '^error<>: Exit code' "$1" || fail "$2: the protocol names an exit code"
}

pkg=$(make_package 4.0.1)
update_pkg=$(make_package 4.0.2)
# The extra pack of the document: the setup and a folder of title templates.
pack="$NM_DRIVE_C/titles-pack"
mkdir -p "$pack/titles"
cp "$NM_EXE" "$pack/nivelmark-setup.exe"
printf 'title template: credits roll\n' > "$pack/titles/credits-roll.nvpj"
printf 'title template: lower third\n' > "$pack/titles/lower-third.nvpj"

# The loop reads the examples on its own descriptor: Wine reads standard input.
checked=
while IFS=$'\t' read -r number code command <&3; do
    echo "example $number: $command"
    case $number in
    1)
        forget_protocols "$pkg"
        run_example "$pkg" "$code" "$command"
        protocol=$(run_protocol "$pkg")
        expect_clean_end "$protocol"
        [ ! -e "$NM_DRIVE_C/Titles" ] || fail "example 1: the dry run made C:\\Titles"
        [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "example 1: the dry run made the uninstall entry"
        [ -z "$(reg_value "$product_key" path)" ] || fail "example 1: the dry run made the product key"
        expect_line "$protocol" '^List of Jobs'
        expect_line "$protocol" '^DRY'
        expect_excerpts dry "$protocol"
        ;;
    2)
        forget_protocols "$pkg"
        run_example "$pkg" "$code" "$command"
        protocol=$(run_protocol "$pkg")
        expect_clean_end "$protocol"
        expect_no_exit_code_line "$protocol" "example 2"
        [ -f "$app/Nivelmark.exe" ] && [ -f "$app/uninstall.exe" ] && [ -f "$app/sample.dat" ] \
            || fail "example 2: the program is not in C:\\Titles\\Nivelmark"
        [ "$(reg_value "$product_key" path)" = 'C:\Titles\Nivelmark' ] || fail "example 2: the product key's path"
        [ -n "$(reg_value "$uninstall_key" UninstallString)" ] || fail "example 2: no UninstallString"
        [ -n "$(reg_value "$uninstall_key" QuietUninstallString)" ] || fail "example 2: no QuietUninstallString"
        expect_excerpts install "$protocol"
        ;;
    3)
        forget_protocols "$update_pkg"
        run_example "$update_pkg" "$code" "$command"
        protocol=$(run_protocol "$update_pkg")
        expect_clean_end "$protocol"
        expect_no_exit_code_line "$protocol" "example 3"
        for file in Nivelmark.exe vx-guiexp.dll; do
            [ "$(file_version "$app/$file")" = 4.0.2 ] || fail "example 3: $file is not the newer one"
        done
        [ ! -e "$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0" ] \
            || fail "example 3: the update went into the default folder"
        ;;
    4)
        forget_protocols "$pack"
        run_example "$pack" "$code" "$command"
        protocol=$(run_protocol "$pack")
        expect_clean_end "$protocol"
        expect_no_exit_code_line "$protocol" "example 4"
        cmp -s "$pack/titles/credits-roll.nvpj" "$public_documents/credits-roll.nvpj" \
            && cmp -s "$pack/titles/lower-third.nvpj" "$public_documents/lower-third.nvpj" \
            || fail "example 4: the pack's templates are not in the public documents"
        [ "$(reg_value "$product_key" TitlesPack1)" = 1 ] || fail "example 4: the product key lacks TitlesPack1 = 1"
        wine reg query "$product_key\\uninstall-path" /v copy /reg:32 2>/dev/null | tr -d '\r' \
            | grep -q 'credits-roll.nvpj' || fail "example 4: the journal does not list the pack's templates"
        ;;
    5)
        [ "$command" = "$(reg_value "$uninstall_key" QuietUninstallString)" ] \
            || fail "example 5: the document's command is not the entry's QuietUninstallString: $(reg_value "$uninstall_key" QuietUninstallString)"
        forget_protocols "$pkg"
        run_example "$pkg" "$code" "$command"
        protocol=$(installed_protocol)
        [ -n "$protocol" ] || fail "example 5: no protocol of the uninstaller's copy"
        expect_line "$protocol" '^CLI: .*uninstall silent unattended'
        expect_line "$protocol" '^End processing jobs'
        expect_no_exit_code_line "$protocol" "example 5"
        expect_clean_end "$protocol"
        [ ! -e "$app" ] || fail "example 5: C:\\Titles\\Nivelmark is still there"
        [ ! -e "$public_documents/credits-roll.nvpj" ] || fail "example 5: the pack's templates are still there"
        [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "example 5: the uninstall entry is still there"
        [ -z "$(reg_value "$product_key" path)" ] || fail "example 5: the product key is still there"
        expect_excerpts uninstall "$protocol"
        ;;
    *)
        fail "example $number of the document has no check here"
        ;;
    esac
    checked="$checked $number"
done 3< <(examples)
# An example without its command or its exit code would be passed over.
headings=$(sed -n 's/^### Example \([0-9]*\):.*/ \1/p' "$document" | tr -d '\n')
[ -n "$checked" ] && [ "$checked" = "$headings" ] \
    || fail "examples run:$checked; examples in the document:$headings (each needs a bat block and an \"Exit code N\")"
# The failed install of docs/protocol.md: example 2's line in a package
# whose personal files are missing.
install_line=$(examples | awk -F '\t' '$1 == 2 { print $3 }')
rm -rf "$pkg/current/personal"
forget_protocols "$pkg"
run_example "$pkg" 2 "$install_line"
expect_excerpts failure "$(run_protocol "$pkg")"
echo "PASS command_line_examples"
