// The web build's frame cost on the main menu (the scene with the most drawing: its intro's
// beams, curtains and sparkles) in headless Chromium with software WebGL (SwiftShader), drawn
// both ways (the game's own blending put on the canvas once a frame, ?renderer=software, which
// the page picks there by itself; and SDL's renderer on WebGL, ?renderer=accelerated), each with
// the SIMD wasm (what the page takes where the browser validates WebAssembly SIMD) and the plain
// one (?simd=0), against the native game in a window drawn by its software renderer, on the same
// frames in the same run: wall-clock and CPU milliseconds a frame (the browser's CPU is that of
// all its processes, the GPU process's included); and the time from navigation to the first game
// frame on loopback. See bench/README.md.
//   node bench/web/frame_cost.mjs     (after scripts/setup.sh release and scripts/setup.sh web)
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {launch, openPage, serve, siteDir, waitForScenario} from "../../tests/web/harness.mjs";

const top = new URL("../../", import.meta.url).pathname;
const game = process.env.TG_NATIVE_GAME || join(top, "build/release/platform/desktop/twirlgala");
const first = 361, frames = 300; // 12 s in: the menu's intro is playing
const script = `wait ${first - 1} frames\ndump scene\nwait ${frames} frames\ndump scene\n`;

// CPU milliseconds (user and system) of a process and all its descendants so far.
const ticks = 100; // USER_HZ
function treeCpuMs(root) {
  const parent = new Map(), cpu = new Map();
  for (const name of readdirSync("/proc").filter(n => /^\d+$/.test(n))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent.set(+name, +fields[1]);
      cpu.set(+name, (+fields[11] + +fields[12]) * 1000 / ticks);
    } catch (e) {
      // gone meanwhile
    }
  }
  const inTree = pid => { for (; pid > 1; pid = parent.get(pid)) if (pid === root) return true; return false; };
  let sum = 0;
  for (const [pid, ms] of cpu) if (inTree(pid)) sum += ms;
  return sum;
}

// Each way of drawing with each wasm: [renderer, ?simd=, the wasm the page should take, what,
// Chromium's own flags]. The last draws with a Chromium that composites the page in software
// (as one that refuses the GPU altogether does) rather than in SwiftShader, whose worker threads
// cost the GPU process about as much CPU a frame as the page itself: it shows what is the page's.
const ways = [
  ["software", "", "twirlgala-simd.wasm", "the game's own drawing, SIMD wasm", ""],
  ["software", "0", "twirlgala.wasm", "the game's own drawing, plain wasm", ""],
  ["accelerated", "", "twirlgala-simd.wasm", "SDL's renderer on WebGL, SIMD wasm", ""],
  ["accelerated", "0", "twirlgala.wasm", "SDL's renderer on WebGL, plain wasm", ""],
  ["software", "", "twirlgala-simd.wasm", "the game's own drawing, SIMD wasm, software compositing",
   "--disable-gpu-compositing"],
];
const server = await serve();
const web = [];
let firstFrame;
try {
  for (const flags of new Set(ways.map(way => way[4]))) {
    const chromium = await launch(flags ? [flags] : []);
    const browserPid = chromium.browser.process().pid;
    try {
      for (const [how, simd, wasm, what] of ways.filter(way => way[4] === flags)) {
        const address = server.url + "?renderer=" + how + (simd ? "&simd=" + simd : "");
        const page = await openPage(chromium.browser, address, {script});
        // A page left behind another draws nothing on WebGL (its frames then cost next to nothing).
        await page.bringToFront();
        // The browser's CPU read as each dump is printed.
        const cpu = [];
        page.on("console", message => { if (message.text().includes('"dump"')) cpu.push(treeCpuMs(browserPid)); });
        const ok = await waitForScenario(page, 600000);
        if (!ok) throw new Error("the scenario failed");
        const [stamps, drawing, loaded, seen] = await page.evaluate(
          () => [window.twirlDumpTimes, window.twirlDrawing, window.twirlWasm, document.visibilityState]);
        if (drawing !== how || loaded !== wasm) throw new Error(`${address}: drew ${drawing} with ${loaded}`);
        if (seen !== "visible") throw new Error(`${address}: the page was ${seen}`);
        web.push([what, {wall: (stamps[1] - stamps[0]) / frames, cpu: (cpu[1] - cpu[0]) / frames}]);
        await page.close();
      }
      if (flags) continue;
      // A second, warm visit: navigation to the first game frame.
      const again = await openPage(chromium.browser, server.url);
      await again.waitForFunction(() => window.twirlFirstFrame !== undefined, {timeout: 120000});
      firstFrame = await again.evaluate(() => window.twirlFirstFrame);
    } finally {
      await chromium.close();
    }
  }
} finally {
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
const mean = column => rows.reduce((sum, row) => sum + Number(row[column]), 0) / rows.length;
const native = {wall: mean(1), cpu: mean(2)};
rmSync(dir, {recursive: true, force: true});

const size = name => (statSync(join(siteDir, name)).size / 1e6).toFixed(2) + " MB";
const files = JSON.parse(readFileSync(join(siteDir, "files.json"), "utf8"));
const row = (what, {wall, cpu}) =>
  console.log(`  ${what.padEnd(90)} ${wall.toFixed(1).padStart(5)} ms wall  ${cpu.toFixed(1).padStart(5)} ms CPU` +
              `  (${(wall / native.wall).toFixed(2)}× / ${(cpu / native.cpu).toFixed(2)}× native)`);
console.log(`main menu, ${frames} frames, a frame:`);
for (const [what, figures] of web) row("headless Chromium, SwiftShader, " + what, figures);
row("native window, software renderer (Xvfb)", native);
console.log(`first game frame ${(firstFrame / 1000).toFixed(2)} s after navigation (loopback, warm)`);
console.log(`wasm ${size("twirlgala.wasm")} (SIMD ${size("twirlgala-simd.wasm")}), JS ${size("twirlgala.js")} + page ${size("page.js")}, ` +
            `assets ${size(files.packs[""].pack)} shared + ${size(files.packs["de"].pack)} a language`);
