// The offline copy: the page's files and the shared asset pack are cached when this worker
// installs (the build writes their names in), the player's language pack when the page hands it over,
// and everything is served from the cache first; a new build is a new version (its name is
// written in by the build), whose worker replaces the old cache once it has the new files.
"use strict";
const version = "twirlgala-@VERSION@";
const siteFiles = @FILES@;

self.addEventListener("install", event => {
  event.waitUntil((async () => {
    const cache = await caches.open(version);
    await cache.addAll(siteFiles.map(name => new Request(name, {cache: "no-cache"})));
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

self.addEventListener("message", event => {
  const keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  const urls = keep.filter(name => typeof name === "string" && /^assets-[A-Za-z-]+\.pack$/.test(name));
  event.waitUntil(caches.open(version).then(cache => cache.addAll(urls)));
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
