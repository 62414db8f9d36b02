// SPDX-License-Identifier: MIT
// The browser tests of the page's coil details (web/site/details.js and its worker), and
// the helpers the other tests open and read the details with.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { serve } = require("../../web/serve.js");

// Ctrl+D, which opens the newest answer's details.
async function pressCtrlD(page) {
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyD");
  await page.keyboard.up("Control");
}

// The details table as the page shows it: a row a list of its cells' texts.
async function detailsRows(page) {
  return page.$$eval("#DetailsTable tbody tr", (trs) => trs.map((tr) =>
    Array.from(tr.cells, (cell) => cell.textContent)));
}

// The typical answer's details, opened from its panel's button.
async function typicalDetails(page) {
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
  await page.click("#Command1");
  await page.click(".actions:not([hidden]) [data-action=details]");
  await page.waitForSelector(detailsShownSelector);
}

// The details open, their figures shown at the frequency last typed.
const detailsShownSelector = "#Details[open]:not([aria-busy])";

const detailsState = async (page) => (await page.waitForSelector(detailsShownSelector)) && page.evaluate(() => ({
  title: document.getElementById("DetailsTitle").textContent,
  frequency: document.getElementById("DetailsFrequency").value,
  unit: document.getElementById("DetailsFrequencyUnit").selectedOptions[0].textContent,
  reason: document.getElementById("DetailsReason").textContent,
  rows: Array.from(document.querySelectorAll("#DetailsTable tbody tr"), (tr) => Array.from(tr.cells, (c) => c.textContent)),
  marks: Array.from(document.querySelectorAll("#ImpedancePlot text.label"), (t) => t.textContent),
}));

// Registers the details tests with `test`, given the runner's page helpers and the built
// site's folder.
function detailsTests({ test, openPage, panelLines, threeAnswers, phone, screenshots, site }) {
  test("the details open at the default frequency in MHz, follow the typing, and copy their table", async ({ browser, url }) => {
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await openPage(browser, url);
    await typicalDetails(page);
    const opened = await detailsState(page);
    // The title names the coil by its question; the field holds the default, 1 MHz.
    assert.match(opened.title, /^Details: 10 µH\b/);
    assert.deepEqual([opened.frequency, opened.unit, opened.reason], ["1", "MHz", ""]);
    assert.equal(opened.rows.at(-1)[0], "Q at 1 MHz");
    assert.ok(opened.marks.includes("f = 1 MHz"), JSON.stringify(opened.marks));
    assert.ok(opened.marks.some((mark) => /^self-resonance \d+(\.\d+)? MHz$/.test(mark)), JSON.stringify(opened.marks));
    // Each key moves the figures, without Enter; the unit list moves them too.
    await page.focus("#DetailsFrequency");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("2");
    assert.equal((await detailsState(page)).rows.at(-1)[0], "Q at 2 MHz");
    await page.select("#DetailsFrequencyUnit", "3");
    assert.equal((await detailsState(page)).rows.at(-1)[0], "Q at 2 kHz");
    // A refused frequency says so, and for which frequency the figures stand.
    await page.keyboard.type("x");
    const refused = await detailsState(page);
    assert.equal(refused.reason, "Frequency refused: not a number. The figures are for 2 kHz.");
    assert.equal(refused.rows.at(-1)[0], "Q at 2 kHz");
    // Copy table: the title, then a row a line, cells separated by tabs.
    await page.click("#DetailsCopy");
    const expected = [refused.title, ...refused.rows.map((row) => {
      const cells = [...row];
      while (cells.length > 0 && cells.at(-1) === "") {
        cells.pop();
      }
      return cells.join("\t");
    })].join("\n");
    await page.waitForFunction((text) => navigator.clipboard.readText().then((held) => held === text),
      { timeout: 2000 }, expected);
    await page.close();
  });

  test("the details say what their figures rest on, and Methods opens the help that tells it in full", async ({ browser, url }) => {
    for (const viewport of [{ width: 1280, height: 800 }, phone]) {
      const page = await openPage(browser, url, viewport);
      const violations = [];
      page.on("console", (message) => message.type() === "error" && violations.push(message.text()));
      await typicalDetails(page);
      // The desktop's line, from the calculator's one source of it.
      const line = await page.$eval("#DetailsMethodsLine", (span) => span.textContent);
      assert.match(line, /^Inductance: the wire as wound, a helix .*full-wave.*Knight's line model/);
      if (viewport.hasTouch) {
        await page.tap("#DetailsMethods");
      } else {
        await page.click("#DetailsMethods");
      }
      await page.waitForFunction(() => document.querySelector("#MethodsHelp[open] .helptext")?.textContent.includes("Medhurst"));
      assert.equal(await page.$eval("#MethodsHelp", (d) => d.getAttribute("aria-label") ??
        document.getElementById(d.getAttribute("aria-labelledby")).textContent), "Coil details: methods");
      // Escape closes the help and leaves the details open.
      await page.keyboard.press("Escape");
      assert.deepEqual(await page.$$eval("dialog[open]", (open) => open.map((d) => d.id)), ["Details"]);
      assert.deepEqual([...page.errors, ...violations], []);
      await page.close();
    }
  });

  test("details asked for while others are worked out show the last asked, at the last frequency typed", async ({ browser, url }) => {
    const page = await openPage(browser, url, { width: 1280, height: 800 });
    await threeAnswers(page);
    // Two panels' details at once, and keys typed before any figures came.
    await page.evaluate(() => {
      document.querySelector("#Resulta1Actions [data-action=details]").click();
      document.querySelector("#Resulta2Actions [data-action=details]").click();
      const field = document.getElementById("DetailsFrequency");
      for (const text of ["3", "35", "3"]) {
        field.value = text;
        field.dispatchEvent(new Event("input", { bubbles: true }));
      }
    });
    const shown = await detailsState(page);
    const asked = (await panelLines(page, "Resulta2"))[1].replace("Inductance = ", "");
    assert.ok(shown.title.startsWith(`Details: ${asked},`), `${shown.title} for ${asked}`);
    assert.equal(shown.rows[0][1], asked);
    // The field is the user's: the default does not overwrite it.
    assert.deepEqual([shown.frequency, shown.unit], ["3", "MHz"]);
    assert.equal(shown.rows.at(-1)[0], "Q at 3 MHz");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("details whose worker fails say so, and the window goes on", async ({ browser }) => {
    // The site with a worker that fails as it starts, served apart.
    const broken = fs.mkdtempSync(path.join(os.tmpdir(), "wendova-site-"));
    fs.cpSync(site, broken, { recursive: true });
    const worker = fs.readdirSync(broken).find((file) => /^details-worker\.[0-9a-f]{10}\.js$/.test(file));
    fs.writeFileSync(path.join(broken, worker), "throw new Error(\"no module here\");\n");
    const server = await new Promise((ready) => serve(broken + path.sep, 0, ready));
    try {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, `http://127.0.0.1:${server.address().port}/`);
      await typicalDetails(page);
      assert.match(await page.$eval("#DetailsReason", (p) => p.textContent),
        /^The details could not be worked out \(.*no module here\)\.$/);
      // Asked again, they say it again; the window calculates on.
      await page.keyboard.press("Escape");
      await page.click("#Resulta1Actions [data-action=details]");
      await page.waitForSelector(detailsShownSelector);
      assert.match(await page.$eval("#DetailsReason", (p) => p.textContent), /could not be worked out/);
      await page.keyboard.press("Escape");
      await page.$eval("#IndNAlt", (f) => { f.value = "20"; });
      await page.click("#Command1");
      assert.equal((await panelLines(page, "Resulta2"))[1], "Inductance = 20 µH");
      await context.close();
    } finally {
      server.close();
      fs.rmSync(broken, { recursive: true, force: true });
    }
  });

  test("on a wide screen the details stand beside the window, which stays usable; on a phone they cover it", async ({ browser, url }) => {
    const page = await openPage(browser, url, { width: 1280, height: 800 });
    await typicalDetails(page);
    assert.equal(await page.$eval("#Details", (d) => d.matches(":modal")), false);
    // The table, the methods line and the whole plot in sight, nothing to scroll.
    const fit = await page.$eval("#Details", (details) => {
      const text = details.querySelector(".helptext");
      return { hidden: text.scrollHeight - text.clientHeight, bottom: details.getBoundingClientRect().bottom,
        plot: details.querySelector("#ImpedancePlot").getBoundingClientRect().height };
    });
    assert.ok(fit.hidden <= 1 && fit.bottom <= 800 && fit.plot >= 170, JSON.stringify(fit));
    await page.screenshot({ path: path.join(screenshots, "web-details-beside.png") });
    // Another answer while they are open: a click on the window, typing and Enter.
    await page.click("#IndNAlt", { clickCount: 3 });
    await page.keyboard.type("20");
    await page.keyboard.press("Enter");
    const newest = await page.$$eval(".panel", (panels) => panels.find((p) =>
      getComputedStyle(p).backgroundColor === "rgb(255, 255, 255)").children[1].textContent);
    assert.equal(newest, "Inductance = 20 µH");
    assert.equal(await page.$eval("#Details", (d) => d.open), true);
    await page.focus("#DetailsFrequency");
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval("#Details", (d) => d.open), false);
    await page.close();
    const small = await openPage(browser, url, phone);
    await typicalDetails(small);
    assert.equal(await small.$eval("#Details", (d) => d.matches(":modal")), true);
    await small.close();
  });

  test("German details read 1,5 with the comma and write the comma", async ({ browserFor, url }) => {
    const german = await browserFor("de-DE");
    const page = await openPage(german, url);
    // Several layers: the DC resistance's note quotes two resistances with decimals.
    await page.click("#Option4");
    await page.$eval("#Dfio", (f) => { f.value = "0,5"; });
    await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
    await page.$eval("#IndNAlt", (f) => { f.value = "100"; });
    await page.$eval("#EspComp", (f) => { f.value = "20"; });
    await page.click("#Command1");
    await page.click(".actions:not([hidden]) [data-action=details]");
    await page.waitForSelector(detailsShownSelector);
    await page.$eval("#DetailsFrequency", (field) => { field.select(); });
    await page.keyboard.press("Backspace");
    await page.keyboard.type("1,5");
    const shown = await detailsState(page);
    assert.equal(shown.reason, "");
    assert.equal(shown.rows.at(-1)[0], `Q at 1,5 ${shown.unit}`);
    // Values, notes and the plot's marks with the comma, never the point.
    assert.ok(shown.rows.some(([, , note]) => /\d,\d/.test(note)), "a note with a decimal number");
    for (const [, value, note] of shown.rows) {
      assert.doesNotMatch(value, /\d\.\d/, value);
      assert.doesNotMatch(note, /\d\.\d/, note);
    }
    assert.ok(shown.marks.includes(`f = 1,5 ${shown.unit}`), JSON.stringify(shown.marks));
    await page.close();
  });
}

module.exports = { detailsTests, detailsRows, detailsShownSelector, pressCtrlD };
