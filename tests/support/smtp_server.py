#!/usr/bin/env python3
"""Mail servers for the tests, on 127.0.0.1 only, in one process.

Starts four servers on free ports and writes each port into --dir:
  port           SMTP over implicit TLS (smtps), login required
  starttls_port  SMTP that requires STARTTLS before anything else, login required
  plain_port     SMTP without TLS that offers a login in clear (a client
                 that logs in here has sent its password in clear)
  silent_port    accepts connections and never answers
Both TLS servers use --cert/--key. Accounts are given as --account
USER:PASSWORD. Every delivered message is kept in the maildir
<dir>/<server>/maildir, and a decoded copy in <dir>/<server>/messages/*.json
(envelope, headers, the text of each part) for the tests to read. Every
login attempt, good or bad, is appended to <dir>/<server>/auth.log.
"""
import argparse
import asyncio
import email
import email.policy
import json
import mailbox
import os
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Recorder:
    """Stores delivered messages of one server."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(os.path.join(folder, "messages"), exist_ok=True)
        self.maildir = mailbox.Maildir(os.path.join(folder, "maildir"), create=True)
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        if isinstance(raw, str):
            raw = raw.encode("utf-8")
        self.maildir.add(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        parts = []
        for part in msg.walk():
            if part.is_multipart():
                continue
            parts.append({"content_type": part.get_content_type(),
                          "charset": part.get_content_charset() or "",
                          "transfer_encoding": part.get("Content-Transfer-Encoding", ""),
                          "text": part.get_content()})
        record = {"mail_from": envelope.mail_from,
                  "rcpt_tos": list(envelope.rcpt_tos),
                  "login": session.auth_data if session.authenticated else None,
                  "tls": session.ssl is not None or server.transport.get_extra_info("sslcontext") is not None,
                  "headers": {k: str(v) for k, v in msg.items()},
                  "raw_header_lines": [line for line in raw.split(b"\r\n\r\n", 1)[0].decode("utf-8", "replace").split("\r\n")],
                  "parts": parts}
        self.count += 1
        path = os.path.join(self.folder, "messages", "%04d.json" % self.count)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False, indent=1)
        os.rename(path + ".tmp", path)
        return "250 Message accepted for delivery"


class Accounts:
    """Checks logins against the accounts given, and logs every attempt."""

    def __init__(self, accounts, folder):
        self.accounts = accounts
        self.log = os.path.join(folder, "auth.log")

    def __call__(self, server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        login = auth_data.login.decode("utf-8", "replace")
        password = auth_data.password.decode("utf-8", "replace")
        ok = self.accounts.get(login) == password
        with open(self.log, "a", encoding="utf-8") as f:
            f.write("%s %s %s\n" % (mechanism, login, "accepted" if ok else "refused"))
        # A refusal not marked unhandled leaves the client without an answer.
        return AuthResult(success=ok, handled=False, auth_data=login)


def tls_context(cert, key):
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    return ctx


async def serve(args):
    accounts = dict(a.split(":", 1) for a in args.account)
    loop = asyncio.get_running_loop()
    servers = {}

    def smtp_factory(name, **kwargs):
        folder = os.path.join(args.dir, name)
        handler = Recorder(folder)
        auth = Accounts(accounts, folder)
        return lambda: SMTP(handler, hostname="mail.fixture.test", authenticator=auth, **kwargs)

    servers["port"] = await loop.create_server(
        smtp_factory("smtps", auth_required=True, auth_require_tls=False),
        host="127.0.0.1", port=0, ssl=tls_context(args.cert, args.key))
    servers["starttls_port"] = await loop.create_server(
        smtp_factory("starttls", tls_context=tls_context(args.cert, args.key), require_starttls=True,
                     auth_required=True, auth_require_tls=True),
        host="127.0.0.1", port=0)
    servers["plain_port"] = await loop.create_server(
        smtp_factory("plain", auth_require_tls=False), host="127.0.0.1", port=0)

    async def silent(reader, writer):
        await reader.read()  # until the client gives up
        writer.close()

    servers["silent_port"] = await asyncio.start_server(silent, host="127.0.0.1", port=0)

    # The main port last: its file tells the fixture that everything listens.
    for name in ["starttls_port", "plain_port", "silent_port", "port"]:
        port = servers[name].sockets[0].getsockname()[1]
        tmp = os.path.join(args.dir, name + ".tmp")
        with open(tmp, "w") as f:
            f.write(str(port))
        os.rename(tmp, os.path.join(args.dir, name))
    await asyncio.Event().wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--account", action="append", default=[])
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
