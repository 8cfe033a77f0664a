// On a phone the picture is short, so the game's controls grow to a child's fingertip: on emulated
// phones (touch, real device pixel ratios) every button and page arrow of the main menu, the map
// and a level's skeleton is drawn at least 48 CSS pixels on both sides, about its own anchor, and a
// tap on a grown button's new edge (beyond the picture's own size) presses it. A level's controls
// follow the page when it is resized under them (a phone turned, a window made smaller): they
// grow about their anchors, and shrink back to the layout's sizes on a larger picture.
//   cd tests/web && npm ci && node --test targets.test.mjs      (docs/web.md)
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {autoplayUntil, launch, openPage, query, serve, toPage, waitForScenario, waitInPage} from "./harness.mjs";

// The controls, by path, where the scenario passes them.
const menu = ["MainMenu/gear", "MainMenu/soundMenu/sound"];
const map = ["/home", "/soundMenu/sound"];
const level = ["GamePlayScenceMakeUp/home", "GamePlayScenceMakeUp/camera", "GamePlayScenceMakeUp/next",
               "GamePlayScenceMakeUp/soundMenu/sound", "GamePlayScenceMakeUp/MakeUp/ButtonBg/grid/gridbtn1",
               "GamePlayScenceMakeUp/MakeUp/ButtonBg/grid/gridbtn2"];
const dumps = paths => paths.map(path => `dump node ${path} box size scale`).join("\n") + "\n";
const nodesIn = lines => lines.filter(line => line.startsWith("{") && line.includes('"dump":"node"'))
                             .map(line => JSON.parse(line));
const cssPerUnit = page => page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().height / 640);
const centreOf = ([x, y, w, h]) => [x + w / 2, y + h / 2];
// The menu after its intro, the map after its intro, the make-up salon with its grid open.
const script = autoplayUntil([["frontend.script", 7]]) + dumps(menu) +
               autoplayUntil([["frontend.script", 12]]).split("\n").slice(7).join("\n") + dumps(map) +
               autoplayUntil([["makeup.script", 16]]) + dumps(level);

const phones = [
  {what: "740 × 360 at 3x", width: 740, height: 360, scale: 3},
  {what: "667 × 375 at 2x", width: 667, height: 375, scale: 2},
];

let server, chromium;
before(async () => {
  server = await serve();
  chromium = await launch();
});
after(async () => {
  await chromium.close();
  await server.close();
});

for (const phone of phones) {
  test(`the controls on a ${phone.what} screen`, {timeout: 400000}, async t => {
    const page = await openPage(chromium.browser, server.url,
                                {width: phone.width, height: phone.height, scale: phone.scale, touch: true, script,
                                 paint: "shown"});
    try {
      assert.equal(await waitForScenario(page, 300000), true, page.lines.join("\n"));
      const perUnit = await cssPerUnit(page);
      const nodes = nodesIn(page.lines);
      assert.deepEqual(nodes.map(node => node.path), [...menu, ...map, ...level]);
      // Drawn sides in CSS pixels, and the layout's own (the picture at the scale it was given).
      const drawn = nodes.map(node => ({path: node.path, side: Math.min(node.box[2], node.box[3]) * perUnit}));
      const smallest = drawn.reduce((a, b) => (a.side <= b.side ? a : b));
      t.diagnostic(`smallest: ${smallest.path}, ${smallest.side.toFixed(1)} CSS px`);
      // 48 less the floats' rounding of the box.
      assert.ok(smallest.side >= 47.95, `${smallest.path} is drawn ${smallest.side.toFixed(1)} CSS px`);

      // The level's home, tapped between its picture's top edge and its grown box's: back to the map.
      const home = nodes.find(node => node.path === "GamePlayScenceMakeUp/home");
      const [x, y, w, h] = home.box;
      const ownHeight = home.size[1];
      assert.ok(h > ownHeight * 1.05, `home grew (${h} against its ${ownHeight})`);
      const edge = y + h / 2 + (ownHeight / 2 + h / 2) / 2;
      const at = await toPage(page, [x + w / 2, edge]);
      await page.touchscreen.tap(at.x, at.y);
      await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "GamePlaySceneSelection",
                       {timeout: 30000});
    } finally {
      await page.close();
    }
  });
}

test("a level's controls follow the page resized under them", {timeout: 400000}, async () => {
  // A tablet in landscape: a picture 786 CSS px tall keeps the layout's sizes.
  const tablet = {width: 1180, height: 820, deviceScaleFactor: 2, hasTouch: true, isMobile: false};
  const page = await openPage(chromium.browser, server.url,
                              {width: tablet.width, height: tablet.height, scale: 2, touch: true, script,
                               paint: "shown"});
  try {
    assert.equal(await waitForScenario(page, 300000), true, page.lines.join("\n"));
    const measure = async () => (await query(page, dumps(level))).filter(line => line.dump === "node");
    const large = await measure();
    assert.deepEqual(large.map(node => node.path), level);
    const home = large.find(node => node.path === "GamePlayScenceMakeUp/home");
    assert.deepEqual(home.scale, [1, 1], "the tablet's picture keeps the layout's sizes");

    // Turned into a phone: every control at least 48 CSS px, each about its own anchor.
    await page.setViewport({...tablet, width: 740, height: 360, deviceScaleFactor: 3});
    await waitInPage(page, () => document.getElementById("canvas").getBoundingClientRect().height < 400);
    const small = await measure();
    const perUnit = await cssPerUnit(page);
    for (const [i, node] of small.entries()) {
      const side = Math.min(node.box[2], node.box[3]) * perUnit;
      assert.ok(side >= 47.95, `${node.path} is drawn ${side.toFixed(1)} CSS px after the resize`);
      const [was, now] = [centreOf(large[i].box), centreOf(node.box)];
      assert.ok(Math.hypot(was[0] - now[0], was[1] - now[1]) < 0.05, `${node.path} moved from ${was} to ${now}`);
    }

    // Back to the tablet: the layout's sizes again.
    await page.setViewport(tablet);
    await waitInPage(page, () => document.getElementById("canvas").getBoundingClientRect().height > 700);
    assert.deepEqual((await measure()).map(node => node.box), large.map(node => node.box));
  } finally {
    await page.close();
  }
});
