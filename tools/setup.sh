#!/usr/bin/env bash
# Installs on a Debian machine whatever the builds, the tests and the run
# command need and is missing; quick when everything is present. Both Wines
# where the kernel executes 32-bit programs: the i386 architecture brings
# wine32, so that one prefix runs the i686 and the x86_64 editions side by
# side. Wine's 32-bit display driver loads the 32-bit X libraries at run time
# and no package depends on them: without libxxf86vm1:i386 the 32-bit programs
# find no gamma ramp. Where the kernel refuses 32-bit programs nothing 32-bit
# is installed, and nothing installed is removed: the scripts start 64-bit
# programs through Wine's 64-bit loader, which works with or without wine32.
# gcc-multilib builds the 32-bit stand-in for that library, the adapter that
# ignores ramp loads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
    cmake g++ make python3 googletest libgtest-dev
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
    wine wine64 fonts-wine fonts-liberation
    xserver-xorg-core xserver-xorg-video-dummy xvfb x11-xserver-utils x11-utils
    imagemagick liblcms2-dev liblcms2-utils xcalib pkg-config fp-utils nsis chromium
    gcc-multilib
)
packages_32bit=(
    wine32:i386 libxxf86vm1:i386 libxrandr2:i386 libxrender1:i386 libxi6:i386 libxext6:i386
    libxcursor1:i386 libxinerama1:i386 libxcomposite1:i386 libxfixes3:i386
    libfreetype6:i386 libfontconfig1:i386
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
updated=0

install_missing() {  # install_missing PACKAGE...
    local missing=() package
    for package in "$@"; do
        installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup: installing ${missing[*]}"
    if [[ "${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
        updated=0
    fi
    [ "$updated" = 1 ] || { $sudo apt-get update -qq && updated=1; }
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"
# The probe needs nothing beyond bash and coreutils, and runs in the build
# folder, where the builds' own programs run too.
status=0
reason=$("$here/probe_32bit.sh") || status=$?
case $status in
    0) install_missing "${packages_32bit[@]}" ;;
    *) echo "setup: nothing 32-bit installed: $reason" ;;
esac
