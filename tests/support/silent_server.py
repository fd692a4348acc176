"""A server that takes every TCP connection on 127.0.0.1 and never answers:
an SSH, SMTP or web server that hangs after the connection is made. Writes
its port into the file --port-file once it listens."""
import argparse
import os
import socket


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    partial = args.port_file + ".part"
    with open(partial, "w") as f:
        f.write(str(listener.getsockname()[1]))
    os.replace(partial, args.port_file)
    held = []  # the connections stay open, unanswered and unread
    while True:
        connection, _ = listener.accept()
        held.append(connection)


if __name__ == "__main__":
    main()
