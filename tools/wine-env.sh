# Sourced by the scripts that start Windows programs: the Wine environment
# of this project. WINEPREFIX must be set by the caller.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
export WINEARCH=win64

# Makes the prefix when it does not exist yet; concurrent callers wait for
# the first one instead of initialising the same prefix twice.
nm_wine_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            wineboot -i >/dev/null 2>&1
            wineserver -w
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
