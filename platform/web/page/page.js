// The page around the game (index.html): checks the browser can play, loads the wasm and the
// first asset packs with a progress bar (the main menu's, the map's and the levels' packs while
// the game starts and plays), keeps the writable folder in
// IndexedDB for one tab at a time (storage.js), letterboxes the 3:2 canvas, pauses the game and
// its sound under the "turn your device" picture, unlocks sound at the first touch, and is the
// host's and the bridge's page side (Module.twirlPage, called from platform/web/WebHost.cpp and
// main.cpp).
"use strict";

(() => {
  const aspect = 3 / 2;
  // A portrait screen plays letterboxed when the picture is at least this tall (CSS px: a
  // tablet); a phone gets the "turn your device" picture.
  const portraitPlayHeight = 500;
  const fullscreenSize = 48;
  // A level's pack that takes longer than this shows the loading picture (ms).
  const levelWaitMs = 300;
  const $ = id => document.getElementById(id);
  const canvas = $("canvas");
  // The page's texts in the language the game will likely speak (translations.js, from the
  // language tables); English, texts.js, for a language without them.
  const pageLanguage = likelyLanguage(["en", ...Object.keys(TwirlTranslations)]);
  const texts = {...TwirlTexts, ...TwirlTranslations[pageLanguage]};
  document.documentElement.lang = pageLanguage;
  const params = new URLSearchParams(location.search);
  // A scenario (the built-in autoplay, or a script a test hands the page) plays a first launch in
  // a folder of its own: the player's kept progress is neither used nor touched.
  const scenario = params.has("autoplay") ? "autoplay" : (typeof window.twirlScript === "string" ? window.twirlScript : "");

  for (const element of document.querySelectorAll("[data-text]")) element.textContent = texts[element.dataset.text];
  const fullscreenButton = $("fullscreen");
  fullscreenButton.setAttribute("aria-label", texts.fullScreen);
  fullscreenButton.title = texts.fullScreen;
  $("bar").setAttribute("aria-label", texts.loading);

  let runtimeReady = false;
  let started = false;

  function show(id, on) { $(id).hidden = !on; }

  // The line at the bottom: one text for each thing that has something to say.
  const notices = new Map();
  function notice(key, text) {
    if (text) notices.set(key, text); else notices.delete(key);
    $("notice").textContent = [...notices.values()].join(" ");
    show("notice", notices.size > 0);
  }

  function unsupported(why) {
    $("unsupportedText").textContent = why === "wasm" ? texts.unsupportedWasm : texts.unsupportedWebgl;
    show("loading", false);
    show("unsupported", true);
    canvas.hidden = true;
  }

  function hasWasm() {
    try {
      // The smallest module: the magic number and version 1.
      return typeof WebAssembly === "object" &&
             WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
    } catch (e) {
      return false;
    }
  }

  // The game's wasm: the one built with WebAssembly SIMD (the pixel loops in vector lanes, about
  // twice as fast) where the browser validates a function using it, else the plain one;
  // ?simd=0 takes the plain one anyway (tests, the bench). Only the one chosen is fetched.
  function gameWasm() {
    // () -> v128: i8x16.splat of i32.const 0.
    const simd = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
                                 10, 8, 1, 6, 0, 65, 0, 253, 15, 11]);
    try {
      if (params.get("simd") !== "0" && WebAssembly.validate(simd)) return "twirlgala-simd.wasm";
    } catch (e) {
      // an engine that throws on what it does not know has no SIMD either
    }
    return "twirlgala.wasm";
  }

  // What WebGL runs on: whether there is WebGL at all, whether the browser refuses a context
  // without a major performance caveat, and the renderer's name. canvas() makes a canvas to ask.
  // Self-contained: a worker runs it too.
  function webGlOf(canvas) {
    const answer = {present: false, caveat: true, name: ""};
    try {
      let gl = canvas().getContext("webgl", {failIfMajorPerformanceCaveat: true});
      answer.caveat = !gl;
      if (!gl) gl = canvas().getContext("webgl");
      if (!gl) gl = canvas().getContext("experimental-webgl");
      if (gl) {
        answer.present = true;
        const info = gl.getExtension("WEBGL_debug_renderer_info");
        answer.name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "");
        const lose = gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
      }
    } catch (e) {
      // no WebGL to ask: the host draws with its own blender
    }
    return answer;
  }

  // Asked once, in a worker on an OffscreenCanvas where the browser has them: the browser's first
  // WebGL context costs a long moment (its GPU side starting, longer where the GPU is emulated),
  // which would stall the page. The page's own canvas then only confirms it has WebGL too (quick
  // by then; a browser may allow it in one and not the other). All on the page's thread when no
  // worker answers.
  const workerWaitMs = 3000;
  let webGl = null;
  function pageHasWebGl() {
    const canvas = () => document.createElement("canvas");
    try {
      const gl = canvas().getContext("webgl") || canvas().getContext("experimental-webgl");
      const lose = gl && gl.getExtension("WEBGL_lose_context");
      if (lose) lose.loseContext();
      return !!gl;
    } catch (e) {
      return false;
    }
  }
  function askWebGl() {
    return new Promise(resolve => {
      const onPage = () => resolve(webGlOf(() => document.createElement("canvas")));
      if (typeof Worker !== "function" || typeof OffscreenCanvas !== "function") return onPage();
      const code = "postMessage((" + webGlOf + ")(() => new OffscreenCanvas(1, 1)));";
      const url = URL.createObjectURL(new Blob([code], {type: "text/javascript"}));
      let worker = null, settled = false;
      const done = answer => {
        if (settled) return;
        settled = true;
        clearTimeout(late);
        if (worker) worker.terminate();
        URL.revokeObjectURL(url);
        if (answer && typeof answer.present === "boolean") resolve({...answer, present: pageHasWebGl()});
        else onPage();
      };
      const late = setTimeout(() => done(null), workerWaitMs);
      try {
        worker = new Worker(url);
        worker.onmessage = event => done(event.data);
        worker.onerror = () => done(null);
      } catch (e) {
        done(null);
      }
    }).then(answer => (webGl = answer));
  }

  // What the game draws with, for the host to choose by (WebHost::chooseDrawing): "software" or
  // "accelerated" as ?renderer= forces it, else "auto"; whether the browser refuses a WebGL
  // context without a major performance caveat; and the WebGL renderer's name.
  function drawing() {
    const mode = ["software", "accelerated"].includes(params.get("renderer")) ? params.get("renderer") : "auto";
    const {caveat, name} = webGl;
    return [mode, caveat ? "1" : "0", name].join("\n");
  }

  // --- no page gestures under a child's fingers: long-press menus, selections, pinch zoom
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart"])
    document.addEventListener(type, event => event.preventDefault(), {passive: false});

  // --- layout: the largest 3:2 box inside the window, in whole CSS pixels
  function box() {
    const w = window.innerWidth, h = window.innerHeight;
    let width = Math.floor(Math.min(w, h * aspect));
    let height = Math.floor(width / aspect);
    return {width: Math.max(width, 1), height: Math.max(height, 1)};
  }

  // A portrait touch screen too narrow for a picture a child can play on.
  function mustTurn() {
    return window.innerHeight > window.innerWidth && window.matchMedia("(pointer: coarse)").matches &&
           box().height < portraitPlayHeight;
  }

  // The full-screen control sits in the widest bar beside or above the picture, centred in it;
  // with no bar wide enough it is not offered (F11 and the game's own keys still work).
  function placeFullscreen(b) {
    const side = (window.innerWidth - b.width) / 2, above = (window.innerHeight - b.height) / 2;
    const style = fullscreenButton.style;
    const fits = Math.max(side, above) >= fullscreenSize;
    fullscreenButton.hidden = !started || !document.fullscreenEnabled || !fits;
    if (side >= above) {
      style.left = Math.round((side - fullscreenSize) / 2) + "px";
      style.top = Math.round(above + (side - fullscreenSize) / 2) + "px";
    } else {
      style.left = Math.round((window.innerWidth - fullscreenSize) / 2) + "px";
      style.top = Math.round((above - fullscreenSize) / 2) + "px";
    }
  }

  // Why the game is paused: the turn picture, another tab playing.
  const pausedFor = new Set();
  function pause(reason, on) {
    if (on) pausedFor.add(reason); else pausedFor.delete(reason);
    if (runtimeReady) Module._tg_web_cover(pausedFor.size ? 1 : 0);
    soundFollows();
  }

  function layout() {
    const turn = mustTurn();
    show("turn", turn);
    const b = box();
    // The canvas has its size before the game starts, so nothing moves when it does.
    canvas.style.width = b.width + "px";
    canvas.style.height = b.height + "px";
    placeFullscreen(b);
    if (runtimeReady) Module._tg_web_resize(b.width, b.height);
    pause("turn", turn);
  }

  // --- sound: browsers start Web Audio suspended until the player touches the page; it runs only
  // while the page is seen and the game plays.
  let soundUnlocked = false;
  function audioContext() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    // Emscripten resumes the context at the first touch by itself, paused or not: put it back.
    if (context && !context.twirlWatched) {
      context.twirlWatched = true;
      context.addEventListener("statechange", soundFollows);
    }
    return context;
  }
  function soundFollows() {
    const context = audioContext();
    if (!context) return;
    const wanted = soundUnlocked && !document.hidden && pausedFor.size === 0;
    if (wanted && context.state !== "running") context.resume();
    if (!wanted && context.state === "running") context.suspend();
  }
  function unlockSound() {
    if (!audioContext()) return;
    soundUnlocked = true;
    soundFollows();
  }
  for (const type of ["pointerdown", "touchend", "keydown", "mousedown"])
    window.addEventListener(type, unlockSound, {capture: true});
  document.addEventListener("visibilitychange", soundFollows);

  // --- the back gesture: one history entry of our own; going back from it is the back key
  function armBack() { history.pushState({twirlGala: true}, ""); }
  window.addEventListener("popstate", () => {
    if (runtimeReady) Module._tg_web_back();
    armBack();
  });

  // --- full screen
  function toggleFullscreen() {
    const root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (root.requestFullscreen) {
      root.requestFullscreen({navigationUI: "hide"}).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
      }).catch(() => {});
    }
  }
  fullscreenButton.addEventListener("click", toggleFullscreen);

  // --- overlays: the game open elsewhere
  const overlay = $("overlay");
  function closeOverlay() {
    overlay.hidden = true;
    overlay.replaceChildren();
  }
  function panel(...children) {
    const p = document.createElement("div");
    p.className = "panel";
    p.append(...children);
    overlay.replaceChildren(p);
    overlay.hidden = false;
    return p;
  }
  function element(tag, text, className) {
    const e = document.createElement(tag);
    if (text) e.textContent = text;
    if (className) e.className = className;
    return e;
  }
  function button(text, className, onClick) {
    const b = element("button", text, className);
    b.addEventListener("click", onClick);
    return b;
  }

  // A link the game opens once the grown-ups' question was answered in the game: the game hands
  // over its web address (a store link already the store's web page); only a web page's opens.
  function openLink(url) {
    const text = String(url);
    let target;
    try {
      target = new URL(text);
    } catch (e) {
      console.warn("[page] refused to open " + text);
      return;
    }
    if (target.protocol !== "https:" && target.protocol !== "http:") {
      console.warn("[page] refused to open " + text);
      return;
    }
    window.open(target.href, "_blank", "noopener,noreferrer");
  }

  // The rewarded video: for a player the game plays its own stand-in (the same as the
  // desktop's), and the one watched to its end is answered through the bridge; a scenario's
  // video counts as watched after a while, as the desktop's Java side does for a script.
  const scenarioVideoMs = 3000;
  let videoWatched = null;
  function showVideo(onWatched) {
    if (!runtimeReady) return;
    if (scenario) {
      setTimeout(onWatched, scenarioVideoMs);
      return;
    }
    videoWatched = onWatched;
    Module._tg_web_show_video();
  }
  function videoFinished() {
    const watched = videoWatched;
    videoWatched = null;
    if (watched) watched();
  }

  // The corner's exit lock: while it is on, the browser asks before the page is left (where it
  // allows a page to ask).
  function askBeforeLeaving(event) {
    event.preventDefault();
    event.returnValue = "";
  }
  function setExitLock(on) {
    window.twirlExitLock = !!on;
    if (on) window.addEventListener("beforeunload", askBeforeLeaving);
    else window.removeEventListener("beforeunload", askBeforeLeaving);
  }

  // --- saved photos: the share sheet where there is one, a download otherwise
  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  function deliverPhoto(blob, name) {
    const file = typeof File === "function" ? new File([blob], name, {type: "image/png"}) : null;
    if (file && navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], title: texts.title}).catch(e => {
        if (e.name !== "AbortError") download(blob, name);
      });
    } else {
      download(blob, name);
    }
  }

  // Calls an exported function of the game with a text. Not through ccall: while the game's main
  // loop is suspended between frames, ccall would answer a promise of the loop's end.
  function callWithText(exported, text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const copy = Module._malloc(size);
    Module.stringToUTF8(text, copy, size);
    try {
      return exported(copy);
    } finally {
      Module._free(copy);
    }
  }

  const bridge = TwirlBridge.create({
    answer: text => callWithText(Module._tg_bridge_receive, text),
    readFile: name => {
      try {
        return FS.readFile("/data/" + name);
      } catch (e) {
        return null;
      }
    },
    showVideo,
    deliverPhoto,
    log: text => console.log("[page] " + text),
  });

  // --- storage: the writable folder, one tab at a time
  const troubleTexts = {none: texts.storageNone, full: texts.storageFull, failed: texts.storageFailed};
  const storage = scenario ? null : TwirlStorage.create({
    FS: {
      mkdir: p => FS.mkdir(p), mkdirTree: p => FS.mkdirTree(p), writeFile: (p, d) => FS.writeFile(p, d),
      readFile: p => FS.readFile(p), readdir: p => FS.readdir(p), lstat: p => FS.lstat(p),
      utime: (p, a, m) => FS.utime(p, a, m), isDir: m => FS.isDir(m), isFile: m => FS.isFile(m),
    },
    indexedDB: window.indexedDB,
    locks: navigator.locks,
    channel: typeof BroadcastChannel === "function" ? new BroadcastChannel("twirlgala") : null,
    log: text => console.warn(text),
    onTrouble(reason) {
      window.twirlStorage = reason === "none" ? "refused" : reason || "kept";
      notice("storage", troubleTexts[reason]);
    },
    onLost() {
      pause("elsewhere", true);
      panel(element("h2", texts.elsewhereTitle), element("p", texts.elsewhereLost),
            button(texts.playHere, "", () => {
              // This tab's game is behind the other's: it starts again from what that one kept.
              sessionStorage.setItem("twirlgala-take-over", "1");
              location.reload();
            }));
    },
  });
  const takeOverAsked = sessionStorage.getItem("twirlgala-take-over") === "1";
  sessionStorage.removeItem("twirlgala-take-over");

  // Resolves once this tab holds the game and has read what was kept.
  async function claimStorage() {
    if (!storage) return;
    if (!(await storage.claim({takeOver: takeOverAsked}))) {
      await new Promise(resolve => {
        panel(element("h2", texts.elsewhereTitle), element("p", texts.elsewhereText),
              button(texts.playHere, "", async () => {
                closeOverlay();
                await storage.takeOver();
                resolve();
              }));
      });
    }
    await storage.read();
  }

  let keptNames = new Set();
  function mountStorage() {
    if (!storage) {
      FS.mkdir("/data"); // a fresh folder in memory
      return;
    }
    if (storage.apply()) window.twirlStorage ||= "kept";
    keptNames = new Set(FS.readdir("/data"));
  }

  // Told once: the settings' record was damaged, or the game found the settings damaged and kept
  // them aside (a settings.json.damaged-N that was not there when the folder was read).
  function tellIfReset() {
    if (!storage) return;
    const setAside = FS.readdir("/data").filter(name => /^settings\.json\.damaged-\d+$/.test(name) && !keptNames.has(name));
    if (storage.damagedNames().includes("/data/settings.json") || setAside.length) {
      window.twirlProgressReset = true;
      notice("reset", texts.progressReset);
      setTimeout(() => notice("reset", null), 12000);
    }
  }

  // --- loading: the file list, then the wasm and the first packs (what the launch's two scenes
  // draw) with one progress bar; once those have arrived, every other pack one after another (the
  // main menu's first, while the game's own loading bar fills), and any pack at once when the game
  // first asks for one of its files. What arrives is kept in the offline cache as it arrives.
  const wasmFile = window.twirlWasm = gameWasm();
  let fileList = null;
  let cache = null;
  let total = 0, arrived = 0, shown = 0;
  function progress(bytes) {
    arrived += bytes;
    // Never backwards, whatever is added to the total later.
    shown = Math.max(shown, Math.min(100, 100 * arrived / total));
    $("progress").style.width = shown.toFixed(1) + "%";
    $("bar").setAttribute("aria-valuenow", Math.round(shown));
  }

  // Hands the browser its turn: what arrived in one burst (a fast link, the offline cache) is
  // handled in short tasks, so the page keeps answering and painting.
  const yieldToBrowser = () => new Promise(resolve => {
    if (window.scheduler && scheduler.yield) scheduler.yield().then(resolve);
    else setTimeout(resolve, 0);
  });
  const sliceMs = 8;

  // A body's bytes in one array, counted as they come (onBytes) when asked.
  async function readBody(response, onBytes) {
    if (!response.body || !onBytes) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader(), parts = [];
    let length = 0, slice = performance.now();
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      onBytes(value.length);
      if (performance.now() - slice > sliceMs) {
        await yieldToBrowser();
        slice = performance.now();
      }
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // A file of the site as a response: from the offline cache when it is there, else from the
  // network, a copy of its body kept as it arrives. onBytes counts the body as it is read.
  async function fetchKeptResponse(url, onBytes) {
    let response = cache && await cache.match(url).catch(() => null);
    const kept = !!response;
    if (!kept) {
      response = await fetch(url);
      if (!response.ok) throw new Error(url + ": " + response.status);
    }
    const type = response.headers.get("Content-Type") || "application/octet-stream";
    let body = response.body;
    if (body && onBytes) {
      body = body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          onBytes(chunk.length);
          out.enqueue(chunk);
        },
      }));
    }
    if (body && cache && !kept) {
      const [mine, copy] = body.tee();
      body = mine;
      cache.put(url, new Response(copy, {headers: {"Content-Type": type}}))
        .catch(e => console.warn("offline copy: " + url + ": " + e));
    }
    return body ? new Response(body, {headers: {"Content-Type": type}}) : response;
  }

  // A file's bytes, tried twice.
  async function fetchKept(url, onBytes) {
    for (let attempt = 0; ; ++attempt) {
      try {
        return await readBody(await fetchKeptResponse(url), onBytes);
      } catch (e) {
        if (attempt >= 1) throw e;
      }
    }
  }

  // The wasm compiled while it arrives (streaming compilation, off the page's thread where the
  // browser can), tried twice; the game instantiates it when its script runs (instantiateWasm).
  async function compileWasm(onBytes) {
    for (let attempt = 0; ; ++attempt) {
      try {
        // Our own file, whatever type the server gave it: compiled as what it is.
        const response = await fetchKeptResponse(wasmFile, onBytes);
        return await WebAssembly.compileStreaming(new Response(response.body, {headers: {"Content-Type": "application/wasm"}}));
      } catch (e) {
        if (attempt >= 1) throw e;
      }
    }
  }

  // The game's language as the game will choose it (engine/platform/LanguageChoice.cpp: the
  // browser's first language it speaks, a region only preferred), among the codes given, so its
  // pack comes with the wasm and the page speaks it from the start. The game still decides;
  // another choice is fetched when it asks.
  function likelyLanguage(available) {
    const parse = name => {
      const [language = "", region = ""] = String(name).split(/[.@]/)[0].split(/[-_]/);
      return {language: language.toLowerCase(), region: region.toUpperCase()};
    };
    for (const name of navigator.languages || [navigator.language || ""]) {
      const want = parse(name);
      if (!want.language) continue;
      const same = available.filter(code => parse(code).language === want.language);
      const exact = same.find(code => parse(code).region === want.region);
      if (exact || same.length) return exact || same[0];
    }
    return "en";
  }

  const packLoads = new Map();    // key -> promise of its files placed
  const waitingFiles = new Map(); // "/assets/<name>" -> key, for the packs not yet placed
  let placeNow = null;            // the packs that arrived before the file system existed wait here
  const arrivedEarly = [];

  function place(files) {
    for (const [name, bytes] of files) {
      const path = "/assets/" + name;
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, bytes, {canOwn: true});
      waitingFiles.delete(path);
    }
  }

  // A pack's files placed in the game's tree (fetched once; onBytes: the progress bar's count).
  function loadPack(key, onBytes) {
    if (!packLoads.has(key)) {
      const pack = fileList.packs[key];
      packLoads.set(key, fetchKept(pack.pack, onBytes).then(bytes => {
        const files = pack.files.map(([name, offset, size]) => [name, bytes.subarray(offset, offset + size)]);
        if (placeNow) placeNow(files); else arrivedEarly.push(files);
      }, error => {
        packLoads.delete(key); // the next ask tries again
        throw error;
      }));
    }
    return packLoads.get(key);
  }

  // The packs the launch needs: the shared one and the language's.
  function firstPacks(code) {
    return ["", code].filter(key => fileList.packs[key]);
  }

  // The game's language: the page's guess until the host names its choice (loadFolder).
  let chosenLanguage = "en";

  async function load() {
    // The game's script comes alongside the file list and the wasm (it is small), not after them.
    const script = document.createElement("link");
    Object.assign(script, {rel: "preload", as: "script", href: "twirlgala.js"});
    document.head.append(script);
    const listing = await fetch("files.json", {cache: "no-cache"});
    fileList = await listing.json();
    cache = window.caches ? await caches.open("twirlgala-" + fileList.version).catch(() => null) : null;
    if (cache) cache.put("files.json", new Response(JSON.stringify(fileList))).catch(() => {});
    for (const [key, pack] of Object.entries(fileList.packs))
      for (const [name] of pack.files) waitingFiles.set("/assets/" + name, key);
    chosenLanguage = likelyLanguage(["en", ...fileList.languages]);
    const first = firstPacks(chosenLanguage);
    total = fileList.wasm[wasmFile] + first.reduce((sum, key) => sum + fileList.packs[key].size, 0);
    const arrivals = Promise.all([compileWasm(progress), ...first.map(key => loadPack(key, progress))]);
    // The link carries the rest while the game starts and its loading bar fills.
    arrivals.then(fetchTheRest, () => {});
    const [[compiled]] = await Promise.all([arrivals, claimStorage()]);
    $("loadingText").textContent = texts.gettingReady;
    performance.mark("twirl-loaded");
    return compiled;
  }

  // The host asks for the folder of the language it plays in (languages/<code>/, "" for
  // English) before launch.
  function loadFolder(folder) {
    chosenLanguage = folder ? folder.split("/")[1] : "en";
    return Promise.all(firstPacks(chosenLanguage).map(key => loadPack(key)));
  }

  // The game looks for a file that is not there: 1 when it is in a pack not yet placed and the
  // game can wait for it (fetchAsset). A call from the page between frames (a query, a bridge
  // answer) cannot wait: the pack is fetched and the game carries on without the file.
  let asleep = false;
  function assetWanted(path) {
    const key = waitingFiles.get(path);
    if (key === undefined) return 0;
    if (asleep) {
      console.warn("assets: " + path + " was asked for between frames; fetching " + fileList.packs[key].pack);
      loadPack(key).catch(() => {});
      return 0;
    }
    return 1;
  }
  async function fetchAsset(path) {
    const key = waitingFiles.get(path);
    if (key === undefined) return;
    console.log("assets: waiting for " + fileList.packs[key].pack + " (" + path + ")");
    const slow = setTimeout(() => {
      $("loadingText").textContent = texts.loadingLevel;
      show("loading", true);
    }, levelWaitMs);
    try {
      await loadPack(key);
    } catch (e) {
      console.error("assets: " + e);
    } finally {
      clearTimeout(slow);
      show("loading", false);
    }
  }
  // Suspends the game on a promise, marking that it sleeps (calls from the page meanwhile are
  // not from inside a frame).
  async function sleep(promise) {
    asleep = true;
    try {
      return await promise;
    } finally {
      asleep = false;
    }
  }

  // One pack after another, the shared one and the language's (the game's choice as it stands at
  // each step): the main menu, what several screens share, the map, every level's end, then the
  // levels in the map's order, so each is usually there before it is opened.
  async function fetchTheRest() {
    for (const part of fileList.order) {
      for (const key of [part, chosenLanguage + "/" + part]) {
        if (!fileList.packs[key]) continue;
        try {
          await loadPack(key);
        } catch (e) {
          console.warn("assets: " + e);
          return;
        }
      }
    }
    window.twirlAllLoaded = true;
  }

  // --- what the host asks of the page
  const page = {
    box,
    scenario: () => scenario,
    // ?paint=shown: a scenario paints only the frames the page shows (tests that read no others).
    paintsShownOnly: () => params.get("paint") === "shown",
    settingsWritten: () => storage && storage.written(),
    toggleFullscreen,
    openLink,
    videoFinished,
    setExitLock,
    unsupported,
    loadFolder,
    assetWanted,
    fetchAsset,
    sleep,
    firstFrame() {
      performance.mark("twirl-first-frame");
      window.twirlFirstFrame = performance.now();
      started = true;
      show("loading", false);
      layout();
      tellIfReset();
      // What the launch changed without a settings write (a damaged file kept aside) is kept too.
      if (storage) storage.written();
      registerWorker();
    },
    drawing,
    drawingChosen(how) {
      window.twirlDrawing = how;
      // SDL's window surface puts each frame with putImageData into the canvas's 2D context, made
      // here first: kept in memory (not in a GPU that may itself be emulated) and opaque.
      if (how === "software") canvas.getContext("2d", {alpha: false, willReadFrequently: true});
    },
    scenarioDone(ok) { window.twirlScenario = {done: true, ok}; },
  };

  // The game's state as the JSON lines of a script of scenario dump steps ("dump scene",
  // "dump node PATH box", "dump settings"), run at once between frames: for tests and the
  // console. A request the game cannot answer is answered with an error line.
  window.twirlQuery = script => {
    if (!runtimeReady) return [{error: "the game has not started"}];
    if (typeof script !== "string") return [{error: "a query is a script's text"}];
    const text = callWithText(Module._tg_web_query, script);
    const lines = Module.UTF8ToString(text);
    Module._free(text);
    return lines.split("\n").filter(Boolean).map(line => JSON.parse(line));
  };

  // The offline worker, once the game runs (it fetches only the page's small files, mostly
  // answered by the browser's own cache). Service workers run only on secure pages (and on this
  // machine's own addresses).
  function registerWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch(e => console.warn("offline copy: " + e));
    navigator.serviceWorker.ready.then(() => { window.twirlOfflineReady = true; });
  }

  function start(compiled) {
    window.Module = {
      canvas,
      twirlPage: page,
      twirlBridge: bridge,
      // The module compiled while it arrived, instantiated with the game's imports.
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(instance => receive(instance, compiled), e => {
          console.error("loading failed: " + e);
          $("loadingText").textContent = texts.loadFailed;
        });
        return {};
      },
      print: text => {
        // When each scenario dump was printed (the frame-cost benchmark reads the stamps).
        if (text.startsWith("{") && text.includes('"dump"')) (window.twirlDumpTimes ||= []).push(performance.now());
        console.log(text);
      },
      printErr: text => console.warn(text),
      preRun: [() => {
        placeNow = place;
        for (const files of arrivedEarly.splice(0)) place(files);
        mountStorage();
      }],
      onRuntimeInitialized() {
        performance.mark("twirl-runtime");
        runtimeReady = true;
        layout();
      },
      onAbort(what) {
        $("loadingText").textContent = texts.aborted;
        console.error("aborted: " + what);
      },
    };
    const script = document.createElement("script");
    script.src = "twirlgala.js";
    script.onerror = () => { $("loadingText").textContent = texts.scriptFailed; };
    document.body.append(script);
  }

  // After the page's first paint with its loading picture (the browser's paint timing, the picture
  // loaded, then a frame on): the long moments of loading come after what the player sees first.
  // A hidden tab paints nothing, so it goes on at once; a browser without paint timing a moment
  // later.
  function afterFirstPaint(then) {
    let done = false;
    const go = () => {
      if (!done) setTimeout(then, 0);
      done = true;
    };
    const painted = new Promise(resolve => {
      try {
        new PerformanceObserver((list, observer) => {
          observer.disconnect();
          resolve();
        }).observe({type: "paint", buffered: true});
      } catch (e) {
        resolve();
      }
    });
    const picture = $("loading").querySelector("img");
    const pictureLoaded = picture.complete ? null : new Promise(resolve => { picture.onload = picture.onerror = resolve; });
    Promise.all([painted, pictureLoaded]).then(() => requestAnimationFrame(() => requestAnimationFrame(go)));
    setTimeout(go, document.hidden ? 0 : 2000);
  }

  if (!hasWasm()) return unsupported("wasm");
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  layout();
  armBack();
  afterFirstPaint(() => {
    const asked = askWebGl();
    asked.then(gl => gl.present || unsupported("webgl"));
    Promise.all([asked, load()]).then(([gl, compiled]) => gl.present && start(compiled)).catch(e => {
      console.error("loading failed: " + e);
      $("loadingText").textContent = texts.loadFailed;
    });
  });
})();
