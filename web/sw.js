// Keeps the whole game in the browser's cache so it starts with no network after the first
// visit. The build writes the version below; a new version replaces the old cache.
var VERSION = 'shelfwise-@BUILD_VERSION@';
var FILES = ['./', 'index.html', 'boot.js', 'shelfwise.js', 'shelfwise.wasm', 'shelfwise.data',
             'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(VERSION).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== VERSION; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// Cache first, then the network (and remember what came from it).
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {ignoreSearch: true}).then(function (hit) {
    return hit || fetch(event.request).then(function (response) {
      if (response.ok && new URL(event.request.url).origin === self.location.origin) {
        var copy = response.clone();
        caches.open(VERSION).then(function (cache) { cache.put(event.request, copy); });
      }
      return response;
    });
  }));
});
