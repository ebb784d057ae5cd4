"""A folder of static files served from 127.0.0.1, on a port the system picks, as a web server
sends them: compressed with Brotli for a browser that accepts it, so that sizes and timings are
a real server's. Every request is noted, with the bytes its answer's body took.
"""
import http.server
import mimetypes
import os
import sys
import threading

import brotli

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
}
# Already compressed: sent as they are.
COMPRESSED = ('.woff2', '.png')


class Request:
    def __init__(self, path, status, sent, encoding, accepted=''):
        self.path = path
        self.accepted = accepted  # the encodings the browser said it takes
        self.status = status
        self.sent = sent  # bytes of the answer's body, as sent
        self.encoding = encoding

    def __repr__(self):
        return 'Request(%r, %d, %d, %r, %r)' % (self.path, self.status, self.sent, self.encoding,
                                                 self.accepted)


class Server:
    """Serves `folder` until stop(); `requests` lists what was asked, in order."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.requests = []
        self._lock = threading.Lock()
        self._compressed = {}
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = 'HTTP/1.1'

            def do_GET(self):
                server._answer(self)

            def log_message(self, *args):
                pass

        class Quiet(http.server.ThreadingHTTPServer):
            # A browser that closes a connection it no longer needs (a browser quit while
            # a file was being sent) is no fault of the page's; anything else is reported.
            def handle_error(self, request, client_address):
                if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
                    super().handle_error(request, client_address)

        self.httpd = Quiet(('127.0.0.1', 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.url = 'http://127.0.0.1:%d/' % self.port
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def _body(self, path, brotli_ok):
        with open(path, 'rb') as file:
            data = file.read()
        extension = os.path.splitext(path)[1]
        if not brotli_ok or extension in COMPRESSED:
            return data, None
        with self._lock:
            if path not in self._compressed:
                self._compressed[path] = brotli.compress(data, quality=11)
            return self._compressed[path], 'br'

    def _answer(self, handler):
        path = handler.path.split('?', 1)[0].split('#', 1)[0]
        relative = path.lstrip('/') or 'index.html'
        if relative.endswith('/'):
            relative += 'index.html'
        full = os.path.realpath(os.path.join(self.folder, relative))
        if not full.startswith(self.folder + os.sep) or not os.path.isfile(full):
            body = b'not found\n'
            handler.send_response(404)
            handler.send_header('Content-Type', 'text/plain')
            handler.send_header('Content-Length', str(len(body)))
            handler.end_headers()
            handler.wfile.write(body)
            self._note(Request(path, 404, len(body), None, handler.headers.get('Accept-Encoding', '')))
            return
        # A file unchanged since the browser last had it is not sent again.
        stat = os.stat(full)
        tag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        if handler.headers.get('If-None-Match') == tag:
            handler.send_response(304)
            handler.send_header('ETag', tag)
            handler.send_header('Content-Length', '0')
            handler.end_headers()
            self._note(Request(path, 304, 0, None, handler.headers.get('Accept-Encoding', '')))
            return
        accepts = handler.headers.get('Accept-Encoding', '')
        brotli_ok = 'br' in [part.split(';')[0].strip() for part in accepts.split(',')]
        body, encoding = self._body(full, brotli_ok)
        extension = os.path.splitext(full)[1]
        handler.send_response(200)
        handler.send_header('Content-Type', TYPES.get(extension) or
                            mimetypes.guess_type(full)[0] or 'application/octet-stream')
        if encoding:
            handler.send_header('Content-Encoding', encoding)
        handler.send_header('Vary', 'Accept-Encoding')
        # asked again each time, answered "not modified" while it is not
        handler.send_header('Cache-Control', 'no-cache')
        handler.send_header('ETag', tag)
        handler.send_header('Content-Length', str(len(body)))
        handler.end_headers()
        handler.wfile.write(body)
        self._note(Request(path, 200, len(body), encoding, accepts))

    def _note(self, request):
        with self._lock:
            self.requests.append(request)

    def taken(self):
        """What was asked so far; empties the list."""
        with self._lock:
            taken, self.requests = self.requests, []
        return taken

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
