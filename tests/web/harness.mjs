// What the browser tests share: a static server for the built site on a free loopback port,
// Debian's Chromium headless driven by puppeteer-core, in a fresh profile each time, the
// autoplay's first lines as a script, and design points on the page.
import {createServer} from "node:http";
import {existsSync, mkdtempSync, readFileSync, rmSync, statSync} from "node:fs";
import {tmpdir} from "node:os";
import {extname, join, normalize, sep} from "node:path";
import puppeteer from "puppeteer-core";

export const top = new URL("../../", import.meta.url).pathname;
export const siteDir = process.env.TG_WEB_SITE || join(top, "build/web");
export const autoplayDir = join(top, "platform/shared/autoplay");
const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".mp3": "audio/mpeg",
};

// One shaped link shared by every request, whoever makes it (the page or its service worker,
// which DevTools' per-target emulation would leave unshaped): each answer starts a round trip
// after its request, and the bodies share the bandwidth in slices, so two downloads at once each
// get half of it. kbits: kbit/s; rtt: ms.
function shapedLink({kbits, rtt}) {
  const bytesPerMs = kbits / 8;
  const slice = 8192;
  let free = 0; // when the link has sent everything handed to it so far (performance.now())
  const pause = ms => new Promise(resolve => setTimeout(resolve, Math.max(0, ms)));
  return {
    answer: () => pause(rtt),
    async send(response, body, onSent) {
      for (let at = 0; at < body.length && !response.destroyed; at += slice) {
        const part = body.subarray(at, at + slice);
        free = Math.max(free, performance.now()) + part.length / bytesPerMs;
        await pause(free - performance.now());
        response.write(part);
        onSent(part.length);
      }
      response.end();
    },
  };
}

// Serves dir (the built site) on 127.0.0.1 (port 0: the system picks) as scripts/web.sh does: a
// file's brotli or gzip copy when the browser takes it, and 304 for a file not changed since the
// browser's copy. link ({kbits, rtt}) shapes every answer; refuse(path) true answers 503 (a file
// refused); hold(path) may answer a promise that the answer waits for (a file held back, then
// sent). Answers {url, close(), sent()} (sent: the bytes of the bodies sent so far, by path).
export async function serve({dir = siteDir, link, refuse, hold} = {}) {
  const root = normalize(dir) + sep;
  const sent = new Map();
  const shaped = link ? shapedLink(link) : null;
  const server = createServer(async (request, response) => {
    if (shaped) await shaped.answer();
    const name = new URL(request.url, "http://x").pathname;
    if (hold) await hold(name);
    const path = normalize(join(root, decodeURIComponent(name)));
    let file = path.endsWith(sep) ? join(path, "index.html") : path;
    try {
      if (refuse && refuse(name)) {
        response.writeHead(503);
        return response.end();
      }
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
      const count = bytes => sent.set(name, (sent.get(name) || 0) + bytes);
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      if (shaped) return shaped.send(response, body, count);
      count(body.length);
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

// A test's own site server and Chromium for body(server, browser), both let go of afterwards;
// args go to Chromium.
export async function withBrowser(body, {args = []} = {}) {
  const server = await serve();
  const chromium = await launch(args);
  try {
    await body(server, chromium.browser);
  } finally {
    await chromium.close();
    await server.close();
  }
}

// A page at 960 × 640 CSS pixels (the native frame size) and one device pixel a CSS pixel unless
// told otherwise; the page's console is kept in page.lines. paint "shown": the script paints only
// the frames the page shows and those it keeps (for a test that reads no others).
export async function openPage(browser, url, {width = 960, height = 640, scale = 1, touch = false, script, paint} = {}) {
  if (paint) {
    const address = new URL(url);
    address.searchParams.set("paint", paint);
    url = address.href;
  }
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => page.lines.push(message.text()));
  page.on("pageerror", error => page.lines.push("pageerror: " + error.message));
  await page.setViewport({width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: false});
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

// Answers the grown-ups' question that is coming up over the scene right, with the digit keys and
// Enter, as a grown-up at a keyboard does: its two digits are read from their pictures.
export async function answerGrownUpsQuestion(page) {
  await waitInPage(page, () => window.twirlQuery("dump node grownUps visible")[0].visible === true, {timeout: 10000});
  const digit = async which => {
    const [node] = await query(page, `dump node grownUps/question/${which} texture`);
    return Number(node.texture.match(/digit(\d)\.png$/)[1]);
  };
  const answer = String((await digit("first")) * (await digit("second")));
  for (const d of answer) await page.keyboard.press(d);
  await page.keyboard.press("Enter");
}

// A script's first lines: from the autoplay's stretches, up to the given line of the last.
export function autoplayUntil(stretches) {
  return stretches.map(([name, lines]) =>
    readFileSync(join(autoplayDir, name), "utf8").split("\n").slice(0, lines).join("\n")).join("\n") + "\n";
}

// The canvas's design point (origin lower-left, 960 × 640) in the page's CSS pixels.
export async function toPage(page, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + x * box.width / 960, y: box.top + (640 - y) * box.height / 640};
}
export const centre = ([x, y, w, h]) => [x + w / 2, y + h / 2];

// A first visit, cold cache, phone landscape, to a server on a shaped link (serve's link).
// Answers once the main menu has answered a tap on its play button: the first frame and the tap
// that the menu answered (ms after navigation), the bytes the server had sent by the first frame
// (in all and by path), the page's console lines by then and by when the menu ran, the page and
// its DevTools session. The
// menu is tapped every 250 ms from when it runs; the answer is the scene changing, or the map's
// pack waited for ("Just a moment"). onLine(text) sees each console line as it comes.
export async function shapedVisit(browser, server, {languages, onLine} = {}) {
  const page = await browser.newPage();
  page.lines = [];
  page.on("console", message => {
    page.lines.push(message.text());
    if (onLine) onLine(message.text());
  });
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
  await page.goto(server.url, {waitUntil: "domcontentloaded"});
  await waitInPage(page, () => window.twirlFirstFrame !== undefined, {timeout: 900000});
  const sentAtFirstFrame = server.sent();
  const sentByFirstFrame = [...sentAtFirstFrame.values()].reduce((a, b) => a + b, 0);
  const linesByFirstFrame = page.lines.slice();
  const firstFrame = await page.evaluate(() => window.twirlFirstFrame);
  await waitInPage(page, () => window.twirlQuery("dump scene")[0].class === "MainMenu", {timeout: 120000});
  const [play] = await query(page, "dump node MainMenu/mainMenu/playBtn box");
  const at = await toPage(page, centre(play.box));
  let menu = 0;
  const linesAtMenu = page.lines.slice();
  const before = page.lines.length;
  const waitsForMap = () => page.lines.slice(before).some(line => line.startsWith("assets: waiting"));
  for (const end = Date.now() + 120000; ;) {
    const [scene] = await query(page, "dump scene");
    if (scene.class !== "MainMenu" || (menu && (scene.transition || waitsForMap()))) break;
    if (Date.now() > end) throw new Error("the main menu never answered its play button");
    if (!scene.transition) {
      menu = await page.evaluate(() => performance.now());
      await page.touchscreen.tap(at.x, at.y);
    }
    await new Promise(resolve => setTimeout(resolve, 250));
  }
  return {page, cdp, firstFrame, menu, sentByFirstFrame, sentAtFirstFrame, linesByFirstFrame, linesAtMenu};
}
