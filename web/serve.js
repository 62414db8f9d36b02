// SPDX-License-Identifier: MIT
// A static server for the site on 127.0.0.1, with what a good static host adds: the
// right types, gzip for those who accept it, the Content-Security-Policy as a header.
//
//   node web/serve.js SITE_FOLDER [PORT]
"use strict";

const http = require("http");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};
const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; " +
  "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// Each file is compressed once, as a static host keeps it compressed.
const compressed = new Map();
function gzipOf(file, body) {
  if (!compressed.has(file)) {
    compressed.set(file, zlib.gzipSync(body, { level: 9 }));
  }
  return compressed.get(file);
}

function serve(root, port, ready) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    let file;
    try {
      file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
    } catch (error) {
      response.writeHead(400).end();
      return;
    }
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep)) {
      file = path.join(file, "index.html");
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      const headers = {
        "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
        "Content-Security-Policy": policy,
        "X-Content-Type-Options": "nosniff",
        "Cache-Control": "no-cache",
        "Vary": "Accept-Encoding",
      };
      if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        headers["Content-Encoding"] = "gzip";
        body = gzipOf(file, body);
      }
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    });
  });
  server.listen(port, "127.0.0.1", () => ready?.(server));
  return server;
}

module.exports = { serve };

if (require.main === module) {
  const root = path.resolve(process.argv[2] ?? ".") + path.sep;
  const port = Number(process.argv[3] ?? 8080);
  serve(root, port, () => console.log(`Wendova on http://127.0.0.1:${port}/ (Ctrl+C ends)`));
}
