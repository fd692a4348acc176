#!/usr/bin/env python3
"""Web pages for the tests, served on 127.0.0.1 only.

Serves the files under --root. A request with a query string is answered
from the file named after the path and the query joined by "@" when it
exists (for example "mgetmetar.php@cccc=KDEN"), otherwise from the path's
own file. A request for "/to-host/HOST/REST" is redirected (302) to
"http://HOST:PORT/REST" with the same query, PORT being this server's: a
server that sends its pages elsewhere. A request for "/long-line/N/REST"
answers a page whose one line is the query's station (cccc) and N nines.
The chosen port is written to --port-file once the server listens. With
--cert and --key it speaks https with that certificate.
"""
import argparse
import http.server
import io
import os
import ssl
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    # The portal's pages are programs ending ".exe" that answer with HTML.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".php": "text/html", ".exe": "text/html",
                      ".TXT": "text/plain", ".txt": "text/plain"}

    def send_head(self):
        parsed = urllib.parse.urlsplit(self.path)
        parts = parsed.path.split("/", 3)
        if len(parts) == 4 and parts[1] == "to-host":
            target = "http://%s:%d/%s" % (parts[2], self.server.server_address[1], parts[3])
            if parsed.query:
                target += "?" + parsed.query
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        if len(parts) == 4 and parts[1] == "long-line" and parts[2].isdigit():
            # A weather page whose report line is as long as asked: a page
            # gone wrong, or one made to hold the window that shows it.
            station = urllib.parse.parse_qs(parsed.query).get("cccc", ["KXYZ"])[0]
            body = ("<html><body><pre>%s %s\n</pre></body></html>" % (station, "9" * int(parts[2]))).encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()

    def translate_path(self, path):
        parsed = urllib.parse.urlsplit(path)
        base = super().translate_path(parsed.path)
        if parsed.query:
            candidate = base + "@" + urllib.parse.unquote(parsed.query).replace("/", "%2F")
            if os.path.isfile(candidate):
                return candidate
        return base

    def guess_type(self, path):
        if "@" in os.path.basename(path):
            path = path.split("@", 1)[0]
        guessed = super().guess_type(path)
        # Stand-ins for server programs (".exe", ".asp", paths without an
        # extension) answer with HTML, as the programs do.
        return "text/html" if guessed == "application/octet-stream" else guessed

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, fmt, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    os.chdir(args.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    tmp = args.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(tmp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
