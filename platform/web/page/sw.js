// The offline copy: every file of the site (files.json names the assets) is cached when this
// worker installs, and served from the cache first; a new build is a new version (its name is
// written in by the build), whose worker replaces the old cache once it has the new files.
"use strict";
const version = "twirlgala-@VERSION@";
const pageFiles = ["./", "index.html", "page.js", "bridge.js", "twirlgala.js", "twirlgala.wasm", "files.json",
                   "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", event => {
  event.waitUntil((async () => {
    const cache = await caches.open(version);
    const list = await (await fetch("files.json", {cache: "no-cache"})).json();
    await cache.addAll(pageFiles.concat(list.assets.map(([name]) => "assets/" + encodeURI(name))));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name !== version) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(version);
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    return fetch(request);
  })());
});
