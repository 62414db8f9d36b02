// SPDX-License-Identifier: MIT
// The browser tests of the page's languages: the words of the catalogue in the language
// the browser asks for, the choice on the page and its keeping, and the pseudo-language
// in which any text that does not come from the catalogue stands out.
"use strict";

const assert = require("assert/strict");
const path = require("path");
const { pinLanguage } = require("./session.js");

// The page's words as the page carries them (wendova-webpage writes them).
const pageCatalogue = (page) => page.$eval("#Words", (data) => JSON.parse(data.textContent));

// Every element the catalogue dresses, with the text or name it shows and the word it
// should show.
async function dressedWords(page, code) {
  return page.evaluate((language) => {
    const words = JSON.parse(document.getElementById("Words").textContent).words[language];
    const seen = [];
    for (const element of document.querySelectorAll("[data-word]")) {
      const word = words[element.dataset.word];
      seen.push([element.dataset.word, element.textContent,
        element.dataset.wordArg === undefined ? word : word.replace("%1", element.dataset.wordArg)]);
    }
    for (const element of document.querySelectorAll("[data-word-label]")) {
      // A name without the spaces that place a caption.
      seen.push([element.dataset.wordLabel, element.getAttribute("aria-label"), words[element.dataset.wordLabel].trim()]);
    }
    return seen;
  }, code);
}

// The language the page shows: <html lang>, the choice's value, the choice's label.
const shownLanguage = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  chosen: document.getElementById("Language").value,
  label: document.querySelector("label[for=Language]").textContent,
}));

async function choose(page, code) {
  await page.select("#Language", code);
  await page.waitForFunction((wanted) => document.documentElement.lang === wanted, { timeout: 2000 }, code);
}

// The lines of a panel's report that its buttons hide part of.
function linesUnderButtons(page, panel) {
  return page.evaluate((id) => {
    const buttons = Array.from(document.querySelectorAll(`#${id}Actions button`), (b) => b.getBoundingClientRect());
    return Array.from(document.querySelectorAll(`#${id} > div`)).filter((line) => {
      const range = document.createRange();
      range.selectNodeContents(line);
      const text = range.getBoundingClientRect();
      return buttons.some((b) => b.left < text.right && b.right > text.left && b.top < text.bottom && b.bottom > text.top);
    }).map((line) => line.textContent);
  }, panel);
}

// What a user sees of the page and would have to read: each visible text and each name
// or tip given to assistive technology or shown on hovering, with where it stands.
// Texts the user typed (field values) are not among them.
function visibleTexts(page) {
  return page.evaluate(() => {
    const shown = (element) => element.getClientRects().length > 0 &&
      getComputedStyle(element).visibility !== "hidden" && !element.closest("[hidden], .offscreen");
    const found = [];
    const where = (element) => element.id || element.closest("[id]")?.id || element.tagName;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      const element = node.parentElement;
      if (element.closest("script, noscript, style") === null && node.textContent.trim() !== "" &&
          (shown(element) || element.closest("svg") !== null && shown(element.closest("svg")))) {
        found.push([where(element), node.textContent]);
      }
    }
    for (const element of document.querySelectorAll("[aria-label], [title], [placeholder], [alt], [aria-description]")) {
      if (shown(element) || element.matches("dialog[open], [role=menu]:not([hidden])")) {
        for (const name of ["aria-label", "title", "placeholder", "alt", "aria-description"]) {
          const value = element.getAttribute(name);
          if (value !== null && value.trim() !== "") {
            found.push([`${where(element)}[${name}]`, value]);
          }
        }
      }
    }
    for (const list of document.querySelectorAll("select")) {
      if (shown(list)) {
        for (const option of list.options) {
          found.push([`${where(list)} option`, option.textContent]);
        }
      }
    }
    return found;
  });
}

// The labels of the window's diagrams, shown or not, by diagram: the text of each <text>
// element of its drawing, within the page or in the file an <img> would show.
function diagramLabels(page) {
  return page.evaluate(async () => {
    const found = {};
    for (const diagram of document.querySelectorAll("#Viewport .image")) {
      const drawing = diagram.localName === "img"
        ? new DOMParser().parseFromString(await (await fetch(diagram.src)).text(), "image/svg+xml")
        : diagram;
      found[diagram.id] = Array.from(drawing.querySelectorAll("text"), (label) => label.textContent);
    }
    return found;
  });
}

// A text the catalogue did not give in the pseudo-language: beside numbers, units and
// the signs between them, one that is not marked "[...]", or that holds a plain letter
// (the pseudo-language has none: a word put into its text is not the catalogue's).
function notFromCatalogue(text, languageNames) {
  const trimmed = text.trim();
  if (languageNames.includes(trimmed)) {
    return false; // each language by its own name, a word of its own catalogue
  }
  const units = /(?<![\p{L}])(?:[kMGmµunp]?(?:Hz|H|Ω|F|m)|cm|mm|°C|AWG|SWG|dB)(?![\p{L}])/gu;
  const left = trimmed.replace(units, "").replace(/[-+]?\d+(?:[.,]\d+)*(?:e[-+]?\d+)?/gi, "");
  if (!/\p{L}/u.test(left)) {
    return false;
  }
  return !(trimmed.startsWith("[") && trimmed.endsWith("]")) || /[A-Za-z]/.test(left);
}

function languageTests({ test, openPage, panelLines, phone, screenshots }) {
  test("in the pseudo-language every text the page shows comes from the catalogue", async ({ browser, url }) => {
    // A context of its own: the language kept there is no other test's.
    const context = await browser.createBrowserContext();
    const page = await openPage(context, url, { width: 1280, height: 800 }, "x-pseudo");
    const names = (await pageCatalogue(page)).languages.map(([, name]) => name);
    // Each stray once, with the first moment it was seen at.
    const strays = new Map();
    const look = async (moment) => {
      const diagrams = Object.entries(await diagramLabels(page))
        .flatMap(([diagram, labels]) => labels.map((label) => [`${diagram} label`, label]));
      for (const [where, text] of [...await visibleTexts(page), ...diagrams]) {
        const stray = `${where}: ${JSON.stringify(text)}`;
        if (notFromCatalogue(text, names) && !strays.has(stray)) {
          strays.set(stray, `${moment}: ${stray}`);
        }
      }
    };
    assert.equal(await page.evaluate(() => document.documentElement.lang), "x-pseudo");
    // Both diagrams, each with its labels.
    const diagrams = await diagramLabels(page);
    assert.deepEqual(Object.keys(diagrams), ["Image1", "Image2"]);
    for (const [diagram, labels] of Object.entries(diagrams)) {
      assert.ok(labels.length >= 4, `${diagram}: ${labels}`);
    }
    await look("the window as it starts");
    // The typical request, its report, its panel's menu and the wire field's menu.
    await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
    await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
    await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
    await page.click("#Command1");
    await look("after Calculate");
    // The panel's buttons, in the longest words, hide none of the report.
    assert.deepEqual(await linesUnderButtons(page, "Resulta1"), []);
    await page.click("#Resulta1", { button: "right" });
    await page.waitForSelector("#PanelMenu:not([hidden])");
    await look("the panel's menu");
    await page.keyboard.press("Escape");
    await page.click("#Dfio", { button: "right" });
    await page.waitForSelector("#FieldMenu:not([hidden])");
    await look("the wire field's menu");
    await page.keyboard.press("Escape");
    // The details, a frequency refused in them, and the help of their methods.
    await page.click("#Resulta1Actions [data-action=details]");
    await page.waitForSelector("#Details[open]:not([aria-busy]) #DetailsTable tbody tr");
    await look("the details");
    await page.$eval("#DetailsFrequency", (field) => { field.select(); });
    await page.keyboard.type("0");
    await page.waitForFunction(() => document.getElementById("DetailsReason").textContent !== "" &&
      !document.getElementById("Details").hasAttribute("aria-busy"));
    await look("a frequency refused");
    await page.click("#DetailsMethods");
    await page.waitForSelector("#MethodsHelp[open]");
    // The help texts are files of their own, one a language: their window's words here.
    await page.$eval("#MethodsHelp .helptext", (text) => text.setAttribute("hidden", ""));
    await look("the methods' help");
    await page.keyboard.press("Escape");
    await page.$eval("#Details", (details) => details.close());
    // The help of the window's kind.
    await page.click("#Command2");
    await page.waitForSelector("#About1[open]");
    await page.$eval("#About1 .helptext", (text) => text.setAttribute("hidden", ""));
    await look("the window's help");
    await page.keyboard.press("Escape");
    // A blank field's message.
    await page.$eval("#Dfio", (f) => { f.value = ""; });
    await page.click("#Command1");
    await page.waitForSelector("#MessageBox[open]");
    await look("a message");
    await page.keyboard.press("Escape");
    assert.ok(strays.size === 0, `texts not from the catalogue:\n${[...strays.values()].join("\n")}`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("a German browser gets the German page; the choice switches to Spanish and English at once and is kept", async ({ browserFor, url }) => {
    const context = await (await browserFor("de-DE")).createBrowserContext();
    const page = await openPage(context, url, { width: 1280, height: 800 }, null);
    const { words } = await pageCatalogue(page);
    assert.deepEqual(await shownLanguage(page), { lang: "de", chosen: "de", label: words.de.PageLanguage });
    assert.notEqual(words.de.PageLanguage, words.en.PageLanguage);
    for (const [id, shown, wanted] of await dressedWords(page, "de")) {
      assert.equal(shown, wanted, id);
    }
    // Each language listed by its own name.
    const listed = await page.$$eval("#Language option", (options) => options.map((o) => [o.value, o.textContent]));
    assert.deepEqual(listed, [["en", "English"], ["de", "Deutsch"], ["es", "Español"]]);
    // The typical request, its details in German.
    await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
    await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
    await page.$eval("#Dfio", (f) => { f.value = "0,5"; });
    await page.click("#Command1");
    assert.equal(await page.$eval("#Resulta1Actions [data-action=copy]", (b) => b.textContent), words.de.CopyAction);
    assert.deepEqual(await linesUnderButtons(page, "Resulta1"), []);
    await page.screenshot({ path: path.join(screenshots, "web-de.png") });
    await page.click("#Resulta1Actions [data-action=details]");
    await page.waitForSelector("#Details[open]:not([aria-busy]) #DetailsTable tbody tr");
    const germanTitle = await page.$eval("#DetailsTitle", (t) => t.textContent);
    assert.ok(germanTitle.startsWith(words.de.DetailsWindowTitle.replace("%1", "")), germanTitle);
    await page.screenshot({ path: path.join(screenshots, "web-de-details.png") });
    // The help of the window's kind in German where there is a German one, else in English.
    const helpAsked = [];
    page.on("request", (request) => helpAsked.push(new URL(request.url()).pathname));
    await page.$eval("#Details", (details) => details.close());
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
    await page.click("#Command2");
    await page.waitForSelector("#About1[open]", { timeout: 5000 });
    await page.waitForFunction(() => document.querySelector("#About1 .helptext").children.length > 0, { timeout: 5000 });
    const german = (await pageCatalogue(page)).help.de.includes("about1.html");
    assert.ok(helpAsked.includes(german ? "/help/de/about1.html" : "/help/about1.html"), helpAsked.join(" "));
    assert.ok(!helpAsked.includes(german ? "/help/about1.html" : "/help/de/about1.html"), helpAsked.join(" "));
    await page.keyboard.press("Escape");
    await page.click("#Resulta1Actions [data-action=details]");
    await page.waitForSelector("#Details[open]:not([aria-busy]) #DetailsTable tbody tr");
    // Spanish at once: the same page, the typed fields and the open details kept.
    await page.evaluate(() => { window.samePage = true; });
    await choose(page, "es");
    assert.deepEqual(await shownLanguage(page), { lang: "es", chosen: "es", label: words.es.PageLanguage });
    for (const [id, shown, wanted] of await dressedWords(page, "es")) {
      if (id !== "PageDetailsCaption" && id !== "PagePlotName") { // the open details say their coil
        assert.equal(shown, wanted, id);
      }
    }
    assert.equal(await page.evaluate(() => window.samePage), true);
    assert.equal(await page.$eval("#Dfio", (f) => f.value), "0,5");
    await page.waitForFunction((prefix) => document.getElementById("DetailsTitle").textContent.startsWith(prefix),
      { timeout: 5000 }, words.es.DetailsWindowTitle.replace("%1", ""));
    // English one choice away, every word English again.
    await choose(page, "en");
    assert.deepEqual(await shownLanguage(page), { lang: "en", chosen: "en", label: "Language" });
    await page.waitForFunction(() => document.getElementById("DetailsTitle").textContent.startsWith("Details: 10 µH"),
      { timeout: 5000 });
    assert.equal(await page.$eval("#Resulta1Actions [data-action=copy]", (b) => b.textContent), "Copy");
    // The choice is kept: after a reload the page is Spanish, whatever the browser asks.
    await choose(page, "es");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.deepEqual(await shownLanguage(page), { lang: "es", chosen: "es", label: words.es.PageLanguage });
    assert.equal(await page.evaluate(() => window.samePage), undefined);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("a Spanish phone gets the Spanish page, its choice within a thumb's reach", async ({ browserFor, url }) => {
    const context = await (await browserFor("es-ES")).createBrowserContext();
    const page = await openPage(context, url, phone, null);
    const { words } = await pageCatalogue(page);
    assert.deepEqual(await shownLanguage(page), { lang: "es", chosen: "es", label: words.es.PageLanguage });
    const choice = await page.$eval("#Language", (select) => {
      const box = select.getBoundingClientRect();
      return { width: box.width, height: box.height, size: parseFloat(getComputedStyle(select).fontSize) };
    });
    assert.ok(choice.width >= 44 && choice.height >= 44 && choice.size >= 16, JSON.stringify(choice));
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth), true);
    // The typical request by taps.
    await page.tap("#IndNAlt");
    await page.keyboard.type("10");
    await page.tap("#Dnucleo");
    await page.keyboard.type("10");
    await page.tap("#Dfio");
    await page.keyboard.type("0,5");
    await page.tap("#Command1");
    assert.equal((await panelLines(page, "Resulta1")).length > 0, true);
    assert.equal(await page.$eval("#Resulta1Actions [data-action=details]", (b) => b.textContent), words.es.PageDetails);
    await page.screenshot({ path: path.join(screenshots, "web-phone-es.png") });
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

module.exports = { languageTests, notFromCatalogue };
