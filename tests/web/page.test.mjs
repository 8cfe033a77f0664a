// The page around the game on phones and tablets: the "turn your device" picture pausing the game
// and its sound, tablets playing letterboxed in portrait, the full-screen control outside the
// picture, no page gestures under a child's fingers, the video stand-in's reward, a store link
// behind the grown-ups' question, the tests' entry point, the manifest, and a canvas that keeps
// its size.
//   cd tests/web && npm ci && node --test      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {existsSync, readFileSync} from "node:fs";
import {join} from "node:path";
import {answerGrownUpsQuestion, autoplayUntil, centre, query, siteDir, toPage, waitForFirstFrame, waitForScenario,
        waitInPage, withBrowser} from "./harness.mjs";

// A touch device's page (a coarse pointer) of the given CSS size.
async function openDevice(browser, url, {width, height, scale = 3}) {
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => page.lines.push(message.text()));
  await page.setViewport({width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true});
  await page.emulateMediaFeatures([{name: "pointer", value: "coarse"}]).catch(() => {});
  await page.goto(url, {waitUntil: "domcontentloaded"});
  return page;
}
const frameNow = async page => (await query(page, "dump scene"))[0].frame;
const soundState = page => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

test("a phone in portrait gets the turn picture with the game and its sound paused; a tablet plays letterboxed",
     {timeout: 240000}, () => withBrowser(async (server, browser) => {
  const phone = await openDevice(browser, server.url, {width: 390, height: 844});
  assert.equal(await phone.$eval("#turn", e => e.hidden), false);
  await waitInPage(phone, () => window.Module && Module.calledRun, {timeout: 60000});
  // Opened in portrait: no frame, and a tap (which unlocks sound) brings no sound.
  await phone.touchscreen.tap(195, 422);
  await pause(1500);
  assert.equal(await phone.evaluate(() => window.twirlFirstFrame), undefined);
  assert.notEqual(await soundState(phone), "running");

  await phone.setViewport({width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await waitForFirstFrame(phone);
  await phone.touchscreen.tap(20, 20);
  await waitInPage(phone, () => Module.SDL2.audioContext.state === "running", {timeout: 10000});
  // Turned back during play: the game and every sound stop at once.
  await phone.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  await pause(300);
  const frame = await frameNow(phone);
  assert.notEqual(await soundState(phone), "running");
  await pause(1000);
  assert.equal(await frameNow(phone), frame);
  await phone.close();

  const tablet = await openDevice(browser, server.url, {width: 820, height: 1180, scale: 2});
  await waitForFirstFrame(tablet);
  assert.equal(await tablet.$eval("#turn", e => e.hidden), true);
  const box = await tablet.$eval("#canvas", e => e.getBoundingClientRect().toJSON());
  assert.deepEqual([box.width, box.height], [820, 546]);
  const start = await frameNow(tablet);
  await pause(500);
  assert.ok(await frameNow(tablet) > start);
}));

test("the full-screen control sits beside the picture; no menu, selection or zoom anywhere", {timeout: 240000},
     () => withBrowser(async (server, browser) => {
  const phone = await openDevice(browser, server.url, {width: 844, height: 390});
  // While loading: the loading picture and the bars take no long press either.
  const blocked = await phone.evaluate(() => ["loading", "stage", "canvas"].map(id => {
    const event = new MouseEvent("contextmenu", {bubbles: true, cancelable: true});
    document.getElementById(id).dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(blocked, [true, true, true]);
  await waitForFirstFrame(phone);
  const styles = await phone.evaluate(() => ["html", "body", "#stage", "#canvas", "#loading img", "#notice"]
    .map(selector => getComputedStyle(document.querySelector(selector)).touchAction));
  assert.deepEqual(styles, Array(6).fill("none"));
  assert.doesNotMatch(await phone.$eval('meta[name="viewport"]', e => e.content), /user-scalable|maximum-scale/);
  const [button, canvas] = await phone.evaluate(() => ["fullscreen", "canvas"].map(id =>
    document.getElementById(id).getBoundingClientRect().toJSON()));
  if (await phone.evaluate(() => document.fullscreenEnabled)) {
    assert.equal(await phone.$eval("#fullscreen", e => e.hidden), false);
    assert.ok(button.width >= 48 && button.height >= 48, JSON.stringify(button));
    assert.ok(button.right <= canvas.left || button.left >= canvas.right || button.bottom <= canvas.top,
              `button ${JSON.stringify(button)} over the picture ${JSON.stringify(canvas)}`);
  }
}));

test("the video stand-in rewards only a video watched to its end; a bad query is an error, not a crash",
     {timeout: 240000}, () => withBrowser(async (server, browser) => {
  const page = await browser.newPage();
  await page.setViewport({width: 960, height: 640});
  await page.goto(server.url, {waitUntil: "domcontentloaded"});
  await waitForFirstFrame(page);
  // The game asks for videos from its map and levels, never while the loading screens run: a
  // video asked for then would go with its scene.
  await waitInPage(page, () => {
    const [scene] = window.twirlQuery("dump scene");
    return scene.class === "MainMenu" && !scene.transition;
  }, {timeout: 30000});
  const ask = () => page.evaluate(() => Module.twirlBridge.receive(
    JSON.stringify({calling_method_name: "callUnityAd10", calling_method_params: null})));
  const viewed = async () => (await query(page, "dump setting video10Viewed"))[0].values.video10Viewed;
  const videoUp = async () => (await query(page, "dump node video visible"))[0].visible === true;
  const pressDone = async () => {
    const at = await toPage(page, [480, 110]); // the game's Done, shown once the bar is full
    await page.mouse.click(at.x, at.y);
  };
  // Two asks: one video, the game's own (as on the desktop). Done pressed before its end: nothing.
  await ask();
  await ask();
  await waitInPage(page, () => window.twirlQuery("dump node video visible")[0].visible === true, {timeout: 5000});
  assert.equal(await page.$eval("#overlay", e => e.hidden), true, "no page overlay");
  await pressDone();
  await pause(500);
  assert.equal(await viewed(), null);
  assert.equal(await videoUp(), true, "a video plays to its end");
  // Watched to its end, then Done: the reward, answered through the bridge.
  await pause(5500);
  await pressDone();
  await waitInPage(page, async () => true);
  await pause(1000);
  assert.equal(await videoUp(), false);
  assert.equal(await viewed(), true);

  for (const bad of ["dump frame /nowhere/x.png", "dump frame", "jump about", 42])
    assert.ok((await query(page, bad)).some(line => line.error || line.failures), String(bad));
  const frame = await frameNow(page);
  await pause(500);
  assert.ok(await frameNow(page) > frame, "the game plays on");
}));

// More Fun's store link leaves only behind the grown-ups' question, as the store's web page in a
// new tab (window.open stood in), once for one answer; the next tap on More Fun asks again.
test("More Fun asks the grown-ups once, then opens the store's web page once", {timeout: 240000},
     () => withBrowser(async (server, browser) => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(script => {
    window.twirlScript = script;
    window.twirlOpened = [];
    window.open = (...args) => {
      window.twirlOpened.push(args);
      return null;
    };
  }, autoplayUntil([["frontend.script", 8]]));
  await page.setViewport({width: 960, height: 640});
  await page.goto(server.url, {waitUntil: "domcontentloaded"});
  assert.equal(await waitForScenario(page, 120000), true);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "MainMenu", {timeout: 30000});
  const opened = () => page.evaluate(() => window.twirlOpened);
  const questionUp = async () => (await query(page, "dump node grownUps visible"))[0].visible === true;
  const [moreFun] = await query(page, "dump node MainMenu/mainMenu/moreFun box");
  const at = await toPage(page, centre(moreFun.box));

  await page.mouse.click(at.x, at.y);
  await pause(500);
  assert.equal(await questionUp(), true);
  assert.deepEqual(await opened(), [], "nothing leaves before the answer");
  await answerGrownUpsQuestion(page);
  await waitInPage(page, () => window.twirlOpened.length > 0, {timeout: 5000});
  await page.keyboard.press("Enter"); // a second press of the answered question's key
  await pause(1500);
  assert.deepEqual(await opened(),
                   [["https://play.google.com/store/search?q=pub:Mopsalt", "_blank", "noopener,noreferrer"]]);
  assert.equal(await questionUp(), false, "one question, answered");

  // A second tap on More Fun asks again before anything more opens.
  await page.mouse.click(at.x, at.y);
  await waitInPage(page, () => window.twirlQuery("dump node grownUps visible")[0].visible === true, {timeout: 5000});
  assert.equal((await opened()).length, 1);
}));

test("the canvas keeps its size when the game starts; the manifest has its id, a maskable icon, screenshots",
     {timeout: 120000}, () => withBrowser(async (server, browser) => {
  const page = await browser.newPage();
  await page.setViewport({width: 1200, height: 700});
  await page.goto(server.url, {waitUntil: "domcontentloaded"});
  const before = await page.$eval("#canvas", e => e.getBoundingClientRect().toJSON());
  await waitForFirstFrame(page);
  const after = await page.$eval("#canvas", e => e.getBoundingClientRect().toJSON());
  assert.deepEqual(before, after);

  const manifest = JSON.parse(readFileSync(join(siteDir, "manifest.webmanifest"), "utf8"));
  assert.ok(manifest.id);
  assert.ok(manifest.icons.some(icon => icon.purpose === "maskable"));
  assert.ok(manifest.screenshots.length >= 1);
  for (const picture of [...manifest.icons, ...manifest.screenshots])
    assert.ok(existsSync(join(siteDir, picture.src)), picture.src);
}));
