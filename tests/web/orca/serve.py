#!/usr/bin/env python3
"""Serves a folder from 127.0.0.1 on a port the system picks, and writes the port to a file
once it accepts connections; every request is logged to standard error.

    serve.py FOLDER PORT_FILE
"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.woff2': 'font/woff2'}


def main():
    folder, port_file = sys.argv[1], sys.argv[2]
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler) as server:
        written = port_file + '.part'
        with open(written, 'w') as f:
            f.write('%d\n' % server.server_address[1])
        os.replace(written, port_file)
        server.serve_forever()


if __name__ == '__main__':
    main()
