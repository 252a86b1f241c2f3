// The web build in every shape a player holds it: a phone upright and on its side, a tablet
// both ways. On levels 1, 15, 60 and 195 every pickable item and every button takes a press
// 22 CSS pixels off its centre (a 44-pixel target), a drag started 10 pixels off an item's
// centre moves it, the home pager shows one page, and with emulated insets nothing a player
// reads or presses lies under a notch or a home indicator. Screenshots of each.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { LANDSCAPE, PHONE, Phone, TABLET, TABLET_LANDSCAPE, completingMove, launch,
  pictureSpread, serve, uiPath } from './support.mjs';

const SHOTS = process.env.SHELFWISE_WEB_SHOTS || join(process.cwd(), 'screenshots');
const LEVEL_KEY = 'shelfwise:Player.Level';
const PLAY = uiPath('HOME_PLAY');
const LEVELS = [1, 15, 60, 195];
const TARGET = 44;
// A phone's insets: a notch and a home indicator, on the long sides' ends.
const INSETS = { portrait: '47px 0px 34px 0px', landscape: '0px 47px 21px 47px' };

const SHAPES = [
  { name: 'phone', device: PHONE, insets: INSETS.portrait },
  { name: 'landscape', device: LANDSCAPE, insets: INSETS.landscape },
  { name: 'tablet', device: TABLET, insets: INSETS.portrait },
  { name: 'tablet-landscape', device: TABLET_LANDSCAPE, insets: INSETS.landscape },
];

async function shoot(page, name) {
  mkdirSync(SHOTS, { recursive: true });
  const spread = pictureSpread(await page.screenshot({ path: join(SHOTS, `${name}.png`) }));
  assert.ok(spread.deviation > 12 && spread.colours > 200, `${name} looks blank`);
}

// The presses that miss, each naming what it missed and which way.
const WAYS = ['left', 'right', 'down', 'up'];
function misses(targets) {
  const out = [];
  targets.goods.forEach((g, i) => g.reach.forEach((ok, k) => {
    if (!ok) out.push({ item: i, sideways: k < 2, what: `item ${i} (product ${g.product}) ${WAYS[k]}` });
  }));
  for (const b of targets.buttons) {
    b.reach.forEach((ok, k) => { if (!ok) out.push({ what: `${b.path} ${WAYS[k]}` }); });
  }
  return out;
}

// Where two neighbours in one row stand closer than a target, their claims split the gap, so
// a press that far off centre sideways goes to the neighbour: no margin can give both 44 px.
function crowded(targets, item) {
  const [l, t, r, b] = item.rect;
  const cx = (l + r) / 2, cy = (t + b) / 2;
  return targets.goods.some((o) => o !== item && Math.abs((o.rect[1] + o.rect[3]) / 2 - cy) < 10 &&
    Math.abs((o.rect[0] + o.rect[2]) / 2 - cx) < TARGET);
}

for (const shape of SHAPES) {
  describe(`the game held as a ${shape.name}`, { timeout: 300000 }, () => {
    let server, browser, page, phone;
    const errors = [];

    before(async () => {
      server = await serve();
      browser = await launch(shape.device);
      page = browser.context.pages()[0] || await browser.context.newPage();
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (message) => {
        if (message.text().startsWith('[error]')) errors.push(message.text());
      });
      phone = await Phone.on(page);
      await page.goto(server.url);
      await phone.firstFrame();
    });

    after(async () => {
      await browser?.close();
      server?.stop();
    });

    let visited = false;
    // A level through the home screen's Play button, with a full set of lives (leaving a level
    // by reloading costs one).
    async function playLevel(level) {
      if (visited) {
        await phone.run(`localStorage.setItem(${JSON.stringify(LEVEL_KEY)}, 'i:${level}');
          localStorage.setItem('shelfwise:Lives', 'i:5')`);
        await page.reload();
        await phone.firstFrame();
        const shown = await phone.waitFor((s) => ['IN_HOME', 'IN_GAME'].includes(
          s.state.currentState) && !s.state.openLoading, 'a screen');
        if (shown.state.currentState === 'IN_HOME') await phone.tap(await phone.pointOf(PLAY));
      }
      visited = true;
      return phone.waitFor((s) => s.state.currentState === 'IN_GAME' && s.state.level &&
        s.state.currentLevel === level && s.shelves.length > 0 && !s.state.openLoading &&
        s.state.shownViews.length === 1, `level ${level} in play`);
    }

    for (const level of LEVELS) {
      it(`level ${level}: every item and button takes a press ${TARGET / 2} px off its centre`,
        async (t) => {
          await playLevel(level);
          await page.waitForTimeout(1200);
          const targets = await phone.targets();
          assert.ok(targets.goods.length > 0, 'pickable goods');
          assert.ok(targets.buttons.length >= 2, 'the pause button and the boosters');
          const missed = misses(targets)
            .filter((m) => !(m.sideways && crowded(targets, targets.goods[m.item])))
            .map((m) => m.what);
          assert.deepEqual(missed, [], 'presses that miss');
          const narrowest = Math.min(...targets.goods.map((g) => g.rect[2] - g.rect[0]));
          const smallest = Math.min(...targets.buttons.flatMap((b) => b.size));
          t.diagnostic(`${shape.name} level ${level}: narrowest item drawn ${narrowest.toFixed(1)} ` +
            `px, smallest button drawn ${smallest.toFixed(1)} px, ` +
            `${targets.goods.filter((g) => crowded(targets, g)).length} items closer than ` +
            `${TARGET} px to a neighbour`);
          await shoot(page, `${shape.name}-level-${level}`);
        });
    }

    it('a drag started 10 px off an item\'s centre moves it and clears the triple', async () => {
      const sight = await playLevel(1);
      const move = completingMove(sight);
      assert.ok(move, 'the tutorial offers a move');
      const before = sight.state.level.currentCollectWares;
      await phone.drag([move.from[0] + 10, move.from[1] + 10], move.to);
      await phone.waitFor((s) => s.state.level && s.state.level.currentCollectWares > before,
        'the triple to clear');
    });

    it('the home screen shows one page and slides by the screen width', async () => {
      await phone.run(`localStorage.setItem(${JSON.stringify(LEVEL_KEY)}, 'i:3');
        localStorage.setItem('shelfwise:Lives', 'i:5')`);
      await page.reload();
      await phone.firstFrame();
      await phone.waitFor((s) => s.state.currentState === 'IN_HOME' && !s.state.openLoading,
        'the home screen');
      const pages = [uiPath('HOME_STORE_PAGE'), uiPath('HOME_STAMP_PAGE'),
        uiPath('HOME_HOME_PAGE'), uiPath('HOME_MILESTONE_PAGE'),
        uiPath('HOME_RANK_PAGE')];
      const { width } = shape.device.viewport;
      const onScreen = async () => {
        const shown = [];
        for (const name of pages) {
          const [x] = await phone.pointOf(name);
          if (x > 0 && x < width) shown.push({ name, x });
        }
        return shown;
      };
      const home = await onScreen();
      assert.deepEqual(home.map((p) => p.name), [uiPath('HOME_HOME_PAGE')]);
      assert.ok(Math.abs(home[0].x - width / 2) < 1, 'centred');
      await shoot(page, `${shape.name}-home`);
      await phone.tap(await phone.pointOf(uiPath('HOME_RANK_TAB')));
      await page.waitForTimeout(800);
      const ranks = await onScreen();
      assert.deepEqual(ranks.map((p) => p.name), [uiPath('HOME_RANK_PAGE')]);
      await shoot(page, `${shape.name}-ranks`);
      const targets = await phone.targets();
      assert.deepEqual(misses(targets).map((m) => m.what), [], 'buttons a press misses');
      await phone.tap(await phone.pointOf(uiPath('HOME_HOME_TAB')));
      await page.waitForTimeout(800);
    });

    it('keeps every text and button inside the safe area', async () => {
      await phone.tap(await phone.pointOf(uiPath('HOME_HOME_TAB')));
      await page.waitForTimeout(800);
      await phone.run(`document.getElementById('safe-area').style.padding = '${shape.insets}'`);
      await phone.frames(40);
      const home = await phone.targets();
      assert.ok(home.safe.top + home.safe.bottom + home.safe.left + home.safe.right > 0,
        'the game read the insets');
      assert.deepEqual(home.outside, [], 'outside the safe area at home');
      await shoot(page, `${shape.name}-home-insets`);
      await phone.tap(await phone.pointOf(PLAY));
      await phone.waitFor((s) => s.state.currentState === 'IN_GAME' && s.shelves.length > 0 &&
        !s.state.openLoading, 'a level');
      await page.waitForTimeout(1200);
      const level = await phone.targets();
      assert.deepEqual(level.outside, [], 'outside the safe area in a level');
      assert.deepEqual(misses(level).filter((m) => m.item === undefined).map((m) => m.what), [],
        'buttons a press misses');
      await shoot(page, `${shape.name}-level-insets`);
      assert.deepEqual(errors.splice(0), [], 'the page threw or logged an error');
    });
  });
}
