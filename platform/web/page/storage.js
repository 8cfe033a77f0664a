// The game's writable folder (/data) kept in the browser's IndexedDB, and one tab at a time.
//
// The records are the ones Emscripten's IDBFS wrote (database "/data", store "FILE_DATA", one
// record a path: {timestamp, mode, contents}), so what earlier builds kept still loads; but the
// page reads and writes them itself, so that
//   - a failed write is seen (IDBFS never called back when a transaction aborted), said with its
//     reason and tried again until it lands;
//   - a damaged record costs only itself: it is set aside under "damaged:<key>" and the rest
//     loads (IDBFS gave up on the whole folder);
//   - site data cleared while the game runs closes the database: the next write opens it again
//     and writes the whole folder.
// One tab plays at a time (Web Locks): a second tab hears that the game is open elsewhere and
// may take over; the first then writes what it has, stops and lets go.
//
//   create({FS, indexedDB, locks, channel, log, onTrouble, onLost})
//     onTrouble(reason)   "none" (nothing can be kept here), "full", "failed", or null when
//                         writes land again
//     onLost()            another tab took the game over; this one is stopped
//   claim({takeOver})     true when this tab holds the game (false: it is open elsewhere)
//   takeOver()            asks the other tab to let go (taking the lock after a few seconds if
//                         it does not answer); resolves once this tab holds the game
//   read()                the kept records, read before the game's file system exists
//   apply()               writes them into FS (false when nothing can be kept)
//   written()             the game wrote its folder: copy it (folded while a copy is running)
//   damagedNames()        keys of the records set aside in this load
"use strict";

const TwirlStorage = (() => {
  const folder = "/data";
  const databaseName = "/data", databaseVersion = 21, storeName = "FILE_DATA";
  const lockName = "twirlgala-game";
  const handoverMs = 3000;
  const retryMs = [2000, 5000, 15000, 30000];

  function asPromise(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new DOMException("the write was aborted", "AbortError"));
    });
  }

  // A record's path inside the folder, or null for a key that is not one (outside it, "..").
  function pathOf(key) {
    if (typeof key !== "string" || !key.startsWith(folder + "/")) return null;
    const parts = key.slice(folder.length + 1).split("/");
    return parts.some(part => part === "" || part === "." || part === "..") ? null : key;
  }

  function create({FS, indexedDB, locks, channel, log, onTrouble, onLost}) {
    let database = null;
    let records = [];        // [path, value] read before the file system existed
    let damaged = [];
    const saved = new Map(); // path -> modification time (ms) of what the database holds
    let usable = false, stopped = false;
    let writing = null, again = false;
    let retryTimer = 0, retries = 0;
    let trouble = null;
    let releaseLock = null;

    function troubled(reason) {
      if (reason === trouble) return;
      trouble = reason;
      onTrouble(reason);
    }

    function open() {
      if (database) return Promise.resolve(database);
      return new Promise((resolve, reject) => {
        let request;
        try {
          request = indexedDB.open(databaseName, databaseVersion);
        } catch (e) {
          return reject(e);
        }
        request.onupgradeneeded = () => {
          const db = request.result;
          const store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                                 : db.createObjectStore(storeName);
          if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", {unique: false});
        };
        request.onsuccess = () => {
          database = request.result;
          // Site data cleared: the browser closes the database. What it held is gone, so the
          // next write writes everything.
          database.onclose = () => {
            log("storage: the browser closed the saved games (site data cleared?)");
            database = null;
            saved.clear();
          };
          database.onversionchange = () => {
            database.close();
            database = null;
          };
          resolve(database);
        };
        request.onerror = () => reject(request.error);
      });
    }

    // --- one tab at a time
    function hold(options) {
      return new Promise(granted => {
        locks.request(lockName, options, lock => {
          if (!lock) return granted(false);
          granted(true);
          return new Promise(release => { releaseLock = release; });
        }).catch(e => {
          if (releaseLock === null) return granted(false); // gave up waiting
          lost(false); // taken by force: the other tab writes from now on
        });
      });
    }

    // Stops the game here; handed over, what this tab has is written before it lets go.
    async function lost(handedOver) {
      if (stopped) return;
      stopped = true;
      clearTimeout(retryTimer);
      onLost();
      if (handedOver) {
        if (writing) await writing.catch(() => {});
        if (usable) await write().catch(e => log("storage: the last write before handing over failed: " + e));
      }
      const release = releaseLock;
      releaseLock = null;
      if (release) release();
    }

    if (channel) {
      channel.onmessage = event => {
        if (event.data === "hand over" && releaseLock) lost(true);
      };
    }

    async function claim({takeOver: now} = {}) {
      if (!locks) return true;
      if (now) return takeOver();
      return hold({ifAvailable: true});
    }

    async function takeOver() {
      if (!locks) return true;
      if (channel) channel.postMessage("hand over");
      const controller = new AbortController();
      const timer = setTimeout(() => controller.abort(), handoverMs);
      const held = await hold({signal: controller.signal});
      clearTimeout(timer);
      if (held) return true;
      log("storage: the other tab did not answer; taking the game over");
      return hold({steal: true});
    }

    // --- reading
    async function read() {
      if (!indexedDB) {
        troubled("none");
        return;
      }
      try {
        const store = (await open()).transaction(storeName, "readonly").objectStore(storeName);
        const [keys, values] = await Promise.all([asPromise(store.getAllKeys()), asPromise(store.getAll())]);
        records = keys.map((key, i) => [key, values[i]]);
        usable = true;
      } catch (e) {
        log("storage: cannot read the saved games: " + e);
        troubled(e && e.name === "QuotaExceededError" ? "full" : "none");
      }
    }

    // Writes one record into the file system; throws when it is damaged.
    function place(path, value) {
      if (!value || typeof value !== "object" || typeof value.mode !== "number") throw new Error("no mode");
      const time = value.timestamp instanceof Date && !isNaN(value.timestamp) ? value.timestamp.getTime() : Date.now();
      if (FS.isDir(value.mode)) {
        FS.mkdirTree(path);
      } else if (FS.isFile(value.mode)) {
        if (!ArrayBuffer.isView(value.contents)) throw new Error("no contents");
        const contents = new Uint8Array(value.contents.buffer, value.contents.byteOffset, value.contents.byteLength);
        FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        FS.writeFile(path, contents);
      } else {
        throw new Error("neither a file nor a folder (mode " + value.mode.toString(8) + ")");
      }
      FS.utime(path, time, time);
      saved.set(path, time);
    }

    function apply() {
      FS.mkdir(folder);
      if (!usable) return false;
      // Folders before what they hold.
      records.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
      for (const [key, value] of records) {
        const path = pathOf(key);
        if (path === null) {
          if (typeof key !== "string" || !key.startsWith("damaged:")) log("storage: left alone a record outside the folder: " + String(key));
          continue;
        }
        try {
          place(path, value);
        } catch (e) {
          log("storage: set aside the damaged record " + key + ": " + e.message);
          damaged.push([key, value]);
        }
      }
      records = [];
      if (damaged.length) setAside(damaged.map(([key]) => key), damaged.map(([, value]) => value));
      return true;
    }

    async function setAside(keys, values) {
      try {
        const transaction = (await open()).transaction(storeName, "readwrite");
        const store = transaction.objectStore(storeName);
        keys.forEach((key, i) => {
          store.put(values[i] === undefined ? null : values[i], "damaged:" + key);
          store.delete(key);
        });
        await finished(transaction);
      } catch (e) {
        log("storage: could not set the damaged records aside: " + e);
      }
    }

    // --- writing
    function localEntries() {
      const entries = new Map();
      const walk = dir => {
        for (const name of FS.readdir(dir)) {
          if (name === "." || name === "..") continue;
          const path = dir + "/" + name;
          const stat = FS.lstat(path);
          if (FS.isDir(stat.mode)) {
            entries.set(path, {mode: stat.mode, time: stat.mtime.getTime()});
            walk(path);
          } else if (FS.isFile(stat.mode)) {
            entries.set(path, {mode: stat.mode, time: stat.mtime.getTime(), file: true});
          }
        }
      };
      walk(folder);
      return entries;
    }

    async function write() {
      const local = localEntries();
      const changed = [...local].filter(([path, entry]) => saved.get(path) !== entry.time);
      const removed = [...saved.keys()].filter(path => !local.has(path));
      if (!changed.length && !removed.length) return;
      const db = await open();
      const transaction = db.transaction(storeName, "readwrite");
      const store = transaction.objectStore(storeName);
      for (const [path, entry] of changed) {
        const record = {timestamp: new Date(entry.time), mode: entry.mode};
        if (entry.file) record.contents = FS.readFile(path);
        store.put(record, path);
      }
      for (const path of removed) store.delete(path);
      await finished(transaction);
      for (const [path, entry] of changed) saved.set(path, entry.time);
      for (const path of removed) saved.delete(path);
    }

    function reasonOf(error) {
      return error && error.name === "QuotaExceededError" ? "full" : "failed";
    }

    function written() {
      if (!usable || stopped) return;
      if (writing) {
        again = true;
        return;
      }
      clearTimeout(retryTimer);
      writing = write().then(() => {
        retries = 0;
        troubled(null);
      }, error => {
        log("storage: writing failed: " + error);
        // A database the browser closed is opened again by the next try, and written whole.
        if (error && error.name === "InvalidStateError") {
          database = null;
          saved.clear();
        }
        troubled(reasonOf(error));
        retryTimer = setTimeout(written, retryMs[Math.min(retries++, retryMs.length - 1)]);
      }).finally(() => {
        writing = null;
        if (again) {
          again = false;
          written();
        }
      });
    }

    return {
      claim,
      takeOver,
      read,
      apply,
      written,
      damagedNames: () => damaged.map(([key]) => key),
    };
  }

  return {create};
})();
