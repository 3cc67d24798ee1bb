#!/usr/bin/env bash
# Installs the Debian packages the fuzz build needs: clang 14 and its runtime libraries
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer). Does nothing when they are all
# present already.
set -euo pipefail

packages=(clang-14 libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
for p in "${missing[@]}"; do
  if ! apt-cache policy "$p" | grep -q "Candidate: [0-9]"; then
    echo "install-clang.sh: no installable package $p (this script expects Debian 12)" >&2
    exit 1
  fi
done
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
