// Loading on a mobile link: the launch's own packs before the first frame and the rest after, the
// files compressed and each fetched once (the offline copy is kept from what the page fetched),
// the language's words alongside the wasm, a progress bar that never goes back, the main menu
// and a level waited for when the game asks before their packs arrived, and an offline start
// after the first visit.
//   cd tests/web && npm ci && node --test      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {readFileSync, statSync} from "node:fs";
import {join} from "node:path";
import {autoplayUntil, launch, serve, shapedVisit, siteDir, waitForFirstFrame, waitForScenario, waitInPage}
  from "./harness.mjs";

const files = JSON.parse(readFileSync(join(siteDir, "files.json"), "utf8"));

test("a first visit on 9 Mbit/s: the first screens first, each file sent once and compressed, offline afterwards",
     {timeout: 600000}, async () => {
  const server = await serve({link: {kbits: 9000, rtt: 150}});
  const chromium = await launch();
  try {
    const {page, cdp, firstFrame, sentByFirstFrame, linesByFirstFrame} =
      await shapedVisit(chromium.browser, server, {languages: ["de-DE", "de"]});
    assert.ok(firstFrame < 15000, `first frame after ${firstFrame} ms`);
    assert.ok(sentByFirstFrame < 5e6, `${sentByFirstFrame} bytes before the first frame`);
    // The German words came with the wasm: the game waited for nothing before its first frame.
    // (Only what came before it: a tap on the menu may well wait for the map.)
    assert.deepEqual(linesByFirstFrame.filter(line => line.startsWith("assets: waiting")), []);
    const progress = await page.evaluate(() => window.twirlProgress);
    assert.ok(progress.every((value, i) => i === 0 || value >= progress[i - 1]), progress.join(" "));
    assert.equal(progress.at(-1), 100);

    await waitInPage(page, () => window.twirlAllLoaded && window.twirlOfflineReady, {timeout: 300000});
    const sent = server.sent();
    assert.ok(!sent.has("/assets-en.pack"), "the English pack was fetched for a German player");
    // One wasm, the SIMD one this Chromium validates, compressed; the plain one not at all.
    assert.ok(!sent.has("/twirlgala.wasm"), "the plain wasm was fetched too");
    assert.ok(sent.get("/twirlgala-simd.wasm") < 0.4 * statSync(join(siteDir, "twirlgala-simd.wasm")).size);
    let content = 0;
    for (const [path, bytes] of sent) {
      const size = statSync(join(siteDir, path === "/" ? "index.html" : path)).size;
      assert.ok(bytes <= size * 1.02, `${path}: ${bytes} bytes sent for ${size}`);
      content += size;
    }
    const total = [...sent.values()].reduce((a, b) => a + b, 0);
    assert.ok(total <= 1.05 * content, `${total} bytes sent for ${content}`);

    await server.close();
    await cdp.send("Network.emulateNetworkConditions", {offline: true, latency: 0, downloadThroughput: -1,
                                                         uploadThroughput: -1});
    await page.reload({waitUntil: "domcontentloaded"});
    await waitForFirstFrame(page);
  } finally {
    await chromium.close();
  }
});

test("the first frame needs only the launch's packs; the main menu waits for its own", {timeout: 300000}, async () => {
  // Every other pack is held at the server until the game asks for one of its files (which the
  // page says as "assets: waiting for <pack>"), and then sent.
  const launchPacks = new Set(["", "de"].map(key => "/" + files.packs[key].pack));
  const asked = new Set(), held = new Map();
  const hold = path => {
    if (!path.endsWith(".pack") || launchPacks.has(path) || asked.has(path)) return null;
    return new Promise(resolve => held.set(path, resolve));
  };
  const onLine = text => {
    const pack = /^assets: waiting for (\S+)/.exec(text);
    if (!pack) return;
    asked.add("/" + pack[1]);
    if (held.has("/" + pack[1])) held.get("/" + pack[1])();
  };
  const server = await serve({hold});
  const chromium = await launch();
  try {
    const {sentAtFirstFrame, linesByFirstFrame, linesAtMenu} =
      await shapedVisit(chromium.browser, server, {languages: ["de-DE", "de"], onLine});
    assert.deepEqual([...sentAtFirstFrame.keys()].filter(path => path.endsWith(".pack")).sort(), [...launchPacks].sort());
    assert.deepEqual(linesByFirstFrame.filter(line => line.startsWith("assets: waiting")), []);
    // The bar filled, the menu waited for its own packs and nothing else, and then answered a tap
    // on its play button (shapedVisit): a whole menu, not a broken one.
    const waits = linesAtMenu.filter(line => line.startsWith("assets: waiting")).map(line => line.split(" ")[3]);
    assert.deepEqual(waits.sort(), ["assets-de-menu.pack", "assets-menu.pack"]);
  } finally {
    await chromium.close();
    await server.close();
  }
});

test("a level asked for before its pack arrived is waited for", {timeout: 300000}, async () => {
  // The level packs never come on their own: only when the game asks for one. Held back at the
  // server, which sees the service worker's fetches too.
  const notLevels = ["menu", "common", "map", "levelend"];
  const levelPacks = new RegExp("assets-(\\w+-)?(" + files.order.filter(p => !notLevels.includes(p)).join("|") + ")\\.pack");
  let page = null;
  // (A wait for the menu's pack, on a busy machine, is no level's.)
  const asked = () => page.lines.some(line => line.startsWith("assets: waiting") && levelPacks.test(line));
  const server = await serve({refuse: path => levelPacks.test(path) && !asked()});
  const chromium = await launch();
  try {
    page = await chromium.browser.newPage();
    page.lines = [];
    page.on("console", message => page.lines.push(message.text()));
    const script = autoplayUntil([["frontend.script", Infinity], ["dressup.script", 12]]);
    await page.evaluateOnNewDocument(text => { window.twirlScript = text; }, script);
    await page.setViewport({width: 960, height: 640});
    // The scenario paints only the frames the page shows.
    await page.goto(server.url + "?paint=shown", {waitUntil: "domcontentloaded"});
    assert.equal(await waitForScenario(page, 240000), true);
    assert.ok(page.lines.some(line => /^assets: waiting for assets-(en-)?dressup\.pack/.test(line)), page.lines.join("\n"));
    const scene = (await page.evaluate(() => window.twirlQuery("dump scene")))[0].class;
    assert.equal(scene, "GamePlayScenceDressUp");
  } finally {
    await chromium.close();
    await server.close();
  }
});
