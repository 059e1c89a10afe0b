#!/usr/bin/env python3
"""Serves the built site: wasm with its own type (browsers compile it while it downloads), the
brotli copies site.sh made when the browser takes them (as any real host compresses), and no
caching by the browser itself, so the service worker sees each new build at once.
   serve.py SITE_DIR PORT ADDRESS"""
import functools
import io
import os
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        compressed = path + ".br"
        if "br" in self.headers.get("Accept-Encoding", "") and os.path.isfile(compressed):
            kind = self.guess_type(path)
            with open(compressed, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Encoding", "br")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if "--quiet" not in sys.argv:
            super().log_message(format, *args)


def main():
    site, port, address = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer((address, port), handler) as server:
        print(f"web: serving {site} on http://{address}:{port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
