#!/bin/sh
# Installs every Debian package the build and the tests need. Idempotent:
# packages already present are skipped, so a second run is quick.
set -eu

PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev llvm
g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686 libz-mingw-w64-dev
zlib1g-dev libminizip-dev googletest libgtest-dev libbenchmark-dev
wine wine32:i386 wine64 xvfb xdotool x11-apps imagemagick unzip python3 nsis"

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
    NEED_UPDATE=1
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "bootstrap: installing$missing"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
else
    echo "bootstrap: all packages present"
fi

