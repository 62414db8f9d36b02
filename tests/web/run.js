// SPDX-License-Identifier: MIT
// The web page in Debian's chromium, headless, as a user drives it.
//
//   node tests/web/run.js SITE REPLAY GOLDEN_FOLDER SCREENSHOT_FOLDER
//
// SITE is the built site, REPLAY the replay driver built for this machine, whose
// transcripts the page must agree with. Screenshots are written for a person to look at.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const net = require("net");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("../../web/serve.js");
const { PageSession, compareScript, replay, splitTranscript, shownItems, pinLanguage } = require("./session.js");
const { detailsTests, detailsRows, detailsShownSelector, pressCtrlD } = require("./details-tests.js");
const { languageTests } = require("./language-tests.js");

const [site, replayProgram, goldenFolder, screenshots] = process.argv.slice(2);
const chromium = process.env.WENDOVA_CHROMIUM ?? "/usr/lib/chromium/chromium";

function launch(language) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wendova-chromium-"));
  return puppeteer.launch({
    executablePath: chromium,
    userDataDir: profile,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--lang=${language}`, `--accept-lang=${language}`],
    env: { ...process.env, LANGUAGE: language.replace("-", "_") },
  }).then((browser) => {
    browser.profile = profile;
    return browser;
  });
}

async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
}

const tests = [];
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
function test(name, body) {
  tests.push({ name, body });
}

// A page of its own in the browser (or browser context) given, loaded and ready for
// typing; in English, which the tests compare texts in, unless another language is given
// (null: the page chooses as for a user).
async function openPage(browser, url, viewport = { width: 800, height: 600 }, language = "en") {
  const page = await browser.newPage();
  if (language !== null) {
    await pinLanguage(page, language);
  }
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  return page;
}

async function panelLines(page, id) {
  return page.$eval(`#${id}`, (panel) => Array.from(panel.children, (line) => line.textContent));
}

// One raw request on a connection of its own: the status line's code, and the body.
function rawRequest(url, head) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), hostname, () => socket.write(head));
    const chunks = [];
    socket.on("data", (chunk) => chunks.push(chunk));
    socket.on("error", reject);
    socket.on("close", () => {
      const text = Buffer.concat(chunks).toString("latin1");
      resolve({ status: Number(/^HTTP\/1\.1 (\d{3})/.exec(text)?.[1] ?? 0), text });
    });
  });
}

// Requests no file answers, each followed by a good one: the server refuses the one
// and keeps serving the other.
const badRequests = [
  ["a NUL byte encoded in the path", "GET /index.html%00.png HTTP/1.1", 400],
  ["a NUL byte alone", "GET /%00 HTTP/1.1", 400],
  ["a percent sign without its digits", "GET /index%.html HTTP/1.1", 400],
  ["an encoding that is no UTF-8", "GET /%C0%AF HTTP/1.1", 400],
  ["a half-written encoding", "GET /index.html%E2%82 HTTP/1.1", 400],
  ["the parent folder, encoded", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1", 404],
  ["the parent folder behind encoded slashes", "GET /..%2f..%2f..%2fetc%2fpasswd HTTP/1.1", 404],
  ["a folder of the site without its slash", "GET /fonts HTTP/1.1", 404],
  ["a file that is not there", "GET /nothing.html HTTP/1.1", 404],
  ["a POST", "POST / HTTP/1.1", 405],
  ["a DELETE", "DELETE /index.html HTTP/1.1", 405],
  ["a PUT", "PUT /index.html HTTP/1.1", 405],
  ["an OPTIONS of the server", "OPTIONS * HTTP/1.1", 405],
  ["a raw NUL byte in the request line", "GET /\0 HTTP/1.1", 400],
  ["a request line that is not HTTP", "HELLO", 400],
];

test("the server refuses what names no file of the site and keeps serving", async ({ url }) => {
  const host = new URL(url).host;
  for (const [name, line, status] of badRequests) {
    const refused = await rawRequest(url, `${line}\r\nHost: ${host}\r\nConnection: close\r\n\r\n`);
    assert.equal(refused.status, status, name);
    if (status === 405) {
      assert.match(refused.text, /\r\nAllow: GET, HEAD\r\n/i, name);
    }
    const good = await rawRequest(url, `GET /index.html HTTP/1.1\r\nHost: ${host}\r\nConnection: close\r\n\r\n`);
    assert.equal(good.status, 200, `after ${name}`);
    assert.match(good.text, /<!DOCTYPE html>/, `after ${name}`);
  }
  // Each file carries its validators, and a request that holds them is told it has the
  // file; the page is asked for again each time, the files it names by their contents'
  // hash are kept for good.
  const page = await fetch(new URL("index.html", url));
  assert.equal(page.headers.get("cache-control"), "no-cache");
  const named = /href="(page\.[0-9a-f]{10}\.css)"/.exec(await page.text())?.[1];
  assert.ok(named, "the stylesheet is named by its hash");
  const first = await fetch(new URL(named, url));
  const etag = first.headers.get("etag");
  assert.match(etag ?? "", /^"[\w-]{22}(-br|-gzip)?"$/);
  assert.ok(first.headers.get("last-modified"));
  assert.match(first.headers.get("cache-control"), /\bimmutable\b/);
  assert.equal((await fetch(new URL(named, url), { headers: { "If-None-Match": etag } })).status, 304);
  const head = await fetch(url, { method: "HEAD" });
  assert.equal(head.status, 200);
  assert.equal(await head.text(), "");
});

const typicalReport = [
  "QUESTION:", "Inductance = 10 µH", "Core diameter = 10 mm", "Wire diameter = 0.5 mm",
  "Interval between turns = 0 mm", " ", "ANSWER:", "Turns = 55.5", "Form factor = 2.8",
  "Coil Lenght = 2.8 cm", "Wire Lenght = 1.85 meters", "Wire Resistance = 158.5 miliOhms",
];

test("the typical request typed with real key presses prints the exact report", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  // The focus starts in the first field; Tab walks the fields in the window's order.
  assert.equal(await page.evaluate(() => document.activeElement.id), "IndNAlt");
  await page.keyboard.type("10");
  await page.keyboard.press("Tab");
  await page.keyboard.type("10");
  await page.keyboard.press("Tab");
  await page.keyboard.type("0.5");
  await page.keyboard.press("Enter");
  assert.deepEqual(await panelLines(page, "Resulta1"), typicalReport);
  const styles = await page.$$eval("#Resulta1 > div", (lines) => lines.map((line) => {
    const style = getComputedStyle(line);
    return [style.fontWeight, style.color];
  }));
  assert.deepEqual(styles[0], ["700", "rgb(0, 0, 0)"]);
  assert.deepEqual(styles[8], ["400", "rgb(255, 0, 0)"]);
  assert.equal(await page.$eval("#Resulta1", (p) => getComputedStyle(p).backgroundColor), "rgb(255, 255, 255)");
  assert.equal(await page.$eval("#Frame2", (n) => n.hidden), false);
  // The window's three faces come from the site's own cut-down fonts, each one loaded.
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return Array.from(document.fonts, (face) => `${face.weight} ${face.style} ${face.status}`).sort();
  });
  assert.deepEqual(faces, ["bold italic loaded", "bold normal loaded", "normal normal loaded"]);
  await page.screenshot({ path: path.join(screenshots, "web-desktop.png") });
  await (await page.$("#Form1")).screenshot({ path: path.join(screenshots, "web-window.png") });
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const file of fs.readdirSync(goldenFolder).filter((f) => f.endsWith(".script")).sort()) {
  test(`golden scenario ${file}: the page shows what the replay driver prints`, async ({ browserFor, url, notes }) => {
    const script = fs.readFileSync(path.join(goldenFolder, file), "utf8");
    // The committed transcript is the replay driver's output.
    const golden = fs.readFileSync(path.join(goldenFolder, file.replace(/\.script$/, ".expected")), "utf8");
    const replayed = replay(replayProgram, script);
    assert.equal(replayed, golden, "the replay driver no longer prints the golden transcript");
    const { differences, notPlayed, commands } = await compareScript(browserFor, url, replayProgram, script);
    assert.deepEqual(differences, []);
    assert.deepEqual(notPlayed, []);
    notes.push(`${file}: ${commands} commands played`);
  });
  test(`golden scenario ${file} on a phone (one column, taps)`, async ({ browserFor, url }) => {
    const script = fs.readFileSync(path.join(goldenFolder, file), "utf8");
    const { differences, notPlayed } = await compareScript(browserFor, url, replayProgram, script, phone);
    assert.deepEqual(differences, []);
    assert.deepEqual(notPlayed, []);
  });
}

test("a blank field gives its message and then the focus", async ({ browser, browserFor, url }) => {
  const script = "locale point\nstart\nset Dfio 0.5\nset Dnucleo \nset IndNAlt 10\ncalculate\n";
  const transcript = splitTranscript(replay(replayProgram, script));
  const calculate = transcript.at(-1);
  const message = shownItems(calculate.lines).find((line) => line.startsWith("message: "));
  assert.ok(message, "the replay driver gives a message for a blank field");
  const { differences } = await compareScript(browserFor, url, replayProgram, script);
  assert.deepEqual(differences, []);
  // The box itself: an alert dialog titled "     Attention" with the message and one button.
  const page = await openPage(browser, url);
  await page.$eval("#IndNAlt", (field) => { field.value = "10"; });
  await page.$eval("#Dfio", (field) => { field.value = "0.5"; });
  await page.click("#Command1");
  const box = await page.$eval("dialog[open]", (dialog) => ({
    role: dialog.getAttribute("role"),
    title: document.getElementById("MessageTitle").textContent,
    name: dialog.getAttribute("aria-label"),
    text: dialog.textContent,
    buttons: dialog.querySelectorAll("button").length,
    modal: dialog.matches(":modal"),
  }));
  assert.equal(box.role, "alertdialog");
  assert.equal(box.title, "     Attention");
  // Its name is the title as read, without the spaces that place it.
  assert.equal(box.name, "Attention");
  assert.ok(box.text.includes(message.slice("message: ".length)));
  assert.equal(box.buttons, 1);
  assert.ok(box.modal);
  await page.screenshot({ path: path.join(screenshots, "web-message.png") });
  // The keyboard stays in the box: Tab does not reach the window.
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.ok(await page.evaluate(() => document.getElementById("MessageBox").contains(document.activeElement) ||
    document.activeElement === document.body));
  // Escape closes it, and the blank field has the focus.
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog[open]"));
  await page.waitForFunction(() => document.activeElement.id === "Dnucleo", { timeout: 2000 });
  await page.close();
});

test("a German-language browser reads 1,5 and turns a point into a comma", async ({ url, browserFor }) => {
  const german = await browserFor("de-DE");
  {
    const page = await openPage(german, url);
    assert.equal(await page.evaluate(() => navigator.language), "de-DE");
    await page.focus("#Dfio");
    await page.keyboard.type("1,5");
    assert.equal(await page.$eval("#Dfio", (f) => f.value), "1,5");
    assert.equal(await page.evaluate(() => document.documentElement.dataset.beeps ?? "0"), "0");
    await page.focus("#Dnucleo");
    await page.keyboard.type("2.5");
    assert.equal(await page.$eval("#Dnucleo", (f) => f.value), "2,5");
    assert.equal(await page.evaluate(() => document.documentElement.dataset.beeps), "1");
    await page.close();
  }
});

test("characters composed by an input method go through the key filter", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  const input = await page.createCDPSession();
  const compose = async (text) => {
    await input.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await input.send("Input.insertText", { text });
  };
  const field = () => page.$eval("#Dfio", (f) => f.value);
  const beeps = () => page.evaluate(() => Number(document.documentElement.dataset.beeps ?? 0));
  await page.focus("#Dfio");
  await compose("1");
  assert.equal(await field(), "1");
  // A comma in a decimal-point language becomes a point, with a beep.
  await compose(",");
  assert.equal(await field(), "1.");
  assert.equal(await beeps(), 1);
  await compose("x");
  assert.equal(await field(), "1.");
  // Several characters committed at once are typed one after the other.
  await compose("5y7");
  assert.equal(await field(), "1.57");
  assert.equal(await beeps(), 1);
  await page.close();
});

test("the modes re-dress the window and F1 opens the help of the current kind", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  const dress = () => page.evaluate(() => ({
    label1: document.getElementById("Label1").textContent,
    label8: document.getElementById("Label8").textContent,
    about: document.getElementById("Command2").textContent,
    image1: !document.getElementById("Image1").hasAttribute("hidden"),
    image2: !document.getElementById("Image2").hasAttribute("hidden"),
    units: !document.getElementById("Combo1").hidden,
  }));
  const oneLayer = await dress();
  assert.deepEqual(oneLayer, { label1: "Inductance", label8: "Interval between turns", about: "About I",
    image1: true, image2: false, units: true });
  await page.click("#Option4");
  const several = await dress();
  assert.equal(several.about, "About II");
  assert.deepEqual([several.image1, several.image2], [false, true]);
  await page.click("#Option1");
  assert.equal((await dress()).units, false);
  await page.focus("#Dfio");
  await page.keyboard.press("F1");
  await page.waitForSelector("#About2[open]");
  assert.match(await page.$eval("#About2 .helptext", (h) => h.textContent), /\S/);
  await page.keyboard.press("Escape");
  assert.equal(await page.$$eval("dialog[open]", (d) => d.length), 0);
  await page.click("#Option3");
  await page.keyboard.press("F1");
  await page.waitForSelector("#About1[open]");
  assert.equal(await page.$eval("#About1Title", (t) => t.textContent), "One Layer Coils");
  await page.keyboard.press("Enter");
  assert.equal(await page.$$eval("dialog[open]", (d) => d.length), 0);
  await page.close();
});

test("the help windows break no rule of the page's policy", async ({ browser, url }) => {
  const page = await browser.newPage();
  const violations = [];
  page.on("console", (message) => {
    if (message.type() === "error") {
      violations.push(message.text());
    }
  });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      console.error(`policy: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  for (const [option, help] of [["Option3", "About1"], ["Option4", "About2"]]) {
    await page.click(`#${option}`);
    await page.click("#Command2");
    await page.waitForSelector(`#${help}[open]`);
    await page.waitForFunction((id) => document.querySelector(`#${id} .helptext`).children.length > 0, {}, help);
    await page.keyboard.press("Escape");
  }
  // About II's formula keeps the gap between its two ratios.
  const formula = await page.$eval("#About2 .formula", (p) => p.textContent);
  assert.match(formula, /\(D \+ A\)\s{6}r = /);
  assert.deepEqual(violations, []);
  await page.close();
});

// The accessibility tree's word on an element: role, name and description.
async function accessible(page, selector) {
  const node = await page.accessibility.snapshot({ root: await page.$(selector), interestingOnly: false });
  return { role: node?.role, name: node?.name, description: node?.description ?? "" };
}

test("assistive technology hears which answer each panel holds, the units, the notice and the plot", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  // A field is described by the unit shown beside it, which follows the mode.
  assert.equal((await accessible(page, "#IndNAlt")).description, "µH");
  assert.equal((await accessible(page, "#Dnucleo")).description, "mm");
  await page.click("#Option4");
  await page.click("#Option1");
  const depth = await accessible(page, "#IndNAlt");
  assert.equal(depth.description, await page.$eval("#Label2", (l) => l.textContent));
  await page.click("#Option2");
  await page.click("#Option3");
  assert.deepEqual(await accessible(page, "#Resulta1"), { role: "region", name: "Result 1", description: "" });
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
  await page.click("#Command1");
  const panel = await accessible(page, "#Resulta1");
  assert.equal(panel.role, "region");
  assert.match(panel.name, /^Result 1: 10 µH\b/);
  // The newest report is read out politely.
  assert.equal(await page.$eval("[aria-live=polite]", (live) => live.textContent), typicalReport.join("\n"));
  // The notice: a button named Form Factor, described as out of range.
  await page.$eval("#Dnucleo", (f) => { f.value = "1"; });
  await page.click("#Command1");
  assert.equal(await page.$eval("#Frame2", (n) => n.hidden), false);
  assert.deepEqual(await accessible(page, "#Frame2"),
    { role: "button", name: "Form Factor", description: "Out of range" });
  // Details: each row named by its figure and value, its note its description; the
  // plot says where the resonance and the frequency are.
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.click("#Command1");
  await pressCtrlD(page);
  await page.waitForSelector(detailsShownSelector);
  const rows = await detailsRows(page);
  const withNote = rows.findIndex((row) => row[2] !== "");
  assert.ok(withNote >= 0);
  const row = await accessible(page, `#DetailsTable tbody tr:nth-child(${withNote + 1})`);
  assert.equal(row.name, `${rows[withNote][0]} ${rows[withNote][1]}`);
  assert.equal(row.description, rows[withNote][2]);
  const plot = await accessible(page, "#ImpedancePlot");
  assert.equal(plot.role, "image");
  assert.match(plot.name, /frequency of the table, 1 MHz/);
  assert.match(plot.name, /self-resonance, \d+(\.\d+)? MHz/);
  await page.close();
});

test("Tab visits the controls in the window's order", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  await page.$eval("#Option2", (option) => option.focus());
  const visited = ["Option2"];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => document.activeElement.id));
  }
  // The notice is hidden; each pair of options is one stop, at its selected option.
  assert.deepEqual(visited, ["Option2", "Option3", "IndNAlt", "Dnucleo", "Dfio", "EspComp", "Combo1",
    "Command1", "Command2"]);
  const outline = await page.$eval("#Command2", (b) => getComputedStyle(b).outlineStyle);
  assert.notEqual(outline, "none");
  await page.close();
});

test("Ctrl+C copies the report of the active panel", async ({ browser, url }) => {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const page = await openPage(browser, url);
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
  await page.click("#Command1");
  await page.focus("#Dfio");
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyC");
  await page.keyboard.up("Control");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), typicalReport.join("\n"));
  await page.close();
});

// Three answers, the newest on the second panel: the typical request, then the same coil
// of 20 µH and of 30 µH.
async function threeAnswers(page) {
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  for (const microhenries of ["10", "20", "30"]) {
    await page.$eval("#IndNAlt", (f, text) => { f.value = text; }, microhenries);
    await page.click("#Command1");
  }
}

test("each answer has visible Details and Copy buttons, and its panel a menu of both", async ({ browser, url }) => {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const page = await openPage(browser, url);
  const shown = () => page.$$eval(".actions", (bars) => bars.map((bar) => !bar.hidden));
  assert.deepEqual(await shown(), [false, false, false], "no answer, no buttons");
  // The browser's own menu stays where the desktop has none: the page takes only the panels'.
  const taken = await page.evaluate(() => {
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    document.getElementById("Label1").dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.equal(taken, false);
  await threeAnswers(page);
  assert.deepEqual(await shown(), [true, true, true]);
  const clipboardHolds = (text) => page.waitForFunction(
    (wanted) => navigator.clipboard.readText().then((held) => held === wanted), { timeout: 2000 }, text);
  // Each Copy button copies its own panel's report, which is not the newest one.
  const first = await panelLines(page, "Resulta1");
  assert.equal(first[1], "Inductance = 10 µH");
  await page.click("#Resulta1Actions [data-action=copy]");
  await clipboardHolds(first.join("\n"));
  // The Details button opens the details of its panel.
  await page.click("#Resulta3Actions [data-action=details]");
  await page.waitForSelector(detailsShownSelector);
  assert.match(await page.$eval("#DetailsTable tbody tr", (tr) => tr.cells[1].textContent), /^30 µH$/);
  await page.keyboard.press("Escape");
  // The panel's menu: its two actions, Copy of that panel's report.
  await page.click("#Resulta3", { button: "right" });
  const items = await page.$$eval("#PanelMenu:not([hidden]) [role=menuitem]", (list) =>
    list.map((item) => `${item.textContent} ${item.disabled ? "off" : "on"}`));
  assert.deepEqual(items, ["Copy on", "Coil details… on"]);
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#PanelMenu", (menu) => menu.hidden), true);
  await clipboardHolds((await panelLines(page, "Resulta3")).join("\n"));
  await page.close();
});

test("Ctrl+C copies a selection when there is one, and the newest report otherwise", async ({ browser, url }) => {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const page = await openPage(browser, url);
  await threeAnswers(page);
  // The newest report is on the white panel.
  const active = await page.$$eval(".panel", (panels) =>
    panels.find((p) => getComputedStyle(p).backgroundColor === "rgb(255, 255, 255)").id);
  const newest = (await panelLines(page, active)).join("\n");
  assert.match(newest, /Inductance = 30 µH/);
  const copy = async () => {
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    return page.evaluate(() => navigator.clipboard.readText());
  };
  const cases = [
    ["part of a field's text selected", "Dnucleo", [0, 1], "1"],
    ["a field with nothing selected", "Dfio", [1, 1], newest],
    ["one line of a panel selected", "Resulta1", "line", "Inductance = 10 µH"],
    ["the focus on a button, nothing selected", "Command1", null, newest],
  ];
  for (const [name, id, range, expected] of cases) {
    await page.evaluate((target, selected) => {
      document.getSelection().removeAllRanges();
      const element = document.getElementById(target);
      if (selected === "line") {
        const range = document.createRange();
        range.selectNodeContents(element.children[1]);
        document.getSelection().addRange(range);
      } else {
        element.focus();
        if (Array.isArray(selected)) {
          element.setSelectionRange(...selected);
        }
      }
    }, id, range);
    assert.equal(await copy(), expected, name);
  }
  await page.close();
});

test("Ctrl+D opens the coil details of the newest answer", async ({ browser, url }) => {
  const page = await openPage(browser, url);
  await pressCtrlD(page);
  assert.equal(await page.$$eval("dialog[open]", (d) => d.length), 0, "no answer, no details");
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
  await page.click("#Command1");
  await pressCtrlD(page);
  await page.waitForSelector(detailsShownSelector);
  const rows = await detailsRows(page);
  assert.deepEqual(rows[0], ["Inductance, formula", "10 µH", ""]);
  // Builders read the self-capacitance in picofarads, also below one, with its meaning.
  assert.equal(rows[3][0], "Self-capacitance");
  assert.match(rows[3][1], /^0\.\d{4} pF$/);
  assert.match(rows[3][2], /tuning capacitor/);
  assert.equal(rows.at(-1)[0], "Q at 1 MHz");
  // The typical request stands within every method's range: no figure is amber.
  const lastValueColour = () => page.$eval("#DetailsTable tbody tr:last-child td:nth-child(2)",
    (cell) => getComputedStyle(cell).color);
  assert.equal(await lastValueColour(), "rgb(0, 0, 0)");
  // |Z| peaks at the self-resonance, where the plot marks it.
  const plot = await page.$eval("#ImpedancePlot", (svg) => {
    const points = svg.querySelector("polyline").getAttribute("points").split(" ")
      .map((p) => p.split(",").map(Number));
    const peak = points.reduce((a, b) => (b[1] < a[1] ? b : a));
    return { count: points.length, peakX: peak[0], resonanceX: Number(svg.querySelector(".resonance")?.getAttribute("x1")) };
  });
  assert.ok(plot.count >= 100, String(plot.count));
  assert.ok(Math.abs(plot.peakX - plot.resonanceX) < 6, JSON.stringify(plot));
  await page.screenshot({ path: path.join(screenshots, "web-details.png") });
  // Thick wire on a thin core lies outside the methods' range: its figures are amber, as on
  // the desktop.
  await page.keyboard.press("Escape");
  await page.$eval("#Dfio", (f) => { f.value = "1"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "2"; });
  await page.click("#Command1");
  await pressCtrlD(page);
  await page.waitForFunction(() => document.getElementById("DetailsTitle").textContent.includes("core 2 mm") &&
    document.querySelector("#Details[open]:not([aria-busy]) #DetailsTable tbody tr:last-child"));
  assert.equal(await lastValueColour(), "rgb(176, 80, 0)");
  await page.close();
});

// What a finger and an eye meet on the page: each visible control smaller than 44×44 CSS
// pixels, each visible text under 16 px, and the page's width against the screen's. A
// diagram's labels are part of its drawing, at the drawing's scale (as the desktop's).
async function measureLayout(page) {
  return page.evaluate(() => {
    const visible = (element) => element.getClientRects().length > 0 && !element.closest("[hidden]");
    const small = [];
    const targets = document.querySelectorAll(
      "#Viewport :is(.field, .combo, .button, .notice, .action), #Viewport .option label");
    for (const target of Array.from(targets).filter(visible)) {
      const box = target.getBoundingClientRect();
      if (box.width < 44 || box.height < 44) {
        small.push(`${target.id || target.closest("[id]").id} ${box.width.toFixed(1)}×${box.height.toFixed(1)}`);
      }
    }
    const tiny = [];
    const walker = document.createTreeWalker(document.getElementById("Viewport"), NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      const element = node.parentElement;
      const size = parseFloat(getComputedStyle(element).fontSize);
      if (node.textContent.trim() !== "" && visible(element) && size < 16 && element.closest("svg[role=img]") === null) {
        tiny.push(`${element.id || element.closest("[id]").id} ${size}px`);
      }
    }
    const top = (id) => document.getElementById(id).getBoundingClientRect().top;
    return { small, tiny, targets: targets.length, scrollWidth: document.documentElement.scrollWidth,
      width: document.documentElement.clientWidth,
      tops: ["Frame1", "Frame3", "IndNAlt", "Dnucleo", "Dfio", "EspComp", "Command1"].map(top) };
  });
}

detailsTests({ test, openPage, panelLines, threeAnswers, phone, screenshots, site });
languageTests({ test, openPage, panelLines, phone, screenshots });

test("a phone (390×844, touch) gets one column: text of 16 px, targets of 44×44 px, no sideways scroll", async ({ browser, url }) => {
  const page = await openPage(browser, url, phone);
  const empty = await measureLayout(page);
  assert.deepEqual(empty.small, []);
  assert.deepEqual(empty.tiny, []);
  assert.equal(empty.scrollWidth, empty.width);
  // The window's reading order, top to bottom.
  assert.deepEqual(empty.tops, [...empty.tops].sort((a, b) => a - b));
  // The typical request by taps and the on-screen keyboard's characters.
  await page.tap("#IndNAlt");
  await page.keyboard.type("10");
  await page.tap("#Dnucleo");
  await page.keyboard.type("10");
  await page.tap("#Dfio");
  await page.keyboard.type("0.5");
  await page.tap("#Command1");
  assert.deepEqual(await panelLines(page, "Resulta1"), typicalReport);
  // The answer and its buttons are brought into view.
  const seen = await page.$eval("#Resulta1Actions", (bar) => {
    const panel = document.getElementById("Resulta1").getBoundingClientRect();
    return [panel.top, bar.getBoundingClientRect().bottom, innerHeight];
  });
  assert.ok(seen[0] >= 0 && seen[1] <= seen[2] + 1, `the answer is in view: ${seen}`);
  await page.$eval("#IndNAlt", (f) => { f.value = "20"; });
  await page.tap("#Command1");
  // The newest answer first, the one before under it, each with its buttons.
  const answered = await measureLayout(page);
  assert.deepEqual(answered.small, []);
  assert.deepEqual(answered.tiny, []);
  assert.equal(answered.scrollWidth, answered.width);
  const order = await page.$$eval(".panel, .actions", (elements) => elements
    .filter((e) => e.getClientRects().length > 0)
    .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)
    .map((e) => e.id));
  assert.deepEqual(order, ["Resulta2", "Resulta2Actions", "Resulta1", "Resulta1Actions"]);
  const newestTop = await page.$eval("#Resulta2", (p) => p.getBoundingClientRect().top);
  assert.ok(newestTop > answered.tops.at(-1), "the answers come after Calculate");
  await page.screenshot({ path: path.join(screenshots, "web-phone.png") });
  await page.screenshot({ path: path.join(screenshots, "web-phone-page.png"), fullPage: true });
  // The details of the older answer by a tap: its table, in text of 16 px.
  await page.tap("#Resulta1Actions [data-action=details]");
  await page.waitForSelector(detailsShownSelector);
  assert.equal(await page.$eval("#DetailsTable tbody tr", (tr) => tr.cells[1].textContent), "10 µH");
  assert.ok(await page.$eval("#DetailsTable", (t) => parseFloat(getComputedStyle(t).fontSize) >= 16));
  await page.screenshot({ path: path.join(screenshots, "web-phone-details.png") });
  await page.keyboard.press("Escape");
  // A refused field: the message box, its OK a target for a thumb, then the field.
  await page.$eval("#Dfio", (f) => { f.value = ""; });
  await page.tap("#Command1");
  await page.waitForSelector("#MessageBox[open]");
  const ok = await page.$eval("#MessageOk", (b) => [b.offsetWidth, b.offsetHeight]);
  assert.ok(ok[0] >= 44 && ok[1] >= 44, String(ok));
  await page.tap("#MessageOk");
  await page.waitForFunction(() => document.activeElement.id === "Dfio", { timeout: 2000 });
  // The help of the current kind, and back.
  await page.tap("#Command2");
  await page.waitForSelector("#About1[open]");
  assert.ok(await page.$eval("#About1 .helptext", (h) => parseFloat(getComputedStyle(h).fontSize) >= 16));
  await page.tap("#About1 .ok");
  assert.equal(await page.$$eval("dialog[open]", (d) => d.length), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a phone held sideways (844×390) gets the column too, not a shrunken window", async ({ browser, url }) => {
  const page = await openPage(browser, url, { ...phone, width: 844, height: 390, isLandscape: true });
  assert.equal(await page.$eval("#Form1", (form) => getComputedStyle(form).display), "grid");
  const layout = await measureLayout(page);
  assert.deepEqual(layout.small, []);
  assert.deepEqual(layout.tiny, []);
  assert.equal(layout.scrollWidth, layout.width);
  await page.close();
});

test("Tab visits the same controls in the same order in one column", async ({ browser, url }) => {
  const page = await openPage(browser, url, phone);
  await page.$eval("#Option2", (option) => option.focus());
  const visited = ["Option2"];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(visited, ["Option2", "Option3", "IndNAlt", "Dnucleo", "Dfio", "EspComp", "Combo1",
    "Command1", "Command2"]);
  await page.close();
});

test("a wide screen keeps the exact window in the middle, scaled up only in whole steps", async ({ browser, url }) => {
  const sizes = [[1280, 800, 1], [1920, 1080, 2], [700, 600, 1]];
  for (const [width, height, scale] of sizes) {
    const page = await openPage(browser, url, { width, height });
    const placed = await page.$eval("#Form1", (form) => {
      const box = form.getBoundingClientRect();
      return { left: box.left, right: innerWidth - box.right, width: box.width, inner: form.offsetWidth };
    });
    assert.equal(placed.width, placed.inner * scale, `${width}×${height}`);
    assert.ok(Math.abs(placed.left - placed.right) <= 1, `${width}×${height}: ${JSON.stringify(placed)}`);
    if (width === 1280) {
      await page.screenshot({ path: path.join(screenshots, "web-desktop-centred.png") });
    }
    await page.close();
  }
});

test("the window's captions come with the page, and a page whose module cannot load says so", async ({ browser, url }) => {
  for (const blocked of ["wasm", "js"]) {
    // A context of its own: no service worker keeps the site there.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      // The module's files, named by their contents' hash.
      if (new RegExp(`/wendova-web\\.[0-9a-f]{10}\\.${blocked}$`).test(new URL(request.url()).pathname)) {
        request.abort();
      } else {
        request.continue();
      }
    });
    await page.goto(url);
    await page.waitForSelector("#Status.failed", { timeout: 10000 });
    const seen = await page.evaluate(() => ({
      status: getComputedStyle(document.getElementById("Status")).display,
      text: document.getElementById("Status").textContent,
      caption: document.getElementById("Label1").textContent,
      about: document.getElementById("Command2").textContent,
      units: Array.from(document.getElementById("Combo1").options, (o) => o.textContent.trim()),
      checked: Array.from(document.querySelectorAll("input[type=radio]:checked"), (o) => o.id),
      inert: document.getElementById("Form1").inert,
      describedBy: document.getElementById("IndNAlt").getAttribute("aria-describedby"),
    }));
    assert.notEqual(seen.status, "none", blocked);
    assert.match(seen.text, /could not be loaded/, blocked);
    // The window as it starts, from the served page alone.
    assert.equal(seen.caption, "Inductance", blocked);
    assert.equal(seen.about, "About I", blocked);
    assert.deepEqual(seen.units, ["H", "mH", "µH", "nH"], blocked);
    assert.deepEqual(seen.checked, ["Option2", "Option3"], blocked);
    assert.equal(seen.inert, true, blocked);
    // The first field is described by the unit list shown beside it, not the hidden "mm".
    assert.equal(seen.describedBy, "Combo1", blocked);
    await context.close();
  }
});

test("no request leaves the origin, and the site works offline", async ({ browser, url }) => {
  const page = await browser.newPage();
  const origins = new Set();
  page.on("request", (request) => origins.add(new URL(request.url()).origin));
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.click("#Command2");
  await page.waitForSelector("#About1[open]");
  assert.deepEqual([...origins], [new URL(url).origin]);
  const policy = await page.$eval("meta[http-equiv='Content-Security-Policy']", (m) => m.content);
  assert.match(policy, /default-src 'self'/);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("html[data-ready]");
  await page.$eval("#IndNAlt", (f) => { f.value = "10"; });
  await page.$eval("#Dnucleo", (f) => { f.value = "10"; });
  await page.$eval("#Dfio", (f) => { f.value = "0.5"; });
  await page.click("#Command1");
  assert.deepEqual(await panelLines(page, "Resulta1"), typicalReport);
  // The details worker and its module come from the service worker too.
  await page.click("#Resulta1Actions [data-action=details]");
  await page.waitForSelector(detailsShownSelector);
  assert.equal((await detailsRows(page))[0][1], "10 µH");
  // The page kept once answers for its own name too.
  await page.goto(new URL("index.html", url).href);
  await page.waitForSelector("html[data-ready]");
  await page.setOfflineMode(false);
  await page.close();
});

async function main() {
  fs.mkdirSync(screenshots, { recursive: true });
  const server = await new Promise((ready) => serve(path.resolve(site) + path.sep, 0, ready));
  const url = `http://127.0.0.1:${server.address().port}/`;
  // One browser for each language, started when first asked for.
  const browsers = new Map();
  const browserFor = (language) => {
    if (!browsers.has(language)) {
      browsers.set(language, launch(language));
    }
    return browsers.get(language);
  };
  const browser = await browserFor("en-US");
  let failed = 0;
  const notes = [];
  try {
    // WENDOVA_WEB_TESTS=PATTERN runs only the tests whose names match it.
    const only = new RegExp(process.env.WENDOVA_WEB_TESTS ?? "");
    for (const { name, body } of tests.filter((t) => only.test(t.name))) {
      try {
        await body({ browser, browserFor, url, notes });
        console.log(`PASS ${name}`);
      } catch (error) {
        ++failed;
        console.log(`FAIL ${name}\n${error.stack ?? error}`);
      }
    }
  } finally {
    for (const started of browsers.values()) {
      await closeBrowser(await started);
    }
    server.close();
  }
  for (const note of notes) {
    console.log(`note: ${note}`);
  }
  const ran = tests.filter((t) => new RegExp(process.env.WENDOVA_WEB_TESTS ?? "").test(t.name)).length;
  console.log(`${ran - failed} of ${ran} browser tests passed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
