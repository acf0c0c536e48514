#!/usr/bin/env python3
"""A logging relay between two copies of the program, over 127.0.0.1 only.

    relay.py LISTEN_PORT HOST_PORT LOG

Takes one connection on LISTEN_PORT (the remote player's copy), connects it
to the host's copy on HOST_PORT, and passes every byte both ways unchanged,
as it comes. Each whole line goes to LOG as it passed: "H " for a line the
host sent, "C " for one the remote player sent, then the line's bytes and a
line feed. It ends when either side closes (the other is closed too) or when
nobody joins within WAIT seconds.
"""
import os
import selectors
import socket
import sys

WAIT = float(os.environ.get("GRISK_PEER_WAIT", "120"))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    listen_port, host_port, log_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", listen_port))
    listener.listen(1)
    listener.settimeout(WAIT)
    print("relay: listening on %d for the host on %d" % (listen_port, host_port), flush=True)
    client, _ = listener.accept()
    listener.close()
    host = socket.create_connection(("127.0.0.1", host_port), timeout=WAIT)
    for s in (client, host):
        s.setblocking(False)
    sides = {host: (client, b"H "), client: (host, b"C ")}
    pending = {host: b"", client: b""}
    counts = {b"H ": 0, b"C ": 0}
    sel = selectors.DefaultSelector()
    for s in sides:
        sel.register(s, selectors.EVENT_READ)
    with open(log_path, "ab") as log:
        open_sides = 2
        while open_sides == 2:
            for key, _ in sel.select():
                src = key.fileobj
                dst, tag = sides[src]
                try:
                    data = src.recv(65536)
                except BlockingIOError:
                    continue
                except ConnectionResetError:
                    data = b""
                if not data:
                    open_sides -= 1
                    break
                dst.setblocking(True)
                dst.sendall(data)
                dst.setblocking(False)
                pending[src] += data
                *lines, pending[src] = pending[src].split(b"\n")
                for line in lines:
                    log.write(tag + line + b"\n")
                    counts[tag] += 1
                log.flush()
    for s in sides:
        s.close()
    print("relay: passed %d lines of the host and %d of the remote player" % (counts[b"H "], counts[b"C "]),
          flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
