#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing XEV-Pro need.
# Does nothing when they are all there already.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config lld
  qt6-base-dev qt6-webengine-dev libqt6sql6-odbc
  unixodbc-dev odbc-mariadb
  openssh-client openssh-server
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mariadb-server python3-aiosmtpd openssl procps
  fonts-liberation xvfb xauth poppler-utils libgl-dev
  cups libcups2-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Installing packages and registering a driver are root's: a user who is not
# root goes through sudo; without sudo, or when sudo refuses, the script says
# that root is needed and what root must run, and fails.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif ! command -v sudo >/dev/null 2>&1; then
    needs_root "sudo is not installed" "$@"
  else
    sudo "$@" || needs_root "sudo did not run it" "$@"
  fi
}
needs_root() {
  local why="$1"
  shift
  echo "This step needs root, and $(id -un) is not root ($why)." >&2
  echo "Run $0 as root, or have root run: $*" >&2
  exit 1
}

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# The central database is reached through the ODBC driver named "MariaDB
# Unicode". Its package registers it with the driver manager when installed;
# register it again should the driver list have lost it since.
if ! odbcinst -q -d -n "MariaDB Unicode" >/dev/null 2>&1; then
  as_root odbcinst -i -d -f /usr/share/odbc-mariadb/odbcinst.ini.template
fi
