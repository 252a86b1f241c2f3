// The built site: everything the page downloads fits the size budget, and the offline cache
// holds every one of those files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { SITE, SITE_FILES, SIZE_BUDGET_BYTES } from './support.mjs';

test('the whole download stays within the size budget, gzip-compressed', (t) => {
  let raw = 0, compressed = 0;
  const rows = [];
  for (const name of SITE_FILES) {
    const bytes = readFileSync(join(SITE, name));
    const gzip = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    compressed += gzip;
    rows.push(`${name.padEnd(22)} ${String(bytes.length).padStart(9)} ${String(gzip).padStart(9)}`);
  }
  t.diagnostic(`${'file'.padEnd(22)} ${'bytes'.padStart(9)} ${'gzip'.padStart(9)}`);
  rows.forEach((row) => t.diagnostic(row));
  t.diagnostic(`${'total'.padEnd(22)} ${String(raw).padStart(9)} ${String(compressed).padStart(9)}` +
    ` (budget ${SIZE_BUDGET_BYTES} gzip)`);
  assert.ok(compressed <= SIZE_BUDGET_BYTES,
    `the download is ${compressed} bytes gzip-compressed, over the budget of ${SIZE_BUDGET_BYTES}`);
});

test('the offline cache lists every file the page downloads, at this build\'s version', () => {
  const worker = readFileSync(join(SITE, 'sw.js'), 'utf8');
  const version = /var VERSION = '([^']+)'/.exec(worker)?.[1];
  assert.match(version ?? '', /^shelfwise-[0-9a-f]{16}$/, 'the build wrote the cache version');
  const listed = JSON.parse(/var FILES = (\[[^\]]*\])/.exec(worker)[1].replace(/'/g, '"'));
  assert.deepEqual([...listed].sort(), ['./', ...SITE_FILES.filter((f) => f !== 'sw.js')].sort());
  const boot = readFileSync(join(SITE, 'boot.js'), 'utf8');
  for (const file of ['shelfwise.js', 'shelfwise.wasm', 'shelfwise.data']) {
    const size = statSync(join(SITE, file)).size;
    assert.ok(boot.includes(`url: '${file}', bytes: Number('${size}')`),
      `the loader knows the size of ${file}`);
  }
});
