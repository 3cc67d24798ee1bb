#!/usr/bin/env bash
# Boots a real systemd as PID 1 of its own PID, mount, UTS and IPC namespaces, runs one
# command inside it and powers it off again, whatever happens.
#
#   systemd-sandbox.sh [--share DIR]... [--setup COMMAND] [--timeout SECONDS] -- COMMAND [ARG]...
#
# The sandbox's root is an overlay of the machine's root file system on a tmpfs: whatever
# systemd, the units or the command write there (units under /etc/systemd/system, the
# journal, /var) is gone when it ends. /dev and /sys are the machine's, /proc, /run and /tmp
# its own. Every folder named with --share is bound (read-only) at the same path inside, so
# programs and files that live outside the root file system (a build folder on another
# mount) are found there too. --setup runs a command inside before COMMAND (a failure ends
# the run); COMMAND runs with the caller's environment and working folder, as root, through
# nsenter, limited to --timeout seconds (default 300).
#
# Only what the sandbox needs is booted: a target of its own that pulls sysinit.target,
# with every unit masked that would touch the machine through /dev, /sys or /proc/sys
# (udev, sysctl, kernel modules, binfmt, static device nodes), every getty, and everything
# the image itself enables (databases, timers, ...).
#
# Exit status: that of COMMAND; 77 when this machine cannot boot a sandbox (not root, no
# namespaces, no overlay file system), with the reason on stderr; 70 when a program it needs
# is missing, or the sandbox did not boot, could not be set up, or left a process behind. After it returns no process of the sandbox is
# running: it is powered off, killed when it does not go within a bound, and checked.
set -uo pipefail

SKIP=77
BROKEN=70
BOOT_TIMEOUT=${PELLOR_SANDBOX_BOOT_TIMEOUT:-60}
POWEROFF_TIMEOUT=20
COMMAND_TIMEOUT=300
SYSTEMD=/lib/systemd/systemd
LOCK=${TMPDIR:-/tmp}/pellor-systemd-sandbox.lock

shares=()
setup=""
while [ $# -gt 0 ]; do
  case "$1" in
    --share) shares+=("$(realpath -m "$2")"); shift 2 ;;
    --setup) setup=$2; shift 2 ;;
    --timeout) COMMAND_TIMEOUT=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "systemd-sandbox: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--share DIR]... [--setup CMD] [--timeout S] -- COMMAND..." >&2; exit 2; }

skip() { echo "systemd-sandbox: SKIPPED: $*" >&2; exit $SKIP; }
say() { echo "systemd-sandbox: $*" >&2; }

# What this machine must offer. Only these end in a skip; anything later is a failure.
[ "$(id -u)" -eq 0 ] || skip "needs root (it mounts file systems and creates namespaces)"
# Missing programs are no reason to skip: scripts/install-deps.sh installs them.
[ -x "$SYSTEMD" ] || { say "$SYSTEMD is missing: run scripts/install-deps.sh"; exit $BROKEN; }
for tool in unshare nsenter setpriv chroot timeout flock systemctl pgrep; do
  command -v "$tool" >/dev/null || { say "$tool is missing: run scripts/install-deps.sh"; exit $BROKEN; }
done
unshare --pid --fork --mount --uts --ipc true 2>/dev/null ||
  skip "this machine does not allow new PID/mount/UTS/IPC namespaces (unshare failed)"
grep -qw overlay /proc/filesystems || modprobe overlay 2>/dev/null
grep -qw overlay /proc/filesystems || skip "the kernel has no overlay file system"

# One sandbox at a time: two would share the machine's cgroup hierarchy.
exec 9>"$LOCK"
flock -w "$BOOT_TIMEOUT" 9 || { say "another sandbox is still running ($LOCK)"; exit $BROKEN; }

# Holding the lock, any other sandbox folder is one a killed run left.
rm -rf "${TMPDIR:-/tmp}"/pellor-sandbox.??????
work=$(mktemp -d "${TMPDIR:-/tmp}/pellor-sandbox.XXXXXX")
log=$work/boot.log
unshare_pid=""
init_pid=""
command_pid=""
pidns=""
status=$BROKEN
cgroups_before=$work/cgroups.before
cgroups() { find /sys/fs/cgroup -mindepth 1 -type d 2>/dev/null | sort; }
# A sandbox killed outright leaves the (empty) cgroups its systemd made; where no systemd
# runs the machine, such cgroups can only be a sandbox's, and go.
if [ "$(cat /proc/1/comm)" != systemd ]; then
  for top in init.scope system.slice user.slice machine.slice; do
    find /sys/fs/cgroup -mindepth 2 -maxdepth 2 -type d -name "$top" 2>/dev/null
  done | while read -r dir; do
    find "$dir" -depth -type d -exec rmdir {} + 2>/dev/null
  done
fi
cgroups >"$cgroups_before"

# Processes whose PID namespace is the sandbox's.
sandbox_processes() {
  [ -n "$pidns" ] || return 0
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/ns/pid" 2>/dev/null)" = "$pidns" ] && echo "${p#/proc/}"
  done
}

# A process and all its descendants, children first.
kill_tree() {
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill -KILL "$1" 2>/dev/null
}

poweroff_sandbox() {
  trap - EXIT INT TERM HUP
  # A command still running is ended first (timeout and nsenter outside, what they run
  # inside), so that systemd's shutdown does not wait for it.
  if [ -n "$command_pid" ]; then
    kill_tree "$command_pid"
    wait "$command_pid" 2>/dev/null
  fi
  if [ -n "$init_pid" ] && kill -0 "$init_pid" 2>/dev/null; then
    timeout 10 nsenter -t "$init_pid" -m -p -u -i -r -w systemctl --no-block poweroff \
      >/dev/null 2>&1
    local waited=0
    while kill -0 "$init_pid" 2>/dev/null && [ $waited -lt $((POWEROFF_TIMEOUT * 10)) ]; do
      sleep 0.1; waited=$((waited + 1))
    done
    if kill -0 "$init_pid" 2>/dev/null; then
      say "systemd did not power off within ${POWEROFF_TIMEOUT}s: killing the sandbox"
      kill -KILL "$init_pid" 2>/dev/null # the kernel then ends every process of its namespace
    fi
  fi
  [ -n "$unshare_pid" ] && kill -KILL "$unshare_pid" 2>/dev/null
  [ -n "$unshare_pid" ] && wait "$unshare_pid" 2>/dev/null
  # The namespace empties as soon as its PID 1 is gone; give the kernel a moment.
  local left waited=0
  while left=$(sandbox_processes) && [ -n "$left" ] && [ $waited -lt 50 ]; do
    sleep 0.1; waited=$((waited + 1))
  done
  if [ -n "$left" ]; then
    say "FAILED: processes of the sandbox are still running:"
    ps -o pid,args -p "$(echo $left | tr ' ' ',')" >&2
    status=$BROKEN
  elif [ -n "$pidns" ]; then
    say "powered off; no process of the sandbox is left"
  fi
  # The cgroups systemd made for itself and its units (empty now) go too.
  cgroups | comm -13 "$cgroups_before" - | sort -r | while read -r dir; do
    rmdir "$dir" 2>/dev/null
  done
  if [ $status -ne 0 ] && [ -s "$log" ]; then
    say "boot log (last lines):"
    tail -n 40 "$log" >&2
  fi
  rm -rf "$work"
  exit $status
}
trap poweroff_sandbox EXIT
trap 'say "interrupted"; status=130; exit 130' INT TERM HUP

# The script that becomes the sandbox's PID 1: it makes its root and execs systemd there.
cat >"$work/boot.sh" <<'BOOT'
#!/bin/sh
set -eu
work=$1; shift
mount --make-rprivate /
root=$work/root
mkdir -p "$root"
mount -t tmpfs -o mode=0755 sandbox "$root"
mkdir -p "$root/upper" "$root/work" "$root/merged"
mount -t overlay overlay -o "lowerdir=/,upperdir=$root/upper,workdir=$root/work" "$root/merged"
m=$root/merged
mount --rbind /dev "$m/dev"
mount --rbind /sys "$m/sys"
mount -t proc proc "$m/proc"
mount -t tmpfs -o mode=0755 run "$m/run"
mount -t tmpfs -o mode=1777 tmp "$m/tmp"
for dir in "$@"; do
  mkdir -p "$m$dir"
  mount --bind "$dir" "$m$dir"
  mount -o remount,bind,ro "$m$dir"
done

# Boot as little as possible.
etc=$m/etc/systemd/system
: >"$m/etc/fstab"
cat >"$etc/pellor-sandbox.target" <<'UNIT'
[Unit]
Description=Service test sandbox
Requires=sysinit.target
After=sysinit.target
UNIT
masked="getty@.service serial-getty@.service console-getty.service container-getty@.service
  getty.target getty-static.service systemd-sysctl.service systemd-modules-load.service
  kmod-static-nodes.service systemd-tmpfiles-setup-dev.service systemd-binfmt.service
  proc-sys-fs-binfmt_misc.automount proc-sys-fs-binfmt_misc.mount systemd-udevd.service
  systemd-udevd-control.socket systemd-udevd-kernel.socket systemd-udev-trigger.service
  systemd-udev-settle.service systemd-hwdb-update.service systemd-random-seed.service
  systemd-remount-fs.service systemd-timesyncd.service systemd-pstore.service
  systemd-journal-flush.service systemd-update-utmp.service systemd-update-utmp-runlevel.service
  systemd-machine-id-commit.service systemd-firstboot.service systemd-sysusers.service
  ldconfig.service systemd-repart.service systemd-boot-system-token.service
  systemd-ask-password-console.path systemd-ask-password-wall.path
  sys-kernel-debug.mount sys-kernel-tracing.mount sys-kernel-config.mount
  sys-fs-fuse-connections.mount dev-hugepages.mount dev-mqueue.mount tmp.mount
  timers.target systemd-tmpfiles-clean.timer cryptsetup.target veritysetup.target
  integritysetup.target remote-fs.target"
# Everything the image enables (databases, timers, ...).
for link in "$etc"/*.wants/* "$etc"/*.requires/*; do
  [ -e "$link" ] || [ -L "$link" ] || continue
  masked="$masked $(basename "$link")"
done
for unit in $masked; do
  rm -rf "$etc/$unit"
  ln -s /dev/null "$etc/$unit"
done

export container=other
exec chroot "$m" /lib/systemd/systemd --system --unit=pellor-sandbox.target \
  --show-status=false --log-target=console --log-level=notice
BOOT
chmod +x "$work/boot.sh"

# The sandbox dies with this script even when it is killed outright (SIGKILL, as a test
# driver does at its time limit): unshare gets SIGKILL when its parent ends, and its child,
# systemd, gets SIGKILL when unshare ends; the kernel then ends every process of the
# sandbox's PID namespace.
setpriv --pdeathsig KILL -- unshare --pid --fork --kill-child --mount --uts --ipc \
  "$work/boot.sh" "$work" "${shares[@]}" >"$log" 2>&1 </dev/null &
unshare_pid=$!

# Wait for systemd to come up and finish its boot jobs, within the bound.
deadline=$((SECONDS + BOOT_TIMEOUT))
state=""
while [ $SECONDS -lt $deadline ]; do
  kill -0 "$unshare_pid" 2>/dev/null || { say "the sandbox ended while booting"; exit $BROKEN; }
  if [ -z "$init_pid" ]; then
    # unshare's child is PID 1 of the new namespace: first the boot script, then systemd.
    candidate=$(pgrep -P "$unshare_pid" | head -n 1)
    if [ -n "$candidate" ]; then
      [ -n "$pidns" ] || pidns=$(readlink "/proc/$candidate/ns/pid")
      [ "$(cat "/proc/$candidate/comm" 2>/dev/null)" = systemd ] && init_pid=$candidate
    fi
  fi
  if [ -n "$init_pid" ]; then
    state=$(timeout 5 nsenter -t "$init_pid" -m -p -u -i -r -w systemctl is-system-running 2>/dev/null)
    case "$state" in
      running) break ;;
      degraded)
        say "booted degraded; failed units:"
        timeout 5 nsenter -t "$init_pid" -m -p -u -i -r -w systemctl --failed --no-pager >&2
        break ;;
    esac
  fi
  sleep 0.2
done
case "$state" in
  running | degraded) ;;
  *) say "systemd did not finish booting within ${BOOT_TIMEOUT}s (state: ${state:-none})"; exit $BROKEN ;;
esac
say "booted in ${SECONDS}s (systemd PID $init_pid on the machine)"

# Runs a command inside, in the caller's working folder (nsenter's -w takes the folder from
# the machine's root, so the sandbox's shell changes into it).
inside() {
  local limit=$1; shift
  exec timeout -k 5 "$limit" nsenter -t "$init_pid" -m -p -u -i -r -w -- \
    /bin/sh -c 'cd "$0" 2>/dev/null || cd /; exec "$@"' "$PWD" "$@"
}

# In the background, so that a signal to this script is handled at once (bash runs its traps
# only between commands, and wait is one).
run_inside() {
  (inside "$@") &
  command_pid=$!
  wait "$command_pid"
}

if [ -n "$setup" ]; then
  run_inside 120 /bin/sh -c "$setup" || { say "the setup command failed: $setup"; exit $BROKEN; }
fi

run_inside "$COMMAND_TIMEOUT" "$@"
status=$?
[ $status -eq 124 ] && say "the command did not end within ${COMMAND_TIMEOUT}s"
exit $status
