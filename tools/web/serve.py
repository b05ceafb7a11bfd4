#!/usr/bin/python3
"""Serves the web build's folder on one address (127.0.0.1 unless told otherwise) and a free port.

Files go gzip-compressed to a browser that accepts it (the wasm and the asset package shrink to
less than half), with the wasm's own MIME type so the browser compiles it while it downloads.
Prints one line, "serving URL", once it listens. Only files of the folder are served.
"""
import argparse
import gzip
import http.server
import os
import socketserver
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json"}


def make_handler(root):
    cache = {}
    lock = threading.Lock()

    def load(path):
        with lock:
            stamp = os.stat(path).st_mtime_ns
            hit = cache.get(path)
            if hit and hit[0] == stamp:
                return hit[1], hit[2]
            with open(path, "rb") as f:
                raw = f.read()
            packed = gzip.compress(raw, compresslevel=6)
            cache[path] = (stamp, raw, packed)
            return raw, packed

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            name = self.path.split("?", 1)[0].split("#", 1)[0]
            if name.endswith("/"):
                name += "index.html"
            path = os.path.realpath(os.path.join(root, name.lstrip("/")))
            if not path.startswith(root + os.sep) or not os.path.isfile(path):
                self.send_error(404)
                return
            raw, packed = load(path)
            zipped = "gzip" in self.headers.get("Accept-Encoding", "")
            body = packed if zipped else raw
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            if zipped:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            self.wfile.write(body)

    return Handler


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that closes a connection it no longer needs is no error of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


def start(root, host="127.0.0.1", port=0):
    """A running server (in a thread) and its URL."""
    server = Server((host, port), make_handler(os.path.realpath(root)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    shown = "127.0.0.1" if host in ("0.0.0.0", "") else host
    return server, "http://%s:%d/" % (shown, server.server_address[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the web build's folder (build/web/apps/web)")
    parser.add_argument("--host", default="127.0.0.1",
                        help="address to listen on (0.0.0.0 to open the game from a phone on the same network)")
    parser.add_argument("--port", type=int, default=0, help="port (default: a free one)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "oxbeam.wasm")):
        sys.exit("serve: no web build in %s (cmake --preset web && cmake --build --preset web)" % args.folder)
    server, url = start(args.folder, args.host, args.port)
    print("serving %s" % url, flush=True)
    if args.host == "0.0.0.0":
        print("(on this network: http://THIS-MACHINE'S-ADDRESS:%d/)" % server.server_address[1], flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
