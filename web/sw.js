// Keeps the whole game in the browser's cache so that, after the first visit, it can be added
// to the home screen and started with no network. The build writes the version below from the
// files' contents; a new version fills a new cache and drops the old one.
var VERSION = 'shelfwise-@BUILD_VERSION@';
var FILES = ['./', 'index.html', 'boot.js', 'shelfwise.js', 'shelfwise.wasm', 'shelfwise.data',
             'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(VERSION)
    .then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('shelfwise-') === 0 && k !== VERSION; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The game's own files come from the cache; anything else of this site from the network, kept
// for next time.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(VERSION).then(function (cache) {
    return cache.match(request, {ignoreSearch: true}).then(function (hit) {
      if (hit) return hit;
      return fetch(request).then(function (response) {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }).catch(function (error) {
        // Offline, a page of the site still opens the game.
        if (request.mode === 'navigate') return cache.match('./');
        throw error;
      });
    });
  }));
});
