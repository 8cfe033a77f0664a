// Every text the page itself shows, in one table (the game draws its own). index.html marks an
// element's text with data-text="key"; page.js writes the rest where it shows them.
"use strict";

const TwirlTexts = {
  title: "Twirl Gala",
  loading: "Loading…",
  gettingReady: "Getting ready…",
  loadingLevel: "Just a moment…",
  loadFailed: "The game could not be loaded. Please check the connection and reload.",
  scriptFailed: "The game could not be loaded. Please reload the page.",
  aborted: "Something went wrong. Please reload the page.",
  turnTitle: "Please turn your device",
  turnText: "Twirl Gala plays sideways. Turn it round and the show goes on!",
  unsupportedTitle: "This browser cannot play Twirl Gala",
  unsupportedWasm: "It cannot run WebAssembly, which the game is made of.",
  unsupportedWebgl: "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).",
  unsupportedHint: "Please try a current Chrome, Firefox, Safari or Edge.",
  fullScreen: "Full screen",
  storageNone: "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.",
  storageFull: "There is no room left to save progress. Free some space on this device and the game saves again.",
  storageFailed: "Progress could not be saved just now. The game keeps trying.",
  progressReset: "Saved progress could not be read, so the game started afresh.",
  elsewhereTitle: "Twirl Gala is open somewhere else",
  elsewhereText: "The game is already playing in another tab or window.",
  elsewhereLost: "The game is now playing in another tab or window.",
  playHere: "Play here",
};

if (typeof module === "object" && module.exports) module.exports = TwirlTexts;
