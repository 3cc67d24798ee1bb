#!/bin/sh
# Run inside the systemd sandbox (systemd-sandbox.sh --setup) before the service tests:
# installs the stand-in server and the unit of docs/service.md for it, the units the tests
# need besides (a stand-in slow to start, slow to stop, failing at start, a unit without its
# program, a unit systemd cannot load), the same unit for root's user manager, and starts
# that user manager.
#   install-service-units.sh SOURCE_FOLDER
set -eu
src=$1
units=/etc/systemd/system
install -m 755 "$src/tests/support/pellor-standin" /usr/local/bin/pellor-standin

# The first ini block of docs/service.md, as it stands there.
unit=$(awk '/^```ini$/ { inside = 1; next } /^```$/ && inside { exit } inside' "$src/docs/service.md")
[ -n "$unit" ] || { echo "no unit found in docs/service.md" >&2; exit 1; }
printf '%s\n' "$unit" >"$units/Pellor.service"

# Variants of it: the same unit with a drop-in each.
variant() { # name, drop-in lines
  name=$1; shift
  cp "$units/Pellor.service" "$units/$name.service"
  mkdir -p "$units/$name.service.d"
  printf '[Service]\n' >"$units/$name.service.d/test.conf"
  printf '%s\n' "$@" >>"$units/$name.service.d/test.conf"
}
variant PellorSlowStart Environment=PELLOR_STANDIN_START_SECONDS=4
variant PellorSlowStop Environment=PELLOR_STANDIN_STOP_SECONDS=3
variant PellorFailing Environment=PELLOR_STANDIN_FAIL=1
variant PellorMissing ExecStart= ExecStart=/usr/local/bin/PellorMissing
variant PellorBadSetting ExecStart=
systemctl daemon-reload

# The user manager of root, with the unit as a user unit.
mkdir -p /root/.config/systemd/user
printf '%s\n' "$unit" | sed 's/^WantedBy=.*/WantedBy=default.target/' \
  >/root/.config/systemd/user/Pellor.service
systemctl start dbus.socket systemd-logind.service user@0.service
