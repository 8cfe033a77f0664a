// The offline copy. This worker keeps the page itself (its scripts, its icon and the game's
// script: small, and fetched again only when the server says they changed); the page keeps the wasm and
// each asset pack in the same cache as it fetches them (page.js), so nothing large is downloaded
// twice and whatever a visit fetched plays offline. Everything is answered from the cache first.
// A new build is a new version (its name is written in by the build), whose worker replaces the
// old cache.
"use strict";
const version = "twirlgala-@VERSION@";
const shell = @FILES@;

self.addEventListener("install", event => {
  event.waitUntil((async () => {
    const cache = await caches.open(version);
    await cache.addAll(shell.map(name => new Request(name, {cache: "no-cache"})));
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
    const kept = await caches.match(request, {ignoreSearch: true, cacheName: version});
    return kept || fetch(request);
  })());
});
