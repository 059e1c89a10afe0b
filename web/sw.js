// Keeps the game playable offline: every file of this build is stored in a cache named after the
// build, and served from there. A new build (new VERSION) fills a new cache next to the old one and
// deletes the old one only once it is complete, so a player never mixes files of two builds.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "icecream-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" })))).then(() => self.skipWaiting())
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("icecream-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page itself is asked for as "./" or "index.html"; both are the cached index.html.
  const lookup = request.mode === "navigate" ? "./index.html" : request;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(lookup, { ignoreSearch: true })).then((hit) => hit || fetch(request))
  );
});
