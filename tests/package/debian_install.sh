#!/usr/bin/env bash
# The Debian package on a fresh system: a minbase root made by debootstrap for this
# machine's release, `apt-get install ./mewdrift_*.deb` there (which must bring every
# library and the font), then, as an ordinary user, the menu entry's program and icon,
# `mewdrift --version`, `mewdrift play` of stage scripts and `mewdrift shots` with the
# installed art, and a purge that leaves nothing behind.
#   debian_install.sh DEB            (as root; needs debootstrap and the Debian mirror)
# MEWDRIFT_DEBIAN_MIRROR and MEWDRIFT_DEBIAN_SECURITY name other mirrors;
# MEWDRIFT_INSTALL_SHOTS=DIR keeps the screenshots made in the root.
#
# Everything mounted is mounted inside a private mount namespace, so the mounts go with
# its last process whatever happens; they are also unmounted on the way out, and the root
# is only removed once nothing is mounted in it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/../.." && pwd)"

mounted=()
inside() {  # ROOT DEB: runs in the private mount namespace
  local root="$1" deb="$2"
  unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    mounted=()
  }
  trap unmount_all EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  # The package's dependencies were worked out against this machine's libraries: the
  # root gets the same release, with its updates.
  local codename mirror security
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mirror="${MEWDRIFT_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
  security="${MEWDRIFT_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}"
  local t0=$SECONDS
  echo "debootstrap $codename (minbase) from $mirror"
  if ! debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$root.debootstrap.log" 2>&1; then
    tail -20 "$root.debootstrap.log"
    echo "FAIL: debootstrap"
    return 1
  fi
  printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s %s-security main\n' \
    "$mirror" "$codename" "$mirror" "$codename" "$security" "$codename" >"$root/etc/apt/sources.list"
  # No service starts in the root.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  echo "root made in $((SECONDS - t0)) s"

  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount --bind /dev "$root/dev" && mounted+=("$root/dev")
  # The root's own memory folder (the game keeps throwaway stores there), not the machine's.
  mount -t tmpfs -o mode=1777,size=256m shm "$root/dev/shm" && mounted+=("$root/dev/shm")

  local name
  name="$(basename "$deb")"
  cp "$deb" "$root/tmp/$name"
  mkdir -p "$root/tmp/mewdrift-test"
  cp "$src/tests/play/stage01_clear.play" "$src/tests/play/stage05_green_light.play" \
     "$src/tests/play/hints_stage1_ja.play" "$root/tmp/mewdrift-test/"
  chmod -R a+rX "$root/tmp/mewdrift-test"

  t0=$SECONDS
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dpkg::Use-Pty=0)
  if ! chroot "$root" "${apt[@]}" update >"$root.apt.log" 2>&1 ||
     ! chroot "$root" "${apt[@]}" install --no-install-recommends "./tmp/$name" >>"$root.apt.log" 2>&1; then
    tail -30 "$root.apt.log"
    echo "FAIL: apt-get install ./$name"
    return 1
  fi
  echo "installed with its dependencies in $((SECONDS - t0)) s: $(grep -c '^Setting up ' "$root.apt.log") packages"

  chroot "$root" useradd --create-home --uid 1500 --user-group player
  # As the player: a clean environment, the user's own home and a Japanese locale name
  # (the game picks its language from it; no locale data is needed for that).
  as_player() {
    chroot --userspec=1500:1500 "$root" env -i HOME=/home/player PATH=/usr/local/bin:/usr/bin:/bin \
      LANG="${LANG_FOR_PLAYER:-C.UTF-8}" "$@"
  }
  local fail=0 out
  no() { echo "FAIL: $*"; fail=1; }

  local version
  version="$(dpkg-deb --field "$deb" Version)"
  out="$(as_player mewdrift --version 2>&1)" || no "mewdrift --version: $out"
  [ "$out" = "mewdrift ${version%-*}" ] || no "mewdrift --version says \"$out\", the package is $version"

  # The menu: every installed entry's program is on the PATH and its icon is in the theme.
  local desktop exec icon
  desktop="$(chroot "$root" dpkg -L mewdrift | grep '^/usr/share/applications/.*\.desktop$' || true)"
  [ -n "$desktop" ] || no "the package has no desktop entry"
  for d in $desktop; do
    exec="$(sed -n 's/^Exec=//p' "$root$d")"
    icon="$(sed -n 's/^Icon=//p' "$root$d")"
    [ "$(as_player sh -c "command -v ${exec%% *}")" = /usr/bin/mewdrift ] || no "$d: Exec=$exec is not on the PATH"
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] && [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] ||
      no "$d: no icon $icon in the hicolor theme"
  done

  # Stage scripts, from the installed art (no source tree here).
  for script in stage01_clear stage05_green_light hints_stage1_ja; do
    out="$(as_player mewdrift play "/tmp/mewdrift-test/$script.play" 2>&1)" || no "play $script: $(tail -5 <<<"$out")"
    ! grep -q ' log error ' <<<"$out" || no "play $script logged errors: $(grep ' log error ' <<<"$out")"
  done

  # Every scene drawn with the installed art and font, in Japanese: shots says any missing
  # picture and a missing or stand-in font on standard error.
  LANG_FOR_PLAYER=ja_JP.UTF-8 as_player mewdrift shots /home/player/shots >"$root.shots.out" 2>"$root.shots.err" ||
    no "mewdrift shots: $(cat "$root.shots.err")"
  ! grep -E 'error|not installed' "$root.shots.err" || no "mewdrift shots reported problems"
  local shots scenes
  shots="$(find "$root/home/player/shots" -name '*.png' -size +10k | wc -l)"
  scenes="$(grep -c '\.png$' "$root.shots.out" || true)"
  [ "$shots" -gt 0 ] && [ "$shots" = "$scenes" ] || no "mewdrift shots wrote $shots pictures for $scenes scenes"
  if [ -n "${MEWDRIFT_INSTALL_SHOTS:-}" ]; then
    mkdir -p "$MEWDRIFT_INSTALL_SHOTS" && cp "$root"/home/player/shots/*.png "$MEWDRIFT_INSTALL_SHOTS/"
  fi

  # Without a display the window says so and ends; nothing crashes.
  out="$(as_player mewdrift 2>&1)" && no "mewdrift without a display exited 0" || true
  [[ "$out" == *"mewdrift play"* ]] || no "mewdrift without a display: $out"

  # Removing the package takes all of its files.
  chroot "$root" "${apt[@]}" purge mewdrift >>"$root.apt.log" 2>&1 || no "apt-get purge mewdrift"
  [ ! -e "$root/usr/share/mewdrift" ] && [ ! -e "$root/usr/bin/mewdrift" ] && [ -z "$(ls "$root"/usr/share/applications/*mewdrift* 2>/dev/null)" ] ||
    no "files left after the purge"

  unmount_all
  return "$fail"
}

if [ "${1:-}" = --inside ]; then
  inside "$2" "$3"
  exit
fi

deb="$(realpath "${1:?usage: debian_install.sh DEB}")"
[ "$(id -u)" -eq 0 ] || { echo "debian_install.sh: needs root (debootstrap, chroot, mount)"; exit 2; }
command -v debootstrap >/dev/null || { echo "debian_install.sh: needs debootstrap (tools/setup-deps.sh)"; exit 2; }

work="$(mktemp -d "${TMPDIR:-/var/tmp}/mewdrift-debian.XXXXXX")"
root="$work/root"
child=""
stop_root_processes() {  # whatever still runs in the root was started by this test
  local p
  for p in /proc/[0-9]*; do
    [[ "$(readlink "$p/root" 2>/dev/null)" == "$root"* ]] && kill -9 "${p#/proc/}" 2>/dev/null || true
  done
}
cleanup() {
  local code=$?
  # Stopped from outside: the inner part unmounts what it mounted on its way out, once
  # the command it waits for has ended.
  stop_root_processes
  if [ -n "$child" ]; then
    kill -TERM "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  stop_root_processes
  # Mounts left in this namespace (only when unshare was not available), innermost first.
  local m
  for m in $(findmnt -rn -o TARGET | grep -F "$work/" | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  if findmnt -rn -o TARGET | grep -qF "$work/"; then
    echo "debian_install.sh: $work still has mounts; not removed"
    exit 1
  fi
  rm -rf --one-file-system "$work"
  exit "$code"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start=$SECONDS
ns=(unshare --mount --propagation private)
if ! "${ns[@]}" true 2>/dev/null; then
  echo "(no private mount namespace here: unmounting by hand)"
  ns=()
fi
"${ns[@]}" bash "$0" --inside "$root" "$deb" &
child=$!
wait "$child"
child=""
echo "the package installs, plays and purges on a fresh $(. /etc/os-release && echo "$VERSION_CODENAME") in $((SECONDS - start)) s"
