// The writable folder in the browser: one tab plays at a time and a second takes over without
// losing the first one's last write; a failed write (storage full, site data cleared) is said
// and lands once it can; damaged records cost only themselves; a reset is told once.
//   cd tests/web && npm ci && node --test      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {openPage, query, waitForFirstFrame, waitInPage, withBrowser} from "./harness.mjs";

const watched = 'message returnFromUnity "{\\"bundleid\\":\\"10\\"}"';
const setting = async (page, key) => (await query(page, "dump setting " + key))[0].values[key];

// The records of the game's database, as {key: text of the contents, or null}.
function records(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const all = {};
      store.openCursor().onsuccess = event => {
        const cursor = event.target.result;
        if (!cursor) {
          open.result.close();
          return resolve(all);
        }
        const contents = cursor.value && cursor.value.contents;
        all[cursor.key] = contents ? new TextDecoder().decode(contents) : null;
        cursor.continue();
      };
    };
  }));
}
const noticeText = page => page.$eval("#notice", e => (e.hidden ? "" : e.textContent));

test("a second tab says the game is open elsewhere, and taking over keeps the first tab's last write",
     {timeout: 240000}, () => withBrowser(async (server, browser) => {
  const first = await openPage(browser, server.url);
  await waitForFirstFrame(first);
  const second = await openPage(browser, server.url);
  await second.waitForSelector("#overlay:not([hidden]) button", {timeout: 60000});
  assert.match(await second.$eval("#overlay", e => e.textContent), /another tab/);
  assert.equal(await second.evaluate(() => window.twirlFirstFrame), undefined);

  // The first tab's write just before the second takes over.
  await query(first, watched);
  await second.click("#overlay button");
  await waitForFirstFrame(second);
  assert.equal(await setting(second, "video10Viewed"), true);
  // The first tab is stopped: it says so and its game no longer moves.
  assert.match(await first.$eval("#overlay", e => e.textContent), /now playing in another tab/);
  const frame = (await query(first, "dump scene"))[0].frame;
  await new Promise(resolve => setTimeout(resolve, 700));
  assert.equal((await query(first, "dump scene"))[0].frame, frame);
}));

test("a write refused for want of room is said and lands once there is room; cleared site data is written again",
     {timeout: 240000}, () => withBrowser(async (server, browser) => {
  const page = await openPage(browser, server.url);
  await waitForFirstFrame(page);
  await waitInPage(page, () => window.twirlStorage === "kept", {timeout: 20000});
  // A full disk: the browser refuses each record (this Chromium's quota override through the
  // DevTools protocol does not reach IndexedDB, so the refusal is the page's own stand-in).
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.roomAgain = () => { IDBObjectStore.prototype.put = put; };
    IDBObjectStore.prototype.put = function () { throw new DOMException("the disk is full", "QuotaExceededError"); };
  });
  await query(page, watched);
  await waitInPage(page, () => window.twirlStorage === "full", {timeout: 20000});
  assert.match(await noticeText(page), /no room left/);
  await page.evaluate(() => window.roomAgain());
  // Lands at the next try at the latest (tries back off to one in 30 s while writes fail).
  await waitInPage(page, () => window.twirlStorage === "kept", {timeout: 40000});
  assert.equal(await noticeText(page), "");
  assert.match((await records(page))["/data/settings.json"], /"video10Viewed": true/);

  // Site data cleared while playing: the next write writes the whole folder again.
  const cdp = await page.createCDPSession();
  const origin = server.url.replace(/\/$/, "");
  await cdp.send("Storage.clearDataForOrigin", {origin, storageTypes: "indexeddb"});
  await page.evaluate(() => {
    FS.writeFile("/data/note.txt", "n");
    Module.twirlPage.settingsWritten();
  });
  // The look never makes the database itself (that would leave the page's own opening blocked
  // behind an empty one) and lets go of it at once, whatever it finds.
  await waitInPage(page, async () => (await new Promise(resolve => {
    const open = indexedDB.open("/data");
    open.onupgradeneeded = () => open.transaction.abort();
    open.onerror = () => resolve(false);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) {
        db.close();
        return resolve(false);
      }
      const request = db.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      request.onsuccess = () => { db.close(); resolve(request.result.includes("/data/note.txt")); };
      request.onerror = () => { db.close(); resolve(false); };
    };
  })), {timeout: 20000});
  assert.match((await records(page))["/data/settings.json"], /"video10Viewed": true/);
  assert.equal(await noticeText(page), "");
}));

test("damaged records are set aside and the rest loads; progress reset is told once", {timeout: 240000},
     () => withBrowser(async (server, browser) => {
  const page = await openPage(browser, server.url);
  await waitForFirstFrame(page);
  await query(page, watched);
  await waitInPage(page, () => window.twirlStorage === "kept", {timeout: 20000});
  await new Promise(resolve => setTimeout(resolve, 500));
  const damage = async extra => page.evaluate(extra => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onsuccess = () => {
      const transaction = open.result.transaction("FILE_DATA", "readwrite");
      const store = transaction.objectStore("FILE_DATA");
      const now = new Date();
      const bytes = text => new TextEncoder().encode(text);
      const put = (key, value) => store.put(value, key);
      put("/data/fifo", {timestamp: now, mode: 0o10644});
      put("/data/empty.bin", {timestamp: now, mode: 0o100644});
      put("/data/odd", {timestamp: now});
      put("/elsewhere/notes.txt", {timestamp: now, mode: 0o100644, contents: bytes("x")});
      put("/data/../escape.txt", {timestamp: now, mode: 0o100644, contents: bytes("x")});
      put("/data/deep/er/kept.txt", {timestamp: now, mode: 0o100644, contents: bytes("kept")});
      if (extra) put("/data/settings.json", {timestamp: now, mode: 0o100644, contents: bytes("{ not json")});
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), extra);
  await damage(false);
  await page.reload({waitUntil: "domcontentloaded"});
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.twirlStorage), "kept");
  assert.equal(await setting(page, "video10Viewed"), true);
  assert.equal(await page.evaluate(() => new TextDecoder().decode(FS.readFile("/data/deep/er/kept.txt"))), "kept");
  assert.equal(await page.evaluate(() => window.twirlProgressReset), undefined);
  const kept = await records(page);
  for (const key of ["/data/fifo", "/data/empty.bin", "/data/odd"]) {
    assert.ok(!(key in kept), key);
    assert.ok("damaged:" + key in kept, "damaged:" + key);
  }
  assert.ok("/elsewhere/notes.txt" in kept); // not the game's: left alone

  // The settings themselves damaged: the game starts afresh and says so, once.
  await damage(true);
  await page.reload({waitUntil: "domcontentloaded"});
  await waitForFirstFrame(page);
  assert.equal(await setting(page, "video10Viewed"), null);
  assert.match(await noticeText(page), /started afresh/);
  await new Promise(resolve => setTimeout(resolve, 1000));
  await page.reload({waitUntil: "domcontentloaded"});
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.twirlProgressReset), undefined);
  assert.equal(await noticeText(page), "");
}));
