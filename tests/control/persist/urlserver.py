#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the download tests.

  urlserver.py start ROOT PORTFILE LIFETIME
      serves the files of ROOT from a process of its own, writes "PORT PID"
      to PORTFILE once it listens, and ends by itself after LIFETIME seconds;
  urlserver.py stop PORTFILE
      ends the server that PORTFILE names.

Besides the files of ROOT, /endless answers with the head of a chart
archive and then zero bytes without end (at most 96 MiB); /loop redirects
to itself; /silent takes the request and never answers (for 120 s);
/trickle sends the head of a chart archive and then a byte every half
second (for 120 s); /to-file redirects to a file: address.
"""
import functools
import http.server
import os
import signal
import subprocess
import sys
import threading
import time

HEAD = bytes([0, 0, 8, 0, 7, 0, 11]) + b"Wv_CHART.3D"
ENDLESS_CAP = 96 * 1024 * 1024


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/loop"):
            self.send_response(302)
            self.send_header("Location", "/loop")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.path == "/to-file":
            self.send_response(302)
            self.send_header("Location", "file:///c:/windows/win.ini")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.path == "/silent":
            time.sleep(120)
            return
        if self.path == "/trickle":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(HEAD) + 240))
            self.end_headers()
            try:
                self.wfile.write(HEAD)
                self.wfile.flush()
                for _ in range(240):
                    time.sleep(0.5)
                    self.wfile.write(b"\0")
                    self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        if self.path == "/endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            chunk = bytes(64 * 1024)
            sent = 0
            try:
                self.wfile.write(HEAD)
                while sent < ENDLESS_CAP:
                    self.wfile.write(chunk)
                    sent += len(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        super().do_GET()


def serve(root, portfile, lifetime):
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    timer = threading.Timer(lifetime, server.shutdown)
    timer.daemon = True
    timer.start()
    signal.signal(signal.SIGTERM, lambda *a: threading.Thread(target=server.shutdown).start())
    tmp = portfile + ".tmp"
    with open(tmp, "w") as f:
        f.write("%d %d\n" % (server.server_address[1], os.getpid()))
    os.replace(tmp, portfile)
    try:
        server.serve_forever()
    finally:
        try:
            os.remove(portfile)
        except OSError:
            pass


def start(root, portfile, lifetime):
    os.makedirs(root, exist_ok=True)
    try:
        os.remove(portfile)
    except OSError:
        pass
    subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", root, portfile, str(lifetime)],
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                     start_new_session=True)
    for _ in range(200):
        if os.path.exists(portfile):
            print("server listening:", open(portfile).read().strip())
            return 0
        time.sleep(0.05)
    print("server did not start")
    return 1


def stop(portfile):
    try:
        port, pid = open(portfile).read().split()
    except (OSError, ValueError):
        return 0
    try:
        os.kill(int(pid), signal.SIGTERM)
    except OSError:
        pass
    return 0


def main(argv):
    if len(argv) == 5 and argv[1] == "start":
        return start(argv[2], argv[3], float(argv[4]))
    if len(argv) == 5 and argv[1] == "serve":
        serve(argv[2], argv[3], float(argv[4]))
        return 0
    if len(argv) == 3 and argv[1] == "stop":
        return stop(argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
