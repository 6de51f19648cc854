#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves the web build's folder on 127.0.0.1, as a web server set up for it would: a file's
Brotli copy beside it (stavello.wasm.br) goes to a browser that accepts br, else its gzipped copy
(stavello.wasm.gz) to one that accepts gzip, else the file, each with the file's own type, and
WebAssembly goes as application/wasm, which browsers compile while it downloads. It counts the
bytes it sends, for the benchmark. For script/web --serve and the browser tests; a real server's
setup is in the README.

  web_server.py FOLDER [--port N]     prints the page's address, then serves until stopped
"""

import argparse
import functools
import http.server
import pathlib
import sys
import threading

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


# The compressed copies a file may have beside it, by the coding a browser names them with in
# Accept-Encoding, in the order they are preferred where it takes both alike: Brotli's is smaller.
CODINGS = {"br": ".br", "gzip": ".gz"}


def accepted(header):
    """The codings of ours an Accept-Encoding header takes, each with its weight: a coding that
    it names with q=0, or that it does not name where it names no "*" either, it refuses."""
    weights = {}
    for part in (header or "").split(","):
        coding, *parameters = [item.strip() for item in part.split(";")]
        weight = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if coding:
            weights[coding.lower()] = weight
    given = {coding: weights.get(coding, weights.get("*", 0.0)) for coding in CODINGS}
    return {coding: weight for coding, weight in given.items() if weight > 0}


def chosen_copy(path, header):
    """The coding and the file to send for the path asked for: its best copy that the browser
    takes and that is there, or (None, path)."""
    weights = accepted(header)
    for coding in sorted(weights, key=lambda coding: -weights[coding]):
        copy = path.with_name(path.name + CODINGS[coding])
        if copy.is_file():
            return coding, copy
    return None, path


class Counter:
    """The bytes of the responses' bodies a server has sent: the page's, and apart from them the
    offline worker's, from the browser's request for the worker's script on, which comes after
    the page's first frame: the worker then fetches the page's files anew for the next visit,
    which is no part of this one's download."""

    def __init__(self):
        self.lock = threading.Lock()
        self.page = 0
        self.worker = 0
        self.worker_asked = False
        # The codings the page's files that have compressed copies were sent in, "identity"
        # for none.
        self.sent_as = set()

    def add(self, size):
        with self.lock:
            if self.worker_asked:
                self.worker += size
            else:
                self.page += size

    def ask_worker(self):
        with self.lock:
            self.worker_asked = True

    def send_as(self, coding):
        with self.lock:
            if not self.worker_asked:
                self.sent_as.add(coding)

    def codings(self):
        with self.lock:
            return set(self.sent_as)

    def read(self):
        """The page's bytes, the worker's, and whether the worker has been asked for."""
        with self.lock:
            return self.page, self.worker, self.worker_asked


class Handler(http.server.SimpleHTTPRequestHandler):
    counter = Counter()  # each server's own, which serve() gives it

    def send_head(self):
        # A browser asks for an offline worker's script, and for nothing else, with this header.
        if self.headers.get("Service-Worker") == "script":
            self.counter.ask_worker()
        path = pathlib.Path(self.translate_path(self.path))
        # What is sent for a file of the page depends on what the browser takes, which a cache on
        # the way must know, whichever it is sent.
        self.varies = path.suffix in TYPES
        if not self.varies:
            return super().send_head()
        coding, chosen = chosen_copy(path, self.headers.get("Accept-Encoding"))
        if any(path.with_name(path.name + ending).is_file() for ending in CODINGS.values()):
            self.counter.send_as(coding or "identity")
        if coding is None:
            return super().send_head()
        try:
            file = open(chosen, "rb")
        except OSError:
            self.send_error(404)
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES[path.suffix])
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(chosen.stat().st_size))
        self.end_headers()
        return file

    def copyfile(self, source, outputfile):
        """Sends a body, counting its bytes as they go: each before it is sent, so that a client
        that has had the bytes finds them counted."""
        while chunk := source.read(64 * 1024):
            self.counter.add(len(chunk))
            outputfile.write(chunk)

    def guess_type(self, path):
        return TYPES.get(pathlib.Path(path).suffix) or super().guess_type(path)

    def end_headers(self):
        # A rebuilt page is fetched again rather than taken from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "varies", False):
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Security-Policy", POLICY)
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


def serve(folder, port, host="127.0.0.1"):
    """A server of the folder on the machine's address given, 127.0.0.1 unless told; port 0
    takes a free one. Its counter, server.counter, counts the bytes it sends."""
    counter = Counter()
    handler = functools.partial(
        type("CountingHandler", (Handler,), {"counter": counter}), directory=str(folder)
    )
    server = http.server.ThreadingHTTPServer((host, port), handler)
    server.counter = counter
    return server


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
