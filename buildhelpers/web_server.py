#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves the web build's folder on 127.0.0.1, as a web server set up for it would: a file's
gzipped copy beside it (stavello.wasm.gz) goes to a browser that accepts gzip, with the file's
own type, and WebAssembly goes as application/wasm, which browsers compile while it downloads.
For script/web --serve and the browser tests; a real server's setup is in the README.

  web_server.py FOLDER [--port N]     prints the page's address, then serves until stopped
"""

import argparse
import functools
import http.server
import pathlib
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".qm": "application/octet-stream",
    ".ttf": "font/ttf",
}

# The strictest policy the page runs under, which a school's server may send: scripts and style
# only from the site's own files, WebAssembly compiled from them, and nothing else from anywhere.
POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'"


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        compressed = path.with_name(path.name + ".gz")
        accepts = self.headers.get("Accept-Encoding", "")
        if (
            path.suffix not in TYPES
            or not compressed.is_file()
            or "gzip" not in [part.split(";")[0].strip() for part in accepts.split(",")]
        ):
            return super().send_head()
        try:
            file = open(compressed, "rb")
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES[path.suffix])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(compressed.stat().st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file

    def guess_type(self, path):
        return TYPES.get(pathlib.Path(path).suffix) or super().guess_type(path)

    def end_headers(self):
        # A rebuilt page is fetched again rather than taken from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Content-Security-Policy", POLICY)
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


def serve(folder, port, host="127.0.0.1"):
    """A server of the folder on the machine's address given, 127.0.0.1 unless told; port 0
    takes a free one."""
    handler = functools.partial(Handler, directory=str(folder))
    return http.server.ThreadingHTTPServer((host, port), handler)


def main(argv):
    parser = argparse.ArgumentParser(prog="web_server.py", description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--port", type=int, default=8080)
    arguments = parser.parse_args(argv)
    if not (arguments.folder / "stavello.html").is_file():
        sys.exit(f"web_server.py: no stavello.html in {arguments.folder}: run script/web")
    server = serve(arguments.folder, arguments.port)
    print(f"http://127.0.0.1:{server.server_address[1]}/stavello.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main(sys.argv[1:])
