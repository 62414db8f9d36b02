// SPDX-License-Identifier: MIT
// The service worker that keeps the whole site for offline use. ./scripts/web writes
// the list of the site's files and a version that changes with their contents.
"use strict";

const files = [/*files*/];
const cacheName = "wendova-/*version*/";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

// The caches of older versions go once this one takes over.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The site's own files from the cache (the page kept as "./" also for index.html),
// anything else of the origin from the network.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) {
    return;
  }
  const kept = url.pathname.endsWith("/index.html") ? new URL("./", url).href : event.request;
  event.respondWith(caches.match(kept, { ignoreSearch: true }).then((file) => file ?? fetch(event.request)));
});
