// A press lands where it is drawn through the letterbox, on both axes: the main menu's play
// button pressed with a desktop browser's mouse and with a finger, in a window wider than 3:2
// (bars left and right) and one taller (bars above and below), on a screen of one device pixel a
// CSS pixel and on one of two (where the mouse's window units are not the drawing's pixels).
//   cd tests/web && npm ci && node --test letterbox.test.mjs      (docs/web.md)
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {autoplayUntil, launch, openPage, query, serve, toPage, waitForScenario, waitInPage} from "./harness.mjs";

// The window, and where the 3:2 canvas sits in it (CSS pixels).
const windows = [
  {what: "wider", width: 1200, height: 700, canvas: [75, 0, 1050, 700]},
  {what: "taller", width: 900, height: 800, canvas: [0, 100, 900, 600]},
];

// Presses just beyond the button's right edge and just below its bottom edge, which must do
// nothing, then one just inside its lower right corner, which opens the map: a press moved on
// either axis, either way (by a bar's width or height, or scaled by the window or the other axis
// rather than the canvas), fails one of them.
const beyondRight = ([x, y, w, h]) => [x + w * 1.05, y + h / 2];
const belowBottom = ([x, y, w, h]) => [x + w / 2, y - h * 0.05];
const insideCorner = ([x, y, w, h]) => [x + w * 0.95, y + h * 0.05];
const sceneClass = page => query(page, "dump scene").then(([scene]) => scene.class);

let server, chromium;
before(async () => {
  server = await serve();
  chromium = await launch();
});
after(async () => {
  await chromium.close();
  await server.close();
});

for (const shape of windows) for (const scale of [1, 2]) for (const input of ["mouse", "touch"]) {
  test(`a ${input} press on the play button in a ${shape.what} window at ${scale}x opens the map`,
       {timeout: 300000}, async () => {
    const page = await openPage(chromium.browser, server.url,
                                {width: shape.width, height: shape.height, scale, touch: input === "touch",
                                 script: autoplayUntil([["frontend.script", 8]]), paint: "shown"});
    try {
      assert.equal(await waitForScenario(page, 120000), true);
      const box = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
      assert.deepEqual([box.x, box.y, box.width, box.height], shape.canvas);
      const [play] = await query(page, "dump node MainMenu/mainMenu/playBtn box");
      const menu = await sceneClass(page);
      const press = async point => {
        const at = await toPage(page, point(play.box));
        if (input === "mouse")
          await page.mouse.click(at.x, at.y);
        else
          await page.touchscreen.tap(at.x, at.y);
      };
      for (const outside of [beyondRight, belowBottom]) {
        await press(outside);
        await new Promise(resolve => setTimeout(resolve, 1000));
        assert.equal(await sceneClass(page), menu, `a press at ${outside(play.box)} is not on the button`);
      }
      await press(insideCorner);
      await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "GamePlaySceneSelection",
                       {timeout: 20000});
    } finally {
      await page.close();
    }
  });
}
