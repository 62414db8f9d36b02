// SPDX-License-Identifier: MIT
// Gives the site's files that never change under their name a name that carries their
// contents' hash ("page.css" becomes "page.0123456789.css"), and writes the new names
// into every file that names them. Such a file can be kept by the browser's cache for
// good and fetched once, by the page or by the service worker, whichever asks first.
// The page itself, the service worker, the manifest, the help texts and the licences
// keep their names. A file is renamed after the files it names, so that its hash covers
// their new names.
//
//   node web/fingerprint.js SITE_FOLDER
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const kept = new Set(["index.html", "offline.js", "manifest.webmanifest", "LICENSE.txt"]);
const textTypes = new Set([".html", ".css", ".js", ".webmanifest"]);

function filesOf(folder, under = "") {
  return fs.readdirSync(path.join(folder, under), { withFileTypes: true }).flatMap((entry) => {
    const name = path.posix.join(under, entry.name);
    return entry.isDirectory() ? filesOf(folder, name) : [name];
  });
}

// A file named by another as the address of a link, a script, a style's url() or a
// fetch: its path from the site's folder, within quotes or parentheses. Comments that
// speak of a file by its path in the source tree are left alone.
function mention(file) {
  const escaped = file.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  return new RegExp(`(?<=["'(](?:\\./)?)${escaped}(?=["')])`, "g");
}

function fingerprint(site) {
  const files = filesOf(site);
  const texts = files.filter((file) => textTypes.has(path.extname(file)));
  const read = (file) => fs.readFileSync(path.join(site, file));
  let waiting = files.filter((file) => !kept.has(path.posix.basename(file)) && !file.startsWith("help/"));
  const renamed = new Map();
  while (waiting.length > 0) {
    // The next file names no file still waiting but itself.
    const names = (file) => textTypes.has(path.extname(file)) &&
      waiting.some((other) => other !== file && mention(other).test(read(file).toString("utf8")));
    const next = waiting.find((file) => !names(file));
    if (next === undefined) {
      throw new Error(`files that name each other: ${waiting.join(", ")}`);
    }
    waiting = waiting.filter((file) => file !== next);
    const hash = crypto.createHash("sha256").update(read(next)).digest("hex").slice(0, 10);
    const extension = path.extname(next);
    const hashed = `${next.slice(0, -extension.length)}.${hash}${extension}`;
    fs.renameSync(path.join(site, next), path.join(site, hashed));
    renamed.set(next, hashed);
    for (const text of texts.map((file) => renamed.get(file) ?? file)) {
      const before = read(text).toString("utf8");
      const after = before.replace(mention(next), hashed);
      if (after !== before) {
        fs.writeFileSync(path.join(site, text), after);
      }
    }
  }
  return renamed;
}

module.exports = { fingerprint };

if (require.main === module) {
  for (const [name, hashed] of fingerprint(path.resolve(process.argv[2] ?? "."))) {
    console.log(`${name} -> ${hashed}`);
  }
}
