// The page's own texts in the browser's language (translations.js, written from the language
// tables by the site writer), and <html lang> saying which; English for a language the game lacks.
//   cd tests/web && npm ci && node --test languages.test.mjs      (docs/web.md)
import {test} from "node:test";
import assert from "node:assert/strict";
import {launch, serve} from "./harness.mjs";

const cases = [
  {browser: "fr", lang: "fr", loading: /^(Chargement|Préparation)…$/, fullScreen: "Plein écran"},
  {browser: "pt-BR", lang: "pt-BR", loading: /^(Carregando|Preparando)…$/, fullScreen: "Tela cheia"},
  {browser: "ja", lang: "en", loading: /^(Loading|Getting ready)…$/, fullScreen: "Full screen"},
];

test("the page speaks the browser's language from its first text, English without a table", {timeout: 120000},
     async () => {
  const server = await serve();
  try {
    for (const {browser, lang, loading, fullScreen} of cases) {
      const chromium = await launch([`--lang=${browser}`, `--accept-lang=${browser}`]);
      try {
        const page = await chromium.browser.newPage();
        await page.goto(server.url, {waitUntil: "domcontentloaded"});
        const shown = await page.evaluate(() => ({
          lang: document.documentElement.lang, loading: document.getElementById("loadingText").textContent,
          fullScreen: document.getElementById("fullscreen").title, languages: navigator.languages.join(",")}));
        assert.equal(shown.lang, lang, `${browser} (${shown.languages})`);
        assert.match(shown.loading, loading, browser);
        assert.equal(shown.fullScreen, fullScreen, browser);
      } finally {
        await chromium.close();
      }
    }
  } finally {
    await server.close();
  }
});
