#!/usr/bin/env bash
# A central server on this one machine, for trying the crew message board,
# the risk upload of the ENTER key and the risk reports without the company's
# server: a MariaDB server holding the central databases and tables, and an
# OpenSSH server that the program's tunnel logs in to with a key of its own,
# both listening on 127.0.0.1 only, both in a folder of their own
# (<build>/demo-server), started as the test servers are. It writes the
# program's server settings, XEVServer.ini, beside the program, so that
# scripts/run.sh then reaches this server.
#
#   scripts/demo-server.sh [start]   starts both servers (says so when they run)
#   scripts/demo-server.sh stop      stops them by their process ids and removes
#                                    their folder and the settings file
#   scripts/demo-server.sh status    says whether they run, and where
#
# The build folder is <repository>/build, or XEV_BUILD_DIR as for run.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${XEV_BUILD_DIR:-$root/build}")"
# The demo server's folder, made by each start and removed by stop; named so
# that no function's local variable can stand for it when the clean-up runs.
server_dir="$build/demo-server"
settings="$build/XEVServer.ini"
helpers="$root/tests/support/fixtures"  # started as the test servers are
mark="; Written by scripts/demo-server.sh for the demo server on this machine."
user="$(id -un)"

pid_alive() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }
running() { pid_alive "$server_dir/mariadb/pid" || pid_alive "$server_dir/sshd/pid"; }
ours() { [ -f "$settings" ] && head -n 1 "$settings" | grep -qxF "$mark"; }

# Each login of the tunnel is a child process of sshd in a session of its
# own: stopped first, by their ids, so that no login (nor the program's ssh
# client, which ends with its connection) outlives the server.
stop_sshd_logins() {
  pid_alive "$server_dir/sshd/pid" || return 0
  local login
  for login in $(pgrep -P "$(cat "$server_dir/sshd/pid")"); do
    kill "$login" 2>/dev/null || true
  done
}

stop() {
  stop_sshd_logins
  local server
  for server in sshd mariadb; do
    bash "$helpers/stop_server.sh" "$server_dir/$server/pid"
  done
  if ours; then rm -f "$settings"; fi
  rm -rf "$server_dir"
}

status() {
  if running; then
    echo "The demo server runs: database on 127.0.0.1:$(cat "$server_dir/mariadb/port")," \
      "ssh on 127.0.0.1:$(cat "$server_dir/sshd/port"); settings in $settings."
  else
    echo "The demo server does not run."
  fi
}

start_mariadb() {
  local db="$server_dir/mariadb"
  # The database's temporary files in a folder of its own: the user's
  # TMPDIR may be one the server cannot write, or shared with other servers.
  mkdir -p "$db/tmp"
  export TMPDIR="$db/tmp"
  # The database's administrator is the user running this script, through
  # the socket in the demo folder only (the database's own root account is
  # left to the system's root); the program's account is the only one on
  # TCP.
  mariadb-install-db --no-defaults --user="$user" --datadir="$db/data" \
    --auth-root-authentication-method=socket --auth-root-socket-user="$user" \
    --skip-test-db >"$db/install.log" 2>&1 ||
    { echo "mariadb-install-db failed:"; cat "$db/install.log"; return 1; }
  local port
  port="$(free_port)"
  launch_mariadbd "$db" "$db/data" "$port"
  client=(mariadb --no-defaults --protocol=socket --socket="$db/mysqld.sock" -u"$user")
  answers() { "${client[@]}" -e 'SELECT 1' >/dev/null 2>&1; }
  wait_for_server mariadbd "$db" 300 answers || return 1
  # The program's account with a password made here; it goes to the server
  # and the settings file only, never onto a command line.
  db_password="$(openssl rand -hex 16)"
  {
    cat "$root/scripts/central-tables.sql"
    echo "CREATE USER 'xevhub_xevpro'@'127.0.0.1' IDENTIFIED BY '$db_password';"
    echo "GRANT SELECT, INSERT, DELETE ON xevhub_Risk.* TO 'xevhub_xevpro'@'127.0.0.1';"
    echo "GRANT SELECT, INSERT ON xevhub_msg.* TO 'xevhub_xevpro'@'127.0.0.1';"
    echo "FLUSH PRIVILEGES;"
  } | "${client[@]}" || return 1
  echo "$port" >"$db/port"
}

start_sshd() {
  local ssh="$server_dir/sshd" db_port="$1"
  mkdir -p "$ssh"
  ssh-keygen -q -t ed25519 -N '' -C 'xev demo host' -f "$ssh/host_key"
  ssh-keygen -q -t ed25519 -N '' -C 'xev demo tunnel' -f "$ssh/client_key"
  # The tunnel's key may forward to the database and do nothing else: no
  # shell, no command, no other port.
  echo "restrict,port-forwarding,command=\"/bin/false\",permitopen=\"127.0.0.1:$db_port\" $(cat "$ssh/client_key.pub")" \
    >"$ssh/authorized_keys"
  local port
  port="$(free_port)"
  {
    sshd_base_config "$ssh" "$port"
    echo "PermitOpen 127.0.0.1:$db_port"
    echo "AllowAgentForwarding no"
    echo "AllowStreamLocalForwarding no"
    echo "PermitTunnel no"
  } >"$ssh/sshd_config"
  launch_sshd "$ssh" "$port" || return 1
  echo "$port" >"$ssh/port"
}

write_settings() {
  local db_port ssh_port
  db_port="$(cat "$server_dir/mariadb/port")"
  ssh_port="$(cat "$server_dir/sshd/port")"
  local tmp
  tmp="$(mktemp "$build/.XEVServer.ini.XXXXXX")"  # made owner-only
  cat >"$tmp" <<SETTINGS
$mark
; Stop the demo server with: scripts/demo-server.sh stop (which removes this file).
[Tunnel]
Host=127.0.0.1
Port=$ssh_port
User=$user
KeyFile=$server_dir/sshd/client_key
KnownHosts=$server_dir/sshd/known_hosts
Password=
RemoteHost=127.0.0.1
RemotePort=$db_port

[Database]
User=xevhub_xevpro
Password=$db_password
SETTINGS
  chmod 600 "$tmp"
  mv -f "$tmp" "$settings"
}

start() {
  if running; then
    status
    return 0
  fi
  if [ -f "$settings" ] && ! ours; then
    echo "$settings exists and was not written by this script; it is left as it is."
    echo "Move it away to try the demo server."
    return 1
  fi
  stop  # what a killed earlier run left
  "$root/scripts/install-deps.sh"
  # shellcheck source=../tests/support/fixtures/local_servers.sh
  source "$helpers/local_servers.sh"
  mkdir -p "$build"
  # Everything made from here on (keys, database, settings) is owner-only.
  umask 077
  mkdir -p "$server_dir"
  chmod 700 "$server_dir"
  # From here a start that fails, whichever step, stops every server it
  # started (by the ids in the pid files of its folder) and removes that
  # folder, which this run made, and nothing else.
  started=0
  trap '[ "$started" = 1 ] || { echo "The demo server did not start; stopping what did."; stop; }' EXIT
  trap 'exit 1' INT TERM HUP
  start_mariadb
  start_sshd "$(cat "$server_dir/mariadb/port")"
  write_settings
  started=1
  status
  echo "Now start the program with scripts/run.sh: the message board (Msg) and"
  echo "ENTER on the risk page reach this server. Stop it with: scripts/demo-server.sh stop"
}

case "${1:-start}" in
  start) start ;;
  stop) stop; echo "The demo server is stopped." ;;
  status) status ;;
  *) echo "usage: $0 [start|stop|status]" >&2; exit 2 ;;
esac
