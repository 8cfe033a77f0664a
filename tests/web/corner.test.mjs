// The grown-ups' corner in the browser: opened behind the game's own question in two languages
// (its pictures from the language's folder), its exit lock asking before the page is left, the keyboard's way from the main menu to the map,
// and a language chosen in the corner changing the main menu's words without a reload.
//   cd tests/web && npm ci && node --test      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {answerGrownUpsQuestion, autoplayUntil, centre, query, toPage, waitForScenario, waitInPage, withBrowser}
  from "./harness.mjs";

const pause = ms => new Promise(resolve => setTimeout(resolve, ms));
const sceneClass = async page => (await query(page, "dump scene"))[0].class;
const texture = async (page, path) => (await query(page, `dump node ${path} texture`))[0].texture;
const setting = async (page, key) => (await query(page, `dump setting ${key}`))[0].values[key];


// Each new language builds the corner again, through a transition: the next press waits for it.
async function settled(page) {
  await pause(300);
  await waitInPage(page, () => !window.twirlQuery("dump scene")[0].transition, {timeout: 10000});
  await pause(300);
}

async function press(page, path) {
  const [node] = await query(page, `dump node ${path} box`);
  assert.ok(node.box, `${path}: ${JSON.stringify(node)}`);
  const at = await toPage(page, centre(node.box));
  await page.mouse.click(at.x, at.y);
}

// Taps the gear, answers the question: the corner.
async function openCorner(page) {
  await press(page, "MainMenu/gear");
  await answerGrownUpsQuestion(page);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "Corner", {timeout: 15000});
  await settled(page);
}

async function openIn(browser, server, languages) {
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => page.lines.push(message.text()));
  await page.evaluateOnNewDocument((list, script) => {
    Object.defineProperty(navigator, "languages", {get: () => list});
    window.twirlScript = script;
  }, languages, autoplayUntil([["frontend.script", 8]]));
  await page.setViewport({width: 960, height: 640});
  // The scenario paints only the frames the page shows.
  await page.goto(server.url + "?paint=shown", {waitUntil: "domcontentloaded"});
  assert.equal(await waitForScenario(page, 120000), true);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "MainMenu", {timeout: 30000});
  return page;
}

test("the corner opens behind the game's question in German and in French, with the language's pictures",
     {timeout: 300000}, () => withBrowser(async (server, browser) => {
  for (const code of ["de", "fr"]) {
    const page = await openIn(browser, server, [code]);
    await openCorner(page);
    assert.match(await texture(page, "Corner/startAgain"), new RegExp(`languages/${code}/corner/`), code);
    if (code === "de") {
      // The exit lock: while it is on, leaving the page is asked about (the browser's own question).
      const leavingAsked = () => page.evaluate(() => {
        const event = new Event("beforeunload", {cancelable: true});
        window.dispatchEvent(event);
        return event.defaultPrevented;
      });
      assert.equal(await leavingAsked(), false);
      for (const on of [true, false]) {
        await press(page, "Corner/exitLock");
        await settled(page);
        await waitInPage(page, wanted => window.twirlExitLock === wanted, {timeout: 5000, arg: on});
        assert.equal(await setting(page, "exitLock"), on);
        assert.equal(await leavingAsked(), on);
      }
    }
    await page.close();
  }
}));

test("Tab and Enter reach the map from the main menu", {timeout: 300000}, () => withBrowser(async (server, browser) => {
  const page = await openIn(browser, server, ["en"]);
  // Each stop of the menu in turn is pressed by Enter; a question it opens is closed by Escape.
  let reached = false;
  for (let stop = 0; stop < 6 && !reached; ++stop) {
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");
    await pause(1500);
    reached = (await sceneClass(page)) === "GamePlaySceneSelection";
    if (!reached && (await query(page, "dump node grownUps visible"))[0].visible) await page.keyboard.press("Escape");
    await pause(500);
  }
  assert.ok(reached, "the map, by keys alone");
}));

test("a language chosen in the corner changes the main menu's words without a reload", {timeout: 300000},
     () => withBrowser(async (server, browser) => {
  const page = await openIn(browser, server, ["de"]);
  const label = "MainMenu/mainMenu/playBtn/label";
  assert.match(await texture(page, label), /languages\/de\//);
  await page.evaluate(() => { window.twirlSamePage = true; });
  await openCorner(page);
  for (let i = 0; i < 20 && (await setting(page, "language")) !== "fr"; ++i) {
    await press(page, "Corner/language");
    await settled(page);
  }
  assert.equal(await setting(page, "language"), "fr");
  assert.equal(await sceneClass(page), "Corner");
  await settled(page);
  await press(page, "Corner/back");
  await pause(3000);
  assert.equal(await sceneClass(page), "MainMenu");
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "MainMenu", {timeout: 20000});
  await waitInPage(page, () => /languages\/fr\//.test(window.twirlQuery("dump node MainMenu/mainMenu/playBtn/label texture")[0].texture || ""),
                   {timeout: 20000});
  assert.equal(await page.evaluate(() => window.twirlSamePage), true, "no reload");
}));
