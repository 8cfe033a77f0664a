// Lighthouse (npm, tests/web's lockfile) on the built site served by the test server on loopback,
// in Debian's Chromium: the mobile run (Lighthouse's own emulated phone and throttling) and the
// desktop run. Prints performance, accessibility, total blocking time, cumulative layout shift and
// each failed accessibility audit.
//   node bench/web/lighthouse.mjs      (after scripts/setup.sh web and tests/web's npm ci)
import {createRequire} from "node:module";
import {pathToFileURL} from "node:url";
import {launch, serve} from "../../tests/web/harness.mjs";

// Lighthouse is installed with the browser tests' tools, in tests/web.
const resolve = createRequire(new URL("../../tests/web/package.json", import.meta.url)).resolve;
const load = async name => (await import(pathToFileURL(resolve(name)))).default;
const lighthouse = await load("lighthouse");
const desktop = await load("lighthouse/core/config/desktop-config.js");
const server = await serve();
try {
  for (const [name, config] of [["mobile", undefined], ["desktop", desktop]]) {
    const chromium = await launch(["--remote-debugging-port=0"]);
    try {
      const port = Number(new URL(chromium.browser.wsEndpoint()).port);
      const {lhr} = await lighthouse(server.url, {port, output: "json", logLevel: "error"}, config);
      const score = id => Math.round(lhr.categories[id].score * 100);
      const value = id => lhr.audits[id].displayValue;
      console.log(`${name}: performance ${score("performance")}, accessibility ${score("accessibility")}, ` +
                  `TBT ${value("total-blocking-time")}, CLS ${value("cumulative-layout-shift")}, ` +
                  `LCP ${value("largest-contentful-paint")}`);
      for (const item of lhr.audits["layout-shifts"]?.details?.items ?? [])
        console.log(`  layout shift ${item.score.toFixed(3)}: ${item.node?.snippet ?? "?"}`);
      for (const ref of lhr.categories.accessibility.auditRefs) {
        const audit = lhr.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  accessibility: ${audit.title}`);
      }
    } finally {
      await chromium.close();
    }
  }
} finally {
  await server.close();
}
