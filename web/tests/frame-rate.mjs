// Not a test but a measurement: the game in the phone's shape (390 x 844 CSS pixels at three
// device pixels, touch, software WebGL) on a first visit, then a good dragged round in circles.
// Prints the first frame's time after navigation and the frames a second during the drag.
//   SHELFWISE_WEB_SITE=build/web/site node web/tests/frame-rate.mjs [seconds of dragging]
import { Phone, launch, serve } from './support.mjs';

const seconds = Number(process.argv[2] || 5);
const server = await serve();
const browser = await launch();
try {
  const page = browser.context.pages()[0] || await browser.context.newPage();
  const phone = await Phone.on(page);
  // The game's own start-up lines: when main ran, what the start took, when it first drew.
  page.on('console', (message) => {
    if (message.text().startsWith('[info] web:')) console.log(message.text());
  });
  await page.goto(server.url);
  const first = await phone.firstFrame();
  console.log(`first frame ${Math.round(first)} ms after navigation (first visit)`);
  const sight = await phone.waitFor((s) => s.state.currentState === 'IN_GAME' &&
    s.shelves.length > 0 && !s.state.openLoading, 'a level on the board');
  await page.waitForTimeout(1500);
  const item = sight.shelves.flatMap((s) => s.front).find((p) => p.touchable && p.product);
  if (!item) throw new Error('no good to drag');
  await phone.run(`(() => { window.shelfwiseFrames = 0;
    const step = () => { ++window.shelfwiseFrames; requestAnimationFrame(step); };
    requestAnimationFrame(step); })()`);
  const touch = (type, point) => phone.cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: point ? [{ x: point[0], y: point[1], id: 1 }] : [] });
  await touch('touchStart', item.point);
  const before = await phone.run('window.shelfwiseFrames');
  const start = Date.now();
  // A finger's moves, about one every 16 ms, round a circle of 60 CSS pixels.
  for (let t = 0; Date.now() - start < seconds * 1000; t += 0.1) {
    await touch('touchMove', [item.point[0] + 60 * Math.sin(t), item.point[1] + 60 * Math.cos(t)]);
    await page.waitForTimeout(16);
  }
  const frames = await phone.run('window.shelfwiseFrames') - before;
  const elapsed = (Date.now() - start) / 1000;
  await touch('touchEnd', null);
  const after = await phone.query();
  console.log(`drag: ${(frames / elapsed).toFixed(1)} frames a second over ${elapsed.toFixed(1)} s` +
    ` (canvas ${after.screen.width}x${after.screen.height}, world scale ` +
    `${after.screen.worldScale ?? 1})`);
} finally {
  await browser.close();
  server.stop();
}
