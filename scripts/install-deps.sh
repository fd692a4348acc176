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
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

# The central database is reached through the ODBC driver named "MariaDB
# Unicode". Its package registers it with the driver manager when installed;
# register it again should the driver list have lost it since.
if ! odbcinst -q -d -n "MariaDB Unicode" >/dev/null 2>&1; then
  $SUDO odbcinst -i -d -f /usr/share/odbc-mariadb/odbcinst.ini.template
fi
