// What the browser tests share: a static server for the built site on a free loopback port, and
// Debian's Chromium headless driven by puppeteer-core, in a fresh profile each time.
import {createServer} from "node:http";
import {existsSync, mkdtempSync, readFileSync, rmSync, statSync} from "node:fs";
import {tmpdir} from "node:os";
import {extname, join, normalize, sep} from "node:path";
import puppeteer from "puppeteer-core";

export const siteDir = process.env.TG_WEB_SITE || new URL("../../build/web", import.meta.url).pathname;
const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".mp3": "audio/mpeg",
};

// Serves siteDir on 127.0.0.1 (port 0: the system picks) as scripts/web.sh does: a file's brotli
// or gzip copy when the browser takes it, and 304 for a file not changed since the browser's
// copy. Answers {url, close(), sent()} (sent: the bytes of the bodies sent so far, by path).
export async function serve(dir = siteDir) {
  const root = normalize(dir) + sep;
  const sent = new Map();
  const server = createServer((request, response) => {
    const path = normalize(join(root, decodeURIComponent(new URL(request.url, "http://x").pathname)));
    let file = path.endsWith(sep) ? join(path, "index.html") : path;
    try {
      if (!file.startsWith(root)) throw new Error("outside");
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const modified = statSync(file).mtime;
      modified.setMilliseconds(0);
      const headers = {"Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache",
                       "Last-Modified": modified.toUTCString(), "Vary": "Accept-Encoding"};
      const since = Date.parse(request.headers["if-modified-since"] || "");
      if (since >= modified.getTime()) {
        response.writeHead(304, headers);
        return response.end();
      }
      const accepted = request.headers["accept-encoding"] || "";
      let body = null;
      for (const [suffix, encoding] of [[".br", "br"], [".gz", "gzip"]]) {
        if (!accepted.includes(encoding) || !existsSync(file + suffix)) continue;
        body = readFileSync(file + suffix);
        headers["Content-Encoding"] = encoding;
        break;
      }
      body ||= readFileSync(file);
      const name = request.url.split("?")[0];
      sent.set(name, (sent.get(name) || 0) + body.length);
      response.writeHead(200, headers);
      response.end(body);
    } catch (e) {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise(r => server.close(r)),
          sent: () => new Map(sent)};
}

// Headless Chromium with software WebGL. Answers {browser, close()}.
export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "twirlgala-chromium-"));
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-sandbox", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
                "--autoplay-policy=user-gesture-required"];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  args.push(...extraArgs);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args,
    protocolTimeout: 600000,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// A page at 960 × 640 CSS pixels (the native frame size) unless told otherwise; the page's
// console is kept in page.lines.
export async function openPage(browser, url, {width = 960, height = 640, touch = false, script} = {}) {
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => page.lines.push(message.text()));
  page.on("pageerror", error => page.lines.push("pageerror: " + error.message));
  await page.setViewport({width, height, deviceScaleFactor: 1, hasTouch: touch, isMobile: false});
  if (script !== undefined) await page.evaluateOnNewDocument(text => { window.twirlScript = text; }, script);
  await page.goto(url, {waitUntil: "domcontentloaded"});
  return page;
}

// Asks the page every 200 ms until fn (run in the page with arg) answers something true; answers
// that. Each ask is short, so a long wait never meets the protocol's time limit.
export async function waitInPage(page, fn, {timeout = 60000, arg} = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const answer = await page.evaluate(fn, arg);
    if (answer) return answer;
    if (Date.now() > end) throw new Error(`waited ${timeout / 1000} s in vain for ${fn}`);
    await new Promise(resolve => setTimeout(resolve, 200));
  }
}

export async function waitForFirstFrame(page, timeout = 120000) {
  await waitInPage(page, () => window.twirlFirstFrame !== undefined, {timeout});
}

export async function waitForScenario(page, timeout) {
  await waitInPage(page, () => window.twirlScenario && window.twirlScenario.done, {timeout});
  return page.evaluate(() => window.twirlScenario.ok);
}

// A file of the game's file system in the page (a frame the scenario dumped), as a Buffer.
export async function readGameFile(page, path) {
  const bytes = await page.evaluate(p => Array.from(FS.readFile(p)), path);
  return Buffer.from(bytes);
}

// The game's state: the JSON lines of a script of scenario dump steps, run at once.
export async function query(page, script) {
  return page.evaluate(text => window.twirlQuery(text), script);
}

// A first visit on a shaped link (DevTools network emulation: kbit/s down and up, round trip in
// ms), cold cache, phone landscape. Answers when the main menu runs: {firstFrame, menu} (ms after
// navigation), the bytes the server had sent by the first frame, and the page.
export async function shapedVisit(browser, server, {kbits, rtt, languages}) {
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => page.lines.push(message.text()));
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
  if (languages) await page.evaluateOnNewDocument(list => {
    Object.defineProperty(navigator, "languages", {get: () => list});
  }, languages);
  // The progress bar's every value, to see that it never goes back.
  await page.evaluateOnNewDocument(() => {
    window.twirlProgress = [];
    new MutationObserver(() => {
      const bar = document.getElementById("bar");
      if (bar) window.twirlProgress.push(Number(bar.getAttribute("aria-valuenow")));
    }).observe(document, {attributes: true, subtree: true, attributeFilter: ["aria-valuenow"]});
  });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  const throughput = kbits * 1000 / 8;
  await cdp.send("Network.emulateNetworkConditions",
                 {offline: false, latency: rtt, downloadThroughput: throughput, uploadThroughput: throughput});
  await page.goto(server.url, {waitUntil: "domcontentloaded"});
  await waitInPage(page, () => window.twirlFirstFrame !== undefined, {timeout: 900000});
  const sentByFirstFrame = [...server.sent().values()].reduce((a, b) => a + b, 0);
  const firstFrame = await page.evaluate(() => window.twirlFirstFrame);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "MainMenu", {timeout: 120000});
  const menu = await page.evaluate(() => performance.now());
  return {page, cdp, firstFrame, menu, sentByFirstFrame};
}
