// The app's other side in a web page: the JavaScript counterpart of the desktop's Java side
// (java/co/mopsalt/twirlgala/AndroidNDKHelper.java). The game sends it message envelopes
// ({"calling_method_name":…,"calling_method_params":…}, bridge/web/WebTransport.cpp) and it
// answers with envelopes of the same form.
//
//   the banner and interstitial messages   nothing: no ads on the web, the scene keeps its height
//   "callUnityAd10"                        "returnFromUnity" "0" (ready), then the game's rewarded-video
//                                          stand-in (as on the desktop); "10" (watched) once it is done
//   "savePhoto"                            GalleryImageName.png from the writable folder, handed
//                                          to the player: the share sheet, else a download
//   anything else                          logged
//
// The page gives it what it needs (page.js), so it can also run outside a page:
//   answer(text)             hands an envelope to the game
//   readFile(path)           a file of the game's writable folder (Uint8Array), or null
//   showVideo(onWatched)     has the game play its stand-in; calls onWatched once it is watched
//   deliverPhoto(blob, name) shares or downloads the picture
//   log(text)
"use strict";

const TwirlBridge = (() => {
  const answerDelayMs = 400;
  const adMessages = new Set(["loadAdMobBanner", "showAd", "hideAd", "loadAdMobInterstitial",
                              "requestAdMobInterstitial"]);

  function envelope(name, bundleId) {
    return JSON.stringify({calling_method_name: name, calling_method_params: {bundleid: String(bundleId)}});
  }

  // "TwirlGala-YYYYMMDD-HHMMSS.png", the desktop's photo name.
  function photoName(date) {
    const two = n => String(n).padStart(2, "0");
    return "TwirlGala-" + date.getFullYear() + two(date.getMonth() + 1) + two(date.getDate()) + "-" +
           two(date.getHours()) + two(date.getMinutes()) + two(date.getSeconds()) + ".png";
  }

  function create(page) {
    const later = (ms, task) => setTimeout(task, ms);
    const answer = (name, bundleId) => page.answer(envelope(name, bundleId));

    function savePhoto() {
      const bytes = page.readFile("GalleryImageName.png");
      if (!bytes) {
        page.log("savePhoto: no picture to save");
        return;
      }
      page.deliverPhoto(new Blob([bytes], {type: "image/png"}), photoName(new Date()));
    }

    return {
      receive(text) {
        let message;
        try {
          message = JSON.parse(text);
        } catch (e) {
          page.log("unreadable message (" + e.message + "): " + text);
          return;
        }
        if (!message || typeof message !== "object" || Array.isArray(message)) {
          page.log("unreadable message (not an object): " + text);
          return;
        }
        const name = String(message.calling_method_name);
        if (adMessages.has(name)) {
          page.log(name + ": no ads on the web");
        } else if (name === "callUnityAd10") {
          page.log("callUnityAd10: playing rewarded video 10");
          later(answerDelayMs, () => {
            answer("returnFromUnity", "0");
            page.showVideo(() => answer("returnFromUnity", "10"));
          });
        } else if (name === "savePhoto") {
          later(0, savePhoto);
        } else {
          page.log(name);
        }
      },
    };
  }

  return {create, envelope, photoName};
})();

if (typeof module === "object" && module.exports) module.exports = TwirlBridge;
