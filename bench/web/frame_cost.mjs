// The web build's frame cost on the main menu (the scene with the most drawing: its intro's
// beams, curtains and sparkles) in headless Chromium with software WebGL, against the native
// game in a window drawn by its software renderer, on the same frames in the same run; and the
// time from navigation to the first game frame on loopback. See bench/README.md.
//   node bench/web/frame_cost.mjs     (after scripts/setup.sh release and scripts/setup.sh web)
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {launch, openPage, serve, siteDir, waitForScenario} from "../../tests/web/harness.mjs";

const top = new URL("../../", import.meta.url).pathname;
const game = process.env.TG_NATIVE_GAME || join(top, "build/release/platform/desktop/twirlgala");
const first = 361, frames = 300; // 12 s in: the menu's intro is playing
const script = `wait ${first - 1} frames\ndump scene\nwait ${frames} frames\ndump scene\n`;

// The browser: wall-clock time between the two dumps, stamped by the page as they are printed.
const server = await serve();
const chromium = await launch();
let web, firstFrame;
try {
  const page = await openPage(chromium.browser, server.url, {script});
  const ok = await waitForScenario(page, 600000);
  if (!ok) throw new Error("the scenario failed");
  const stamps = await page.evaluate(() => window.twirlDumpTimes);
  web = (stamps[1] - stamps[0]) / frames;
  // A second, warm visit: navigation to the first game frame.
  const again = await openPage(chromium.browser, server.url);
  await again.waitForFunction(() => window.twirlFirstFrame !== undefined, {timeout: 120000});
  firstFrame = await again.evaluate(() => window.twirlFirstFrame);
} finally {
  await chromium.close();
  await server.close();
}

// The native window, software renderer, under a virtual display.
const dir = mkdtempSync(join(tmpdir(), "twirlgala-bench-"));
writeFileSync(join(dir, "play.script"), script);
execFileSync("xvfb-run", ["-a", game, "--renderer", "software", "--script", join(dir, "play.script"),
                          "--data-dir", join(dir, "data"), "--frame-times", join(dir, "times.txt")],
             {stdio: "ignore"});
const rows = readFileSync(join(dir, "times.txt"), "utf8").split("\n").filter(l => /^\d/.test(l))
  .map(l => l.split(" ")).filter(([n]) => +n >= first && +n < first + frames);
const native = rows.reduce((sum, [, ms]) => sum + Number(ms), 0) / rows.length;
rmSync(dir, {recursive: true, force: true});

const size = name => (statSync(join(siteDir, name)).size / 1e6).toFixed(2) + " MB";
const files = JSON.parse(readFileSync(join(siteDir, "files.json"), "utf8"));
console.log(`main menu, ${frames} frames: ${web.toFixed(1)} ms a frame in headless Chromium (software WebGL), ` +
            `${native.toFixed(1)} ms in the native window (software renderer)`);
console.log(`first game frame ${(firstFrame / 1000).toFixed(2)} s after navigation (loopback, warm)`);
console.log(`wasm ${size("twirlgala.wasm")}, JS ${size("twirlgala.js")} + page ${size("page.js")}, ` +
            `assets ${size(files.packs[""].pack)} shared + ${size(files.packs["languages/de/"].pack)} a language`);
