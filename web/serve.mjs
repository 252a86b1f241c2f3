// Serves the built web game on this machine only, gzip-compressed as a real host would.
//   node web/serve.mjs [SITE_DIR] [PORT]     (PORT 0 picks a free one)
// Prints "serving http://127.0.0.1:PORT/" once it listens.
import { createServer } from 'node:http';
import { readFile, readdir, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const root = resolve(process.argv[2] || 'build/web/site');
const port = Number(process.argv[3] ?? 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// Compressed bodies by file, kept while the file is unchanged.
const compressed = new Map();

async function body(file, info) {
  const known = compressed.get(file);
  if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known.gzip;
  const gzip = gzipSync(await readFile(file), { level: 9 });
  compressed.set(file, { mtimeMs: info.mtimeMs, size: info.size, gzip });
  return gzip;
}

const server = createServer(async (request, response) => {
  try {
    if (request.method !== 'GET' && request.method !== 'HEAD') throw new Error('method');
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    // Never serve anything outside the site folder.
    if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
    const info = await stat(file);
    if (!info.isFile()) throw new Error('not a file');
    // Lets a browser (and the service worker filling its cache) revalidate instead of
    // downloading again.
    const tag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, { 'ETag': tag });
      response.end();
      return;
    }
    const headers = {
      'ETag': tag,
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      // Always asked again, so a new build shows at once; the service worker keeps the copy
      // that plays offline.
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    let payload;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      payload = await body(file, info);
      headers['Content-Encoding'] = 'gzip';
    } else {
      payload = await readFile(file);
    }
    headers['Content-Length'] = payload.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : payload);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
  }
});

// Compressed before the first visit, so that visit is timed as a real host would serve it.
for (const entry of await readdir(root, { withFileTypes: true }).catch(() => [])) {
  if (!entry.isFile()) continue;
  const file = join(root, entry.name);
  await body(file, await stat(file));
}

server.listen(port, '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
