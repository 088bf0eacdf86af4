# Sourced by the scripts that start Windows programs: the Wine environment
# of this project. WINEPREFIX must be set by the caller.
export WINEDEBUG=-all
# A test may switch off more libraries in NM_WINE_OVERRIDES (mapi32=d).
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=${NM_WINE_OVERRIDES:+;$NM_WINE_OVERRIDES}"
export WINEARCH=win64

# One start of a new prefix; its messages go to a log beside the prefix.
nm_wineboot() {
    wineboot -i >"$WINEPREFIX.boot.log" 2>&1 && wineserver -w && [ -f "$WINEPREFIX/system.reg" ]
}

# Makes the prefix when it does not exist yet; concurrent callers wait for
# the first one instead of initialising the same prefix twice. A start that
# fails is tried once more, and a second failure shows Wine's messages.
nm_wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            nm_wineboot || { sleep 2; wineserver -k 2>/dev/null; nm_wineboot; } || {
                echo "wineboot failed twice in $WINEPREFIX:" >&2
                cat "$WINEPREFIX.boot.log" >&2
                exit 1
            }
            # Wine links the user's Documents, Desktop and the like to the
            # Linux home folder; a prefix of ours keeps them inside itself,
            # so that no run writes outside its prefix.
            for link in "$WINEPREFIX"/drive_c/users/*/*; do
                if [ -L "$link" ]; then
                    rm -f "$link"
                    mkdir -p "$link"
                fi
            done
        fi
    ) 9>"$WINEPREFIX.lock"
}
