// Keeps the game playable offline: every file of the page is cached when the
// page is installed, and served from the cache first. A new build names a new
// cache (scripts/web writes the build's digest below), so a visit online
// picks it up and the old one is dropped.
const CACHE = "getaway-@BUILD@";
const FILES = [
  "./", "index.html", "getaway-page.js", "getaway.js", "getaway.wasm", "getaway.data",
  "manifest.webmanifest", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("getaway-") && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The address after '#' never reaches here, so every start of the game is
  // the same cached page.
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
