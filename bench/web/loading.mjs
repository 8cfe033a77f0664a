// The web build's loading on mobile links: a first visit, cold cache, phone landscape (844 x 390),
// on one shaped link that every request shares (the test server's, tests/web/harness.mjs), for
// each profile: the first game frame, the first playable screen (the main menu answering a tap on
// its play button), the bytes sent before the first frame (in all, then the wasm, the packs and
// the rest), and once every pack has arrived the bytes sent against the content fetched.
//   node bench/web/loading.mjs      (after scripts/setup.sh web and tests/web's npm ci)
import {statSync} from "node:fs";
import {join} from "node:path";
import {launch, serve, shapedVisit, siteDir, waitInPage} from "../../tests/web/harness.mjs";

const profiles = [{name: "9 Mbit/s, 150 ms", kbits: 9000, rtt: 150}, {name: "0.4 Mbit/s, 2 s", kbits: 400, rtt: 2000}];
const mb = bytes => (bytes / 1e6).toFixed(2) + " MB";
for (const profile of profiles) {
  const server = await serve({link: profile});
  const chromium = await launch();
  try {
    const {page, firstFrame, menu, sentByFirstFrame, sentAtFirstFrame} = await shapedVisit(chromium.browser, server);
    const early = {wasm: 0, packs: 0, rest: 0};
    for (const [path, bytes] of sentAtFirstFrame)
      early[path.endsWith(".wasm") ? "wasm" : path.endsWith(".pack") ? "packs" : "rest"] += bytes;
    await waitInPage(page, () => window.twirlAllLoaded === true, {timeout: 1800000});
    const sent = server.sent();
    let content = 0, total = 0;
    for (const [path, bytes] of sent) {
      content += statSync(join(siteDir, path === "/" ? "index.html" : path)).size;
      total += bytes;
    }
    console.log(`${profile.name}: first frame ${(firstFrame / 1000).toFixed(1)} s, main menu answers a tap ` +
                `${(menu / 1000).toFixed(1)} s; ${mb(sentByFirstFrame)} before the first frame (wasm ` +
                `${mb(early.wasm)}, packs ${mb(early.packs)}, the rest ${mb(early.rest)}); ` +
                `whole visit ${mb(total)} sent for ${mb(content)} of content (${(total / content).toFixed(2)}x)`);
  } finally {
    await chromium.close();
    await server.close();
  }
}
