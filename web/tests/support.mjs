// Shared by the browser tests: the built site, the local server, Debian's Chromium in a phone's
// shape, touches through the DevTools protocol, and what the game says it shows.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { inflateSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.SHELFWISE_WEB_SITE || join(here, '../../build/web/site'));
// Every file the page downloads and the offline cache keeps.
export const SITE_FILES = ['index.html', 'boot.js', 'sw.js', 'manifest.webmanifest',
  'shelfwise.js', 'shelfwise.wasm', 'shelfwise.data', 'icon-192.png', 'icon-512.png'];
export const SIZE_BUDGET_BYTES = 800 * 1000;
// The interface paths the game's own tests and bot use, written by the web build's configure
// step from the C++ list (name -> path).
const UI_PATHS_FILE = resolve(process.env.SHELFWISE_UI_PATHS || join(SITE, '../ui-paths.json'));
export const UI = existsSync(UI_PATHS_FILE) ? JSON.parse(readFileSync(UI_PATHS_FILE, 'utf8')) : {};
export function uiPath(name) {
  if (!(name in UI)) throw new Error(`${UI_PATHS_FILE}: no interface path named ${name}`);
  return UI[name];
}

// A phone: about 390 x 844 CSS pixels at three device pixels each, touch only.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
  isMobile: true, hasTouch: true };

export function findChromium() {
  if (process.env.SHELFWISE_CHROMIUM) return process.env.SHELFWISE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (set SHELFWISE_CHROMIUM to its path)');
}

// Starts web/serve.mjs on a free port; resolves with its address and a stop function.
export function serve() {
  if (!existsSync(join(SITE, 'index.html'))) {
    throw new Error(`no built site in ${SITE}: run scripts/web.sh build first`);
  }
  const server = spawn(process.execPath, [join(here, '../serve.mjs'), SITE, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolveStart, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (found) resolveStart({ url: found[0], stop: () => server.kill() });
    });
  });
}

// A time zone three quarters of an hour off the hour, so a wrong offset sign or a rounding to
// whole hours shows in the game's clock.
export const TIME_ZONE = 'Asia/Kathmandu';

// The other shapes a page must play in: a phone on its side and a tablet both ways.
export const LANDSCAPE = { ...PHONE, viewport: { width: 844, height: 390 } };
export const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2,
  isMobile: true, hasTouch: true };
export const TABLET_LANDSCAPE = { ...TABLET, viewport: { width: 1024, height: 768 } };

export async function launch(device = PHONE) {
  const profile = mkdtempSync(join(tmpdir(), 'shelfwise-chromium-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    timezoneId: TIME_ZONE,
    ...device,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync',
      // As on a phone: sound waits for the player's first touch.
      '--autoplay-policy=document-user-activation-required'],
  });
  return { context: browser, close: async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  } };
}

// Reads and touches the page through the DevTools protocol. Playwright's own evaluate counts as
// a user gesture, which would let the page start its sound before any touch; these reads do
// not. Its touches are real touch events: Playwright's touchscreen only taps.
export class Phone {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  static async on(page) {
    return new Phone(page, await page.context().newCDPSession(page));
  }

  async run(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    }
    return result.value;
  }

  // Waits until the game has drawn its first frame; answers the milliseconds since navigation.
  async firstFrame(timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
      const ms = await this.run('window.shelfwiseFirstFrame || 0').catch(() => 0);
      if (ms > 0) return ms;
      if (Date.now() > end) throw new Error('the game drew no frame');
      await this.page.waitForTimeout(50);
    }
  }

  async frames(count = 2) {
    await this.run(`new Promise((done) => { let n = ${count};
      const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step); })`);
  }

  async query() {
    return JSON.parse(await this.run("Module.ccall('sw_query', 'string', [], [])"));
  }

  // What a thumb reaches: see DescribeTargets in app/web/WebSight.h.
  async targets() {
    return JSON.parse(await this.run("Module.ccall('sw_targets', 'string', [], [])"));
  }

  async pointOf(path) {
    const answer = JSON.parse(await this.run(
      `Module.ccall('sw_point', 'string', ['string'], [${JSON.stringify(path)}])`));
    if (answer.error) throw new Error(answer.error);
    return answer.point;
  }

  async stored(key) {
    return this.run(`localStorage.getItem(${JSON.stringify(key)})`);
  }

  // Polls the game until `test(sight)` holds.
  async waitFor(test, what, timeout = 20000) {
    const end = Date.now() + timeout;
    let sight = await this.query();
    while (!test(sight)) {
      if (Date.now() > end) {
        throw new Error(`timed out waiting for ${what}; the game shows ` +
          JSON.stringify({ state: sight.state.currentState, views: sight.state.shownViews }));
      }
      await this.page.waitForTimeout(50);
      sight = await this.query();
    }
    return sight;
  }

  async touch(type, point) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: point ? [{ x: point[0], y: point[1], id: 1 }] : [],
    });
    await this.frames(2);
  }

  async drag(from, to, steps = 8) {
    await this.touch('touchStart', from);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch('touchMove', [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]);
    }
    await this.touch('touchEnd', null);
  }

  async tap(point) {
    await this.touch('touchStart', point);
    await this.touch('touchEnd', null);
  }
}

// The page's local time as the game counts it: 100 ns ticks since 0001-01-01.
export async function localTicks(phone) {
  const [now, offsetMinutes] = await phone.run('[Date.now(), new Date().getTimezoneOffset()]');
  const UNIX_EPOCH_TICKS = 621355968000000000n;
  return UNIX_EPOCH_TICKS + BigInt(now - offsetMinutes * 60000) * 10000n;
}

// A move that completes a triple: a shelf whose front row holds two equal goods and one free
// place, and the same product in reach on another shelf.
export function completingMove(sight) {
  const shelves = sight.shelves;
  for (let s = 0; s < shelves.length; ++s) {
    const front = shelves[s].front;
    if (!shelves[s].triple || front.length !== 3 || shelves[s].clearing) continue;
    const free = front.findIndex((p) => p.product === 0);
    const held = front.filter((p) => p.product !== 0).map((p) => p.product);
    if (free < 0 || held.length !== 2 || held[0] !== held[1]) continue;
    for (let o = 0; o < shelves.length; ++o) {
      if (o === s || shelves[o].clearing) continue;
      const item = shelves[o].front.find((p) => p.product === held[0] && p.touchable);
      if (item) return { from: item.point, to: front[free].point, product: held[0] };
    }
  }
  return null;
}

// Decodes an 8-bit, non-interlaced PNG (what Chromium's screenshots are) into RGBA rows.
export function decodePng(png) {
  if (png.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  const compressed = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      [depth, type, interlace] = [data[8], data[9], data[12]];
    } else if (kind === 'IDAT') {
      compressed.push(data);
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[type];
  if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (${depth}/${type})`);
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  const pixels = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const p = rows.subarray(i * channels, (i + 1) * channels);
    const grey = channels < 3;
    pixels[i * 4] = p[0];
    pixels[i * 4 + 1] = grey ? p[0] : p[1];
    pixels[i * 4 + 2] = grey ? p[0] : p[2];
    pixels[i * 4 + 3] = channels === 4 ? p[3] : channels === 2 ? p[1] : 255;
  }
  return { width, height, pixels };
}

// How much a picture varies: the spread of its pixels' brightness and how many distinct
// colours it has. A blank or single-colour page has almost none of either.
export function pictureSpread(png) {
  const { width, height, pixels } = decodePng(png);
  let sum = 0, squares = 0, n = 0;
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4 * 7) {
    const v = 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
    sum += v;
    squares += v * v;
    ++n;
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  }
  const mean = sum / n;
  return { width, height, deviation: Math.sqrt(Math.max(0, squares / n - mean * mean)),
    colours: colours.size };
}
