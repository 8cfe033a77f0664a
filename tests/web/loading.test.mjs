// Loading on a mobile link: the first screens before the levels, the files compressed and each
// fetched once (the offline copy is kept from what the page fetched), the language's words
// alongside the wasm, a progress bar that never goes back, a level fetched when the game asks
// before it arrived, and an offline start after the first visit.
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
    const {page, cdp, firstFrame, sentByFirstFrame} =
      await shapedVisit(chromium.browser, server, {languages: ["de-DE", "de"]});
    assert.ok(firstFrame < 15000, `first frame after ${firstFrame} ms`);
    assert.ok(sentByFirstFrame < 5e6, `${sentByFirstFrame} bytes before the first frame`);
    // The German words came with the wasm; no English ones, no level before the first frame.
    const early = page.lines.filter(line => line.startsWith("assets: waiting"));
    assert.deepEqual(early, []);
    const progress = await page.evaluate(() => window.twirlProgress);
    assert.ok(progress.every((value, i) => i === 0 || value >= progress[i - 1]), progress.join(" "));
    assert.equal(progress.at(-1), 100);

    await waitInPage(page, () => window.twirlAllLoaded && window.twirlOfflineReady, {timeout: 300000});
    const sent = server.sent();
    assert.ok(!sent.has("/assets-en.pack"), "the English pack was fetched for a German player");
    assert.ok(sent.get("/twirlgala.wasm") < 0.4 * statSync(join(siteDir, "twirlgala.wasm")).size);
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

test("a level asked for before its pack arrived is waited for", {timeout: 300000}, async () => {
  // The level packs never come on their own: only when the game asks for one. Held back at the
  // server, which sees the service worker's fetches too.
  const levelPacks = new RegExp("assets-(\\w+-)?(" + files.order.filter(p => p !== "map" && p !== "levelend").join("|") + ")\\.pack$");
  let page = null;
  const asked = () => page.lines.some(line => line.startsWith("assets: waiting"));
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
