// SPDX-License-Identifier: MIT
// A static server for the site on 127.0.0.1, with what a good static host adds: the
// right types, brotli or gzip for those who accept it, the Content-Security-Policy as a
// header, a validator on every file (ETag and Last-Modified, answered with 304 when
// unchanged), and files named by their contents' hash kept by the browser for good.
// A request that names no file of the site is refused (400 for a path that cannot be
// one, 404 for one that is not, 405 for a method other than GET and HEAD); no request
// ends the server.
//
//   node web/serve.js SITE_FOLDER [PORT]
"use strict";

const crypto = require("crypto");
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

// A file as served: its body, compressed once with brotli and with gzip (as a static
// host keeps it compressed), and its validators. Kept until the file on disk changes.
const kept = new Map();
function fileOf(file, stat, body) {
  const held = kept.get(file);
  if (held !== undefined && held.mtimeMs === stat.mtimeMs && held.size === stat.size) {
    return held;
  }
  const entry = {
    mtimeMs: stat.mtimeMs,
    size: stat.size,
    body,
    br: zlib.brotliCompressSync(body, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    } }),
    gzip: zlib.gzipSync(body, { level: 9 }),
    hash: crypto.createHash("sha256").update(body).digest("base64url").slice(0, 22),
    modified: stat.mtime.toUTCString(),
  };
  kept.set(file, entry);
  return entry;
}

// The smallest of the file's forms the request accepts: brotli, gzip or the body itself;
// each form has a validator of its own.
function formOf(served, accepted) {
  for (const encoding of ["br", "gzip"]) {
    if (new RegExp(`\\b${encoding}\\b`).test(accepted) && served[encoding].length < served.body.length) {
      return { encoding, sent: served[encoding], etag: `"${served.hash}-${encoding}"` };
    }
  }
  return { encoding: undefined, sent: served.body, etag: `"${served.hash}"` };
}

// The file under the root a request's path names, or the status that refuses it: 400
// for a path that cannot name a file (an invalid percent-encoding, a NUL byte), 404 for
// one outside the site.
function fileFor(root, target) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(target, "http://127.0.0.1").pathname);
  } catch (error) {
    return { status: 400 };
  }
  if (pathname.includes("\0") || pathname.includes("\\")) {
    return { status: 400 };
  }
  let file = path.resolve(root, "." + path.posix.normalize(pathname));
  if (file !== root.slice(0, -1) && !file.startsWith(root)) {
    return { status: 404 };
  }
  if (pathname.endsWith("/")) {
    file = path.join(file, "index.html");
  }
  return { file };
}

// A file whose name carries its contents' hash (web/fingerprint.js) never changes: the
// browser keeps it for good. Any other is asked for again, and answered with 304 when
// its validators still hold.
function cachingOf(file) {
  return /\.[0-9a-f]{10}\.\w+$/.test(file) ? "public, max-age=31536000, immutable" : "no-cache";
}

function refuse(response, status, headers = {}) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...headers });
  response.end(`${status} ${http.STATUS_CODES[status]}\n`);
}

function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    refuse(response, 405, { Allow: "GET, HEAD" });
    return;
  }
  const { file, status } = fileFor(root, request.url);
  if (status !== undefined) {
    refuse(response, status);
    return;
  }
  fs.stat(file, (statError, stat) => {
    if (statError || !stat.isFile()) {
      refuse(response, 404);
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        refuse(response, 404);
        return;
      }
      const served = fileOf(file, stat, body);
      const { encoding, sent, etag } = formOf(served, request.headers["accept-encoding"] ?? "");
      const headers = {
        "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
        "Content-Security-Policy": policy,
        "X-Content-Type-Options": "nosniff",
        "Cache-Control": cachingOf(file),
        "ETag": etag,
        "Last-Modified": served.modified,
        "Vary": "Accept-Encoding",
      };
      const unchanged = request.headers["if-none-match"] !== undefined
        ? request.headers["if-none-match"].split(/\s*,\s*/).includes(etag)
        : request.headers["if-modified-since"] === served.modified;
      if (unchanged) {
        response.writeHead(304, headers).end();
        return;
      }
      if (encoding !== undefined) {
        headers["Content-Encoding"] = encoding;
      }
      headers["Content-Length"] = sent.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : sent);
    });
  });
}

function serve(root, port, ready) {
  const server = http.createServer((request, response) => {
    try {
      answer(root, request, response);
    } catch (error) {
      // A fault of the server's own: this request fails, the server goes on.
      if (!response.headersSent) {
        refuse(response, 500);
      } else {
        response.destroy();
      }
    }
  });
  // A request that is not HTTP is answered and its connection closed.
  server.on("clientError", (error, socket) => {
    if (socket.writable) {
      socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    } else {
      socket.destroy();
    }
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
