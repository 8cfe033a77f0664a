// The web build (build/web) played in Debian's headless Chromium: the autoplay to its end with
// frames compared against the native game's headless frames and the saved photo downloaded,
// real touch events through the letterbox, settings across a reload, a second visit offline,
// and the pages for a browser that cannot play or keep progress.
//   cd tests/web && npm ci && node --test      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {autoplayDir, autoplayUntil, centre, launch, openPage, query, readGameFile, serve, toPage, top,
        waitForFirstFrame, waitForScenario, waitInPage, withBrowser} from "./harness.mjs";

const nativeGame = process.env.TG_NATIVE_GAME || join(top, "build/release/platform/desktop/twirlgala");

// The built-in autoplay, joined as the build joins it, with frame dumps after the lines named.
function autoplayWithDumps(dumps) {
  let text = "";
  for (const name of readFileSync(join(autoplayDir, "order.txt"), "utf8").split("\n").filter(Boolean)) {
    const lines = readFileSync(join(autoplayDir, name), "utf8").split("\n");
    for (const [stretch, line, file] of dumps)
      if (stretch === name) lines.splice(line, 0, "dump frame " + file);
    text += "# --- " + name + "\n" + lines.join("\n");
  }
  return text;
}
const frontend = readFileSync(join(autoplayDir, "frontend.script"), "utf8").split("\n").length;

// Runs the native game headless on a script in a fresh folder; answers the folder and the
// script's JSON lines. Only the frames it dumps are painted.
function runNative(script) {
  const dir = mkdtempSync(join(tmpdir(), "twirlgala-native-"));
  writeFileSync(join(dir, "play.script"), script);
  return new Promise((resolve, reject) => {
    const game = spawn(nativeGame, ["--headless", "--no-paint", "--script", "play.script", "--data-dir", join(dir, "data")],
                       {cwd: dir, stdio: ["ignore", "pipe", "ignore"]});
    let out = "";
    game.stdout.on("data", chunk => { out += chunk; });
    game.on("error", reject);
    game.on("close", code => {
      if (code !== 0) return reject(new Error("native game exited with " + code));
      resolve({dir, lines: out.split("\n").filter(line => line.startsWith("{")).map(line => JSON.parse(line))});
    });
  });
}
const scenes = lines => lines.filter(line => line.dump === "scene").map(line => [line.line, line.frame, line.class]);

// How far apart two PNGs are, decoded by the browser: the share of pixels whose largest channel
// difference is above 48, and the mean channel difference.
async function difference(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async bytes => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: "image/png"}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return {sizes: [x.width, x.height, y.width, y.height]};
    let far = 0, sum = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 48) ++far;
    }
    const count = x.width * x.height;
    return {far: far / count, mean: sum / (count * 3)};
  }, [...a], [...b]);
}

test("the autoplay plays from the first screen to its end, its frames match the native ones, the photo downloads",
     {timeout: 1800000}, () => withBrowser(async (server, browser) => {
  const dumps = [["frontend.script", 2, "menu.png"], ["dressup.script", 12, "level.png"],
                 ["dressup.script", 55, "end.png"]];
  const script = autoplayWithDumps(dumps);
  const native = runNative(script);
  const downloads = mkdtempSync(join(tmpdir(), "twirlgala-downloads-"));
  try {
    const page = await openPage(browser, server.url, {script, paint: "shown"});
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    assert.equal(await waitForScenario(page, 1700000), true, page.lines.filter(l => l.includes('"error"')).join("\n"));
    const lines = page.lines.filter(line => line.startsWith("{")).map(line => JSON.parse(line));
    assert.deepEqual(lines.filter(line => line.error), []);
    // Chromium on SwiftShader runs WebGL on the CPU: the game draws its own frames.
    assert.equal(await page.evaluate(() => window.twirlDrawing), "software");
    const summary = lines.at(-1);
    assert.equal(summary.done, true);
    assert.equal(summary.failures, 0);
    // The same game as the native one: every scene dump at the same line and frame.
    const {dir: nativeDir, lines: nativeLines} = await native;
    assert.deepEqual(scenes(lines), scenes(nativeLines));
    assert.ok(scenes(lines).length >= 14);
    for (const [, , file] of dumps) {
      const diff = await difference(page, await readGameFile(page, "/" + file), readFileSync(join(nativeDir, file)));
      assert.ok(diff.far < 0.02 && diff.mean < 4, `${file}: ${JSON.stringify(diff)}`);
    }
    rmSync(nativeDir, {recursive: true, force: true});
    const photos = readdirSync(downloads).filter(name => /^TwirlGala-\d{8}-\d{6}\.png$/.test(name));
    assert.ok(photos.length >= 1, "downloads: " + readdirSync(downloads));
    for (const photo of photos)
      assert.deepEqual([...readFileSync(join(downloads, photo)).subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
  } finally {
    rmSync(downloads, {recursive: true, force: true});
  }
}));

test("either drawing path, forced by the page's address, and the plain wasm draw the main menu as the native game does",
     {timeout: 900000}, () => withBrowser(async (server, browser) => {
  const script = autoplayUntil([["frontend.script", 2]]) + "dump frame menu.png\n";
  const {dir, lines: nativeLines} = await runNative(script);
  try {
    // This Chromium validates WebAssembly SIMD, so the page takes the SIMD wasm unless told not to.
    for (const [how, simd, wasm] of [["software", "", "twirlgala-simd.wasm"], ["software", "0", "twirlgala.wasm"],
                                     ["accelerated", "", "twirlgala-simd.wasm"]]) {
      const address = server.url + "?renderer=" + how + (simd ? "&simd=" + simd : "");
      const page = await openPage(browser, address, {script, paint: "shown"});
      assert.equal(await waitForScenario(page, 300000), true, address);
      assert.deepEqual(await page.evaluate(() => [window.twirlDrawing, window.twirlWasm]), [how, wasm]);
      const lines = page.lines.filter(line => line.startsWith("{")).map(line => JSON.parse(line));
      assert.deepEqual(scenes(lines), scenes(nativeLines), address);
      const diff = await difference(page, await readGameFile(page, "/menu.png"), readFileSync(join(dir, "menu.png")));
      assert.ok(diff.far < 0.02 && diff.mean < 4, `${address}: ${JSON.stringify(diff)}`);
      await page.close();
    }
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}));

test("touch presses a button and drags a dress onto the girl, through the letterbox of a wide window",
     {timeout: 300000}, () => withBrowser(async (server, browser) => {
  // 1200 × 700: the 3:2 canvas is 1050 × 700, with 75-pixel bars left and right.
  const options = {width: 1200, height: 700, touch: true};
  let page = await openPage(browser, server.url,
                            {...options, script: autoplayUntil([["frontend.script", 8]]), paint: "shown"});
  assert.equal(await waitForScenario(page, 120000), true);
  const box = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  assert.deepEqual([box.x, box.y, box.width, box.height], [75, 0, 1050, 700]);
  const [play] = await query(page, "dump node MainMenu/mainMenu/playBtn box");
  const at = await toPage(page, centre(play.box));
  await page.touchscreen.tap(at.x, at.y);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "GamePlaySceneSelection",
                   {timeout: 20000});
  await page.close();

  // The dress-up level, ready for its first dress.
  page = await openPage(browser, server.url,
                        {...options, script: autoplayUntil([["frontend.script", frontend], ["dressup.script", 12]]),
                         paint: "shown"});
  assert.equal(await waitForScenario(page, 240000), true);
  const level = "GamePlayScenceDressUp/DressUp/";
  const [dress] = await query(page, `dump node ${level}DressGrid/Dress3 box`);
  const [target] = await query(page, `dump node ${level}dummyDress box`);
  const from = await toPage(page, centre(dress.box));
  // Half way, the carried dress sits under the finger (in design units, to a pixel).
  const middle = [(centre(dress.box)[0] + centre(target.box)[0]) / 2, centre(dress.box)[1] + 40];
  const mid = await toPage(page, middle);
  // The level opens its grid to touches a moment after the script's last step: a finger that
  // came too early is lifted and put down again.
  for (let attempt = 0; ; ++attempt) {
    await page.touchscreen.touchStart(from.x, from.y);
    await page.touchscreen.touchMove(mid.x, mid.y);
    try {
      await waitInPage(page, p => window.twirlQuery(`dump node ${p}Dress visible`)[0].visible === true,
                       {timeout: 2000, arg: level});
      break;
    } catch (e) {
      await page.touchscreen.touchEnd();
      if (attempt === 3) throw e;
    }
  }
  const [carried] = await query(page, `dump node ${level}Dress position`);
  assert.ok(Math.abs(carried.position[0] - middle[0]) <= 1.5 && Math.abs(carried.position[1] - middle[1]) <= 1.5,
            `carried at ${carried.position}, finger at ${middle}`);
  const to = await toPage(page, centre(target.box));
  await page.touchscreen.touchMove(to.x, to.y);
  await page.touchscreen.touchEnd();
  // Dropped on the girl: the carried dress is gone, girl 2 brings the bag.
  await waitInPage(page, p => window.twirlQuery(`dump node ${p}Dress visible`)[0].visible === false,
                   {timeout: 5000, arg: level});
}));

test("settings survive a reload, and a second visit plays with the network off", {timeout: 300000}, async () => {
  const server = await serve();
  const chromium = await launch();
  try {
    let page = await openPage(chromium.browser, server.url);
    await waitForFirstFrame(page);
    await waitInPage(page, () => window.twirlStorage === "kept", {timeout: 20000});
    // An answer for a watched video comes in through the bridge: the game keeps that key.
    await query(page, 'message returnFromUnity "{\\"bundleid\\":\\"10\\"}"');
    const keys = "dump setting video10Viewed justOnce soundState useCase";
    const before = (await query(page, keys))[0].values;
    assert.equal(before.video10Viewed, true, JSON.stringify(before));
    await waitInPage(page, () => window.twirlOfflineReady === true, {timeout: 60000});
    // Storage is copied after each write; give the last one a moment to land.
    await new Promise(resolve => setTimeout(resolve, 1000));
    await server.close();
    await page.setOfflineMode(true);
    await page.reload({waitUntil: "domcontentloaded"});
    await waitForFirstFrame(page);
    const after = (await query(page, keys))[0].values;
    assert.deepEqual(after, before);
    await page.close();
  } finally {
    await chromium.close();
  }
});

test("a browser without storage plays on and says progress will not be kept", {timeout: 120000},
     () => withBrowser(async (server, browser) => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => { Object.defineProperty(window, "indexedDB", {value: undefined}); });
  await page.setViewport({width: 960, height: 640});
  await page.goto(server.url);
  await waitForFirstFrame(page);
  const notice = await page.$eval("#notice", e => (e.hidden ? "" : e.textContent));
  assert.match(notice, /progress will not be kept/);
}));

test("a browser without WebGL gets a page saying so, not a blank canvas", {timeout: 120000},
     () => withBrowser(async (server, browser) => {
  const page = await browser.newPage();
  await page.goto(server.url);
  await page.waitForSelector("#unsupported:not([hidden])", {timeout: 20000});
  assert.match(await page.$eval("#unsupportedText", e => e.textContent), /WebGL/);
}, {args: ["--disable-3d-apis"]}));

test("the site has its manifest, icons and offline worker", () => {
  const site = join(top, "build/web");
  const manifest = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
  for (const icon of manifest.icons) assert.ok(existsSync(join(site, icon.src)), icon.src);
  const files = JSON.parse(readFileSync(join(site, "files.json"), "utf8"));
  for (const pack of Object.values(files.packs)) assert.ok(existsSync(join(site, pack.pack)), pack.pack);
  assert.match(readFileSync(join(site, "sw.js"), "utf8"), new RegExp(files.version));
});
