// The web build in Debian's Chromium shaped as a phone: the tutorial level played to its win
// with real touch drags, the sound started by the first touch, the pause of a hidden page, the
// progress kept across a reload, a save cut off by a kill completed at the next start, the
// canvas following the page's size, settings without a quit button, a mouse click, the game
// started again from the offline cache with the server gone, the message of a browser without
// WebGL 2, and the browser's language taken on a first visit.
import { after, afterEach, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PHONE, Phone, completingMove, launch, localTicks, pictureSpread, serve, uiPath }
  from './support.mjs';

const SHOTS = process.env.SHELFWISE_WEB_SHOTS || join(process.cwd(), 'screenshots');
const NEXT_BUTTON = uiPath('WIN_NEXT');
const LEVEL_KEY = 'shelfwise:Player.Level';
const HEADLESS = process.env.SHELFWISE_HEADLESS ||
  join(dirname(fileURLToPath(import.meta.url)), '../../build/release/shelfwise-headless');

async function shoot(page, name) {
  mkdirSync(SHOTS, { recursive: true });
  const png = await page.screenshot({ path: join(SHOTS, `${name}.png`) });
  const spread = pictureSpread(png);
  assert.equal(spread.width, 390 * 3, `${name}: the screenshot is in device pixels`);
  // A blank or single-colour canvas has no spread and a handful of colours.
  assert.ok(spread.deviation > 12 && spread.colours > 200,
    `${name} looks blank: ${JSON.stringify(spread)}`);
}

describe('the game in a phone browser', { timeout: 240000 }, () => {
  let server, browser, page, phone;
  const errors = [];

  before(async () => {
    server = await serve();
    browser = await launch();
    page = browser.context.pages()[0] || await browser.context.newPage();
    page.on('pageerror', (error) => errors.push(error.message));
    // The game's own error lines (content, art, renderer), which it logs and plays on past.
    page.on('console', (message) => {
      if (message.text().startsWith('[error]')) errors.push(message.text());
    });
    phone = await Phone.on(page);
    // The page's vibration calls, counted (a desktop Chromium has no motor to run).
    await page.addInitScript(() => {
      window.shelfwiseVibrations = [];
      navigator.vibrate = (ms) => window.shelfwiseVibrations.push(ms) > 0;
    });
  });

  afterEach(() => assert.deepEqual(errors.splice(0), [], 'the page threw or logged an error'));

  after(async () => {
    await browser?.close();
    server?.stop();
  });

  it('opens the tutorial level on the first visit, with the sound waiting for a touch', async (t) => {
    await page.goto(server.url);
    const ms = await phone.firstFrame();
    t.diagnostic(`first frame drawn ${Math.round(ms)} ms after navigation (first visit)`);
    assert.equal((await phone.query()).state.openLoading, false,
      "one loading progress: the page's bar, with no bar of the game's own after it");
    const sight = await phone.waitFor((s) => s.state.currentState === 'IN_GAME' &&
      s.state.level && s.shelves.length > 0 && !s.state.openLoading,
      'the tutorial level, with the start-up loading bar closed');
    assert.equal(sight.state.currentLevel, 1);
    assert.equal(sight.screen.width, 390 * 2,
      'the canvas is drawn in device pixels, at most two a CSS pixel');
    assert.equal(sight.screen.height, 844 * 2);
    assert.equal(sight.audio, 'suspended', 'no sound before the first touch');
    const skew = BigInt(sight.clockTicks) - await localTicks(phone);
    assert.ok(skew < 50000000n && skew > -50000000n,
      `the game's wall clock is the page's local time (off by ${skew} ticks)`);
    await shoot(page, '1-tutorial');
  });

  it('wins the tutorial with touch drags; the first touch starts the sound', async () => {
    for (let moves = 0; moves < 4; ++moves) {
      const sight = await phone.waitFor((s) => s.state.currentState !== 'IN_GAME' ||
        completingMove(s), 'a move on the board');
      if (sight.state.currentState !== 'IN_GAME') break;
      const move = completingMove(sight);
      const before = sight.state.level.currentCollectWares;
      await phone.drag(move.from, move.to);
      await phone.waitFor((s) => !s.state.level || s.state.level.currentCollectWares > before,
        `the triple of product ${move.product} to clear`);
    }
    const audio = await phone.waitFor((s) => s.audio === 'running', 'the sound to start', 5000);
    assert.equal(audio.audio, 'running');
    assert.ok(await phone.run('Object.values(AL.contexts).every((c) => c.limiter)'),
      'the mix goes through a limiter on its way out');
    const won = await phone.waitFor((s) => s.state.shownViews.includes('WinView'),
      'the win view', 20000);
    assert.equal(won.state.currentState, 'LEVEL_CLEAR');
    assert.equal(won.state.level.currentCollectWares, won.state.level.collectWaresMax);
    const pulses = await phone.run('window.shelfwiseVibrations');
    assert.ok(pulses.length >= 2 && pulses.every((ms) => ms === 20),
      `each cleared triple pulses the phone for 20 ms (${JSON.stringify(pulses)})`);
    await page.waitForTimeout(1600);
    await shoot(page, '2-win');
  });

  it('rests while the page is hidden and goes on when it shows again', async () => {
    // Headless Chromium never hides a tab, so the page is told it is hidden as a phone's
    // browser tells it when the player switches apps.
    const setHidden = (hidden) => phone.run(`(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
      Object.defineProperty(document, 'visibilityState', { configurable: true,
        get: () => ${hidden ? "'hidden'" : "'visible'"} });
      document.dispatchEvent(new Event('visibilitychange'));
    })()`);
    await setHidden(true);
    const hidden = await phone.waitFor((s) => s.paused && s.audio === 'suspended',
      'a hidden page to pause and go silent', 5000);
    await page.waitForTimeout(300);
    assert.equal((await phone.query()).state.frame, hidden.state.frame, 'no frames while hidden');
    await setHidden(false);
    // The audio context wakes asynchronously, a moment after the first frames.
    await phone.waitFor((s) => !s.paused && s.state.frame > hidden.state.frame &&
      s.audio === 'running', 'the game and its sound to go on', 5000);
  });

  it('goes on to level 2 and keeps it in the browser save across a reload', async () => {
    await phone.tap(await phone.pointOf(NEXT_BUTTON));
    await phone.waitFor((s) => s.state.currentLevel === 2, 'level 2');
    assert.equal(await phone.stored(LEVEL_KEY), 'i:2');

    await page.reload();
    await phone.firstFrame();
    const sight = await phone.waitFor((s) => s.state.shownViews.length > 0 &&
      !s.state.openLoading, 'a screen, with the start-up loading bar closed');
    assert.equal(sight.state.currentLevel, 2, 'the saved level survives a reload');
    assert.equal(sight.state.currentStar, 2, 'the stars of the win are kept');
    assert.notEqual(sight.state.currentState, 'LEVEL_CLEAR');
    await shoot(page, '3-reloaded');
  });

  it('completes at the next start a save that a kill cut off after its journal', async () => {
    // A purchase's set as the game journals it, with neither entry written yet.
    const journal = '2\n12:Player.Coins6:i:432112:Player.Hints3:i:7';
    await phone.run(`localStorage.setItem('shelfwise#journal', ${JSON.stringify(journal)})`);
    await page.reload();
    await phone.firstFrame();
    const sight = await phone.waitFor((s) => s.state.shownViews.length > 0 &&
      !s.state.openLoading, 'a screen after the reload');
    assert.equal(sight.state.currentCoin, 4321);
    assert.equal(sight.state.currentHint, 7);
    assert.equal(await phone.stored('shelfwise:Player.Coins'), 'i:4321');
    assert.equal(await phone.stored('shelfwise#journal'), null);
    assert.equal(await phone.stored('shelfwise#version'), '1');
  });

  it('fits the canvas to the page when the page changes size', async () => {
    await page.setViewportSize({ width: 430, height: 740 });
    const sight = await phone.waitFor((s) => s.screen.width === 430 * 2, 'a larger canvas', 5000);
    assert.equal(sight.screen.height, 740 * 2);
    assert.equal(sight.screen.cssWidth, 430);
    await page.setViewportSize(PHONE.viewport);
    await phone.waitFor((s) => s.screen.width === 390 * 2, 'the phone canvas again', 5000);
  });

  it('offers no quit button, since a browser tab cannot close itself', async () => {
    await phone.waitFor((s) => s.state.currentState === 'IN_HOME', 'the home screen');
    await phone.tap(await phone.pointOf(uiPath('HOME_SETTINGS')));
    await phone.waitFor((s) => s.state.shownViews.includes('SettingView'), 'the settings');
    await phone.pointOf(uiPath('SETTING_CONTACT'));
    await assert.rejects(phone.pointOf(uiPath('SETTING_QUIT')), /is not active/);
    await page.waitForTimeout(400);
    await shoot(page, '3-settings');
    await phone.tap(await phone.pointOf(uiPath('SETTING_CLOSE')));
    await phone.waitFor((s) => !s.state.shownViews.includes('SettingView'), 'the settings to close');
    // Past the time within which a mouse click is taken for the last tap's echo.
    await page.waitForTimeout(1000);
  });

  it('saves a replay, held on the version line, that the native program plays to the same state',
    async () => {
      await phone.waitFor((s) => s.state.currentState === 'IN_HOME', 'the home screen');
      await phone.tap(await phone.pointOf(uiPath('HOME_SETTINGS')));
      await phone.waitFor((s) => s.state.shownViews.includes('SettingView'), 'the settings');
      const downloaded = page.waitForEvent('download');
      await phone.touch('touchStart', await phone.pointOf(uiPath('SETTING_VERSION')));
      await page.waitForTimeout(2000);
      await phone.touch('touchEnd', null);
      const file = join(SHOTS, 'replay.jsonl');
      mkdirSync(SHOTS, { recursive: true });
      await (await downloaded).saveAs(file);
      const saved = /^# the state when saved: (.*)$/m.exec(readFileSync(file, 'utf8'));
      assert.ok(saved, 'the replay ends with the state it was saved in');
      const out = execFileSync(HEADLESS, ['--headless', '--script', file, '--dump-state'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
      assert.deepEqual(JSON.parse(out.trim().split('\n').pop()), JSON.parse(saved[1]));
      await phone.tap(await phone.pointOf(uiPath('SETTING_CLOSE')));
      await phone.waitFor((s) => !s.state.shownViews.includes('SettingView'),
        'the settings to close');
      await page.waitForTimeout(1000);
    });

  it('answers a mouse click as well as a finger', async () => {
    const [x, y] = await phone.pointOf(uiPath('HOME_PLAY'));
    await page.mouse.click(x, y);
    const sight = await phone.waitFor((s) => s.state.currentState === 'IN_GAME' && s.state.level,
      'level 2 to start', 10000);
    assert.equal(sight.state.currentLevel, 2);
  });

  it('starts with no network from the offline cache', async (t) => {
    const controlled = await phone.run(
      'navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)');
    assert.ok(controlled, 'the service worker controls the page after the first visit');
    server.stop();
    await browser.context.setOffline(true);
    await page.reload();
    const ms = await phone.firstFrame();
    t.diagnostic(`first frame drawn ${Math.round(ms)} ms after navigation (offline, from the cache)`);
    const sight = await phone.query();
    assert.equal(sight.state.currentLevel, 2);
    await shoot(page, '4-offline');
  });

  it('tells a browser without WebGL 2 what it needs instead of starting', async () => {
    const bare = await browser.context.newPage();
    await bare.addInitScript(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
      };
    });
    await bare.goto(server.url);
    const status = bare.locator('#status');
    await status.filter({ hasText: 'WebGL 2' }).waitFor({ timeout: 10000 });
    assert.match(await status.textContent(), /needs WebGL 2/);
    assert.equal(await bare.evaluate(() => typeof window.Module), 'undefined',
      'the game is not started');
    await bare.close();
  });

  it('speaks the browser\'s language from the first visit', async () => {
    // A server of its own: an earlier test takes the shared one away to play offline.
    const own = await serve();
    const german = await launch({ ...PHONE, locale: 'de-DE' });
    try {
      const page = german.context.pages()[0] || await german.context.newPage();
      await page.goto(own.url);
      const tab = await Phone.on(page);
      await tab.firstFrame();
      await tab.frames(5);
      assert.equal(await tab.stored('shelfwise:Settings.Language'), 's:de');
    } finally {
      await german.close();
      own.stop();
    }
  });
});
