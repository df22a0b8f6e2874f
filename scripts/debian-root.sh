# A fresh Debian root of a given release, for building and trying the package where it will be
# used. Sourced by scripts/package and scripts/check-package, which set before sourcing:
#   suite  bookworm or trixie
#   work   a folder of their own under the build folder
#   say    a function that prints a line of theirs; die prints one to stderr and exits 1
#
# fresh_root makes $root ($work/root) from the release's debootstrap --variant=minbase, kept as a
# tarball in the user's cache (~/.cache/nameart/roots, or NAMEART_ROOTS_DIR) so that later runs,
# fresh clones too, skip debootstrap; the packages apt downloads in it are kept beside it in
# archives-SUITE. NAMEART_ROOT_FRESH=1 makes both again. Everything mounted into the root is unmounted, and the root deleted, when the script
# exits. Needs root (debootstrap, chroot, mount).

roots=${NAMEART_ROOTS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/nameart/roots}
root=$work/root
mounts=()

# The Debian mirrors apt uses here, in both formats of its source lists.
mirror_of() { # suite
    {
        grep -hs -A3 '^URIs:' /etc/apt/sources.list.d/*.sources |
            awk -v s="$1" '/^URIs:/ {u=$2} /^Suites:/ {for (i=2; i<=NF; i++) if ($i==s) print u}'
        grep -hs -E "^deb +(\[[^]]*\] +)?[a-z]+://[^ ]+ +$1( |$)" /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list | sed -E 's/^deb +(\[[^]]*\] +)?//' | awk '{print $1}'
    } | head -n 1 || true
}
# A release this machine's sources do not list comes from the same mirror as its own.
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(mirror_of "$suite")
mirror=${mirror:-$(mirror_of "$host_suite")}
mirror=${mirror:-http://deb.debian.org/debian}
security=$(mirror_of "$host_suite-security")

case $suite in
bookworm | trixie) ;;
*) die "no such release: '$suite' (bookworm or trixie)" ;;
esac
[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot and mount)"

unmount_root() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    mounts=()
    # Deleted only when nothing is mounted below it any more.
    if [ -d "$root" ] && ! grep -qF " $root/" /proc/self/mounts; then
        rm -rf "$root"
    fi
}

mount_in_root() { # mount arguments..., the place last
    local place=${*: -1}
    mkdir -p "$place"
    mount "$@"
    mounts+=("$place")
}

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

fresh_root() {
    local tarball archives=$roots/archives-$suite
    mkdir -p "$archives/partial"
    if [ "${NAMEART_ROOT_FRESH:-0}" = 1 ]; then
        rm -f "$roots"/debootstrap-"$suite"-*.tar "$archives"/*.deb
    fi
    tarball=$roots/debootstrap-$suite-minbase-$(dpkg --print-architecture)-$(echo "$mirror" | md5sum | cut -c1-8).tar
    if grep -qF " $root/" /proc/self/mounts; then
        die "$root still has mounts from an earlier run: unmount them first"
    fi
    rm -rf "$root"
    if [ -f "$tarball" ]; then
        mkdir -p "$root" && tar -xpf "$tarball" -C "$root"
        say "fresh $suite root from $tarball"
    else
        say "debootstrap --variant=minbase $suite from $mirror"
        debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
            die "debootstrap (see $work/debootstrap.log)"
        rm -f "$root"/var/cache/apt/archives/*.deb
        tar -cpf "$tarball.part" -C "$root" . && mv "$tarball.part" "$tarball"
    fi
    # The release's own sources, in the one-line format both releases read.
    rm -f "$root"/etc/apt/sources.list.d/*
    {
        echo "deb $mirror $suite main"
        echo "deb $mirror $suite-updates main"
        [ -z "$security" ] || echo "deb $security $suite-security main"
    } >"$root/etc/apt/sources.list"
    # The root shares this machine's network, and its names.
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    cp /etc/hosts "$root/etc/hosts"
    mount_in_root -t proc proc "$root/proc"
    mount_in_root -t sysfs sys "$root/sys"
    mount_in_root --bind /dev "$root/dev"
    mount_in_root -t devpts devpts -o newinstance,ptmxmode=0666 "$root/dev/pts"
    mount_in_root -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount_in_root --bind "$archives" "$root/var/cache/apt/archives"
    in_root apt-get update -qq >/dev/null || die "apt-get update in the $suite root"
}
