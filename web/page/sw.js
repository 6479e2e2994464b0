// The service worker: keeps a copy of the game so it starts offline once it has loaded.
// Online, every file comes from the network (a new build is seen at once) and the copy is
// refreshed; offline, the copy answers.
"use strict";

const CACHE = "curbside";
const GAME = ["./", "index.html", "page.js", "page.css", "manifest.webmanifest", "icon.svg", "icon-192.png",
  "icon-512.png", "curbside.js", "curbside.wasm", "curbside.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(GAME)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((hit) => hit || Response.error())),
  );
});
