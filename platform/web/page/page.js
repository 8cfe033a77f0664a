// The page around the game (index.html): checks the browser can play, loads the wasm and the
// asset tree with a progress bar, keeps the writable folder in IndexedDB, letterboxes the 3:2
// canvas, unlocks sound at the first touch, and is the host's and the bridge's page side
// (Module.twirlPage, called from platform/web/WebHost.cpp and main.cpp).
"use strict";

(() => {
  const aspect = 3 / 2;
  const fetchesAtOnce = 12;
  const $ = id => document.getElementById(id);
  const canvas = $("canvas");
  const params = new URLSearchParams(location.search);
  // A scenario (the built-in autoplay, or a script a test hands the page) plays a first launch in
  // a folder of its own: the player's kept progress is neither used nor touched.
  const scenario = params.has("autoplay") ? "autoplay" : (typeof window.twirlScript === "string" ? window.twirlScript : "");

  let runtimeReady = false;
  let covered = false;

  function show(id, on) { $(id).hidden = !on; }

  function notice(text) {
    $("notice").textContent = text;
    show("notice", true);
  }

  function unsupported(why) {
    const texts = {
      wasm: "It cannot run WebAssembly, which the game is made of.",
      webgl: "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).",
    };
    $("unsupportedText").textContent = texts[why] || why;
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

  function hasWebGl() {
    try {
      const probe = document.createElement("canvas");
      return !!(window.WebGLRenderingContext && (probe.getContext("webgl") || probe.getContext("experimental-webgl")));
    } catch (e) {
      return false;
    }
  }

  // --- layout: the largest 3:2 box inside the window, in whole CSS pixels
  function box() {
    const w = window.innerWidth, h = window.innerHeight;
    let width = Math.floor(Math.min(w, h * aspect));
    let height = Math.floor(width / aspect);
    return {width: Math.max(width, 1), height: Math.max(height, 1)};
  }

  function portraitPhone() {
    return window.innerHeight > window.innerWidth && window.matchMedia("(pointer: coarse)").matches;
  }

  function layout() {
    const turn = portraitPhone();
    show("turn", turn);
    if (!runtimeReady) return;
    const b = box();
    Module._tg_web_resize(b.width, b.height);
    if (turn !== covered) {
      covered = turn;
      Module._tg_web_cover(turn ? 1 : 0);
    }
  }

  // --- sound: browsers start Web Audio suspended until the player touches the page
  let soundUnlocked = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function unlockSound() {
    const context = audioContext();
    if (!context) return;
    soundUnlocked = true;
    if (context.state !== "running") context.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown", "mousedown"])
    window.addEventListener(type, unlockSound, {capture: true});
  document.addEventListener("visibilitychange", () => {
    const context = audioContext();
    if (!context || !soundUnlocked) return;
    if (document.hidden) context.suspend(); else context.resume();
  });

  // --- the back gesture: one history entry of our own; going back from it is the back key
  function armBack() { history.pushState({twirlGala: true}, ""); }
  window.addEventListener("popstate", () => {
    if (runtimeReady) Module._tg_web_back();
    armBack();
  });

  // --- full screen
  const fullscreenButton = $("fullscreen");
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

  // --- storage: the writable folder in IndexedDB, copied there after each settings write
  let storageKept = false;
  let syncing = false, syncAgain = false;
  function storageRefused(why) {
    storageKept = false;
    console.warn("storage: " + why);
    notice("This browser is not keeping saved games here, so progress will not be kept after you leave.");
  }
  function settingsWritten() {
    if (!storageKept) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, error => {
      syncing = false;
      if (error) {
        storageRefused("writing failed: " + error);
      } else if (syncAgain) {
        syncAgain = false;
        settingsWritten();
      }
    });
  }
  function mountStorage() {
    FS.mkdir("/data");
    if (scenario) return; // a fresh folder in memory
    if (!window.indexedDB) {
      storageRefused("no IndexedDB");
      return;
    }
    try {
      FS.mount(IDBFS, {}, "/data");
    } catch (e) {
      storageRefused("cannot mount: " + e);
      return;
    }
    addRunDependency("storage");
    FS.syncfs(true, error => {
      if (error) storageRefused("reading failed: " + error); else storageKept = true;
      window.twirlStorage = storageKept ? "kept" : "refused";
      removeRunDependency("storage");
    });
  }

  // --- the parental gate in front of every outgoing link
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
  function openLink(url) {
    let target;
    try {
      target = new URL(url);
    } catch (e) {
      return;
    }
    if (target.protocol !== "https:" && target.protocol !== "http:") return;
    const a = 3 + Math.floor(Math.random() * 6), b = 4 + Math.floor(Math.random() * 5);
    const right = a + b;
    const choices = [right, right + 1 + Math.floor(Math.random() * 3), right - 1 - Math.floor(Math.random() * 2)]
                      .sort(() => Math.random() - 0.5);
    const buttons = element("div");
    for (const choice of choices) {
      const button = element("button", String(choice));
      button.addEventListener("click", () => {
        closeOverlay();
        if (choice === right) window.open(target.href, "_blank", "noopener,noreferrer");
      });
      buttons.append(button);
    }
    const close = element("button", "Back to the game", "quiet");
    close.addEventListener("click", closeOverlay);
    panel(element("h2", "For grown-ups"), element("p", "This opens a page outside the game. What is " + a + " + " + b + "?"),
          buttons, close);
  }

  // --- the rewarded-video stand-in: a few seconds of twinkling stars a child can watch or close
  const videoMs = 3000;
  function showVideo(onWatched) {
    const meter = element("div", "", "meter");
    const fill = element("div");
    meter.append(fill);
    const close = element("button", "Close", "quiet");
    const p = panel(element("div", "★ ✦ ★", "stars"), element("h2", "A little show for you!"), meter, close);
    const started = performance.now();
    let timer = 0;
    close.addEventListener("click", () => {
      cancelAnimationFrame(timer);
      closeOverlay();
    });
    const tick = now => {
      const done = Math.min((now - started) / videoMs, 1);
      fill.style.width = (done * 100) + "%";
      if (done < 1) {
        timer = requestAnimationFrame(tick);
        return;
      }
      p.replaceChildren(element("div", "★ ★ ★", "stars"), element("h2", "Well done! The stage is open."));
      onWatched();
      setTimeout(closeOverlay, 900);
    };
    timer = requestAnimationFrame(tick);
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
      navigator.share({files: [file], title: "Twirl Gala"}).catch(e => {
        if (e.name !== "AbortError") download(blob, name);
      });
    } else {
      download(blob, name);
    }
  }

  const bridge = TwirlBridge.create({
    answer: text => Module.ccall("tg_bridge_receive", null, ["string"], [text]),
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

  // --- what the host asks of the page
  const page = {
    box,
    scenario: () => scenario,
    settingsWritten,
    toggleFullscreen,
    openLink,
    unsupported,
    loadFolder,
    firstFrame() {
      performance.mark("twirl-first-frame");
      window.twirlFirstFrame = performance.now();
      show("loading", false);
      fullscreenButton.hidden = !document.fullscreenEnabled;
      keepOffline();
    },
    scenarioDone(ok) { window.twirlScenario = {done: true, ok}; },
  };

  // --- loading: the file list, then the wasm and every asset with one progress bar
  async function fetchBytes(url, onBytes) {
    for (let attempt = 0; ; ++attempt) {
      try {
        const response = await fetch(url);
        if (!response.ok) throw new Error(url + ": " + response.status);
        if (!response.body || !onBytes) return new Uint8Array(await response.arrayBuffer());
        const reader = response.body.getReader(), parts = [];
        let length = 0;
        for (;;) {
          const {done, value} = await reader.read();
          if (done) break;
          parts.push(value);
          length += value.length;
          onBytes(value.length);
        }
        const bytes = new Uint8Array(length);
        let at = 0;
        for (const part of parts) {
          bytes.set(part, at);
          at += part.length;
        }
        return bytes;
      } catch (e) {
        if (attempt >= 1) throw e;
      }
    }
  }

  let fileList = null;
  let total = 0, arrived = 0;
  function progress(bytes) {
    arrived += bytes;
    $("progress").style.width = Math.min(100, 100 * arrived / total).toFixed(1) + "%";
  }

  // The files of one pack (site.py): views into the one fetched buffer.
  async function fetchPack(folder) {
    const pack = fileList.packs[folder];
    const bytes = await fetchBytes(pack.pack, progress);
    return pack.files.map(([name, offset, size]) => [name, bytes.subarray(offset, offset + size)]);
  }

  function writeAssets(files) {
    for (const [name, bytes] of files) {
      const path = "/assets/" + name;
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, bytes, {canOwn: true});
    }
  }

  // The wasm and the shared asset tree; a language's folder comes later (loadFolder).
  async function load() {
    fileList = await (await fetch("files.json", {cache: "no-cache"})).json();
    total = fileList.wasm + fileList.packs[""].size;
    const [wasm, files] = await Promise.all([fetchBytes("twirlgala.wasm", progress), fetchPack("")]);
    $("loadingText").textContent = "Getting ready…";
    performance.mark("twirl-loaded");
    return {wasm, files};
  }

  // The host asks for the folder of the language it plays in (languages/<code>/) before launch.
  const keptPacks = [];
  async function loadFolder(folder) {
    if (!fileList.packs[folder]) return;
    total += fileList.packs[folder].size;
    writeAssets(await fetchPack(folder));
    keptPacks.push(fileList.packs[folder].pack);
  }

  // The offline copy: the service worker caches the shared files when it installs; the
  // language's pack is handed to it once the game runs.
  function keepOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.ready.then(registration => {
      if (keptPacks.length && registration.active) registration.active.postMessage({keep: keptPacks});
      window.twirlOfflineReady = true;
    });
  }

  function start({wasm, files}) {
    window.Module = {
      canvas,
      twirlPage: page,
      twirlBridge: bridge,
      wasmBinary: wasm,
      print: text => console.log(text),
      printErr: text => console.warn(text),
      preRun: [() => {
        writeAssets(files);
        files.length = 0;
        mountStorage();
      }],
      onRuntimeInitialized() {
        performance.mark("twirl-runtime");
        runtimeReady = true;
      },
      onAbort(what) {
        $("loadingText").textContent = "Something went wrong. Please reload the page.";
        console.error("aborted: " + what);
      },
    };
    const script = document.createElement("script");
    script.src = "twirlgala.js";
    script.onerror = () => { $("loadingText").textContent = "The game could not be loaded. Please reload the page."; };
    document.body.append(script);
  }

  if (!hasWasm()) return unsupported("wasm");
  if (!hasWebGl()) return unsupported("webgl");
  // Service workers run only on secure pages (and on this machine's own addresses).
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch(e => console.warn("offline copy: " + e));
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  layout();
  armBack();
  load().then(start).catch(e => {
    console.error("loading failed: " + e);
    $("loadingText").textContent = "The game could not be loaded. Please check the connection and reload.";
  });
})();
