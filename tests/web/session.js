// SPDX-License-Identifier: MIT
// A script of user actions (the replay driver's vocabulary) played on the web page with
// real clicks and key presses, written as the lines of the replay driver's transcript
// that the page shows: beeps, messages, help windows and panels; and the state lines
// of the transcript (captions, colours, visibility, focus, fields, units) checked
// against the page after each command.
"use strict";

const { execFileSync } = require("child_process");
const path = require("path");

// The browser's languages for the script's locales. A language that groups no digits
// is none that a browser knows: the page's number format is given one without groups.
const languages = { point: "en-US", comma: "de-DE", none: "en-US" };
const noGroups = `{
  const parts = Intl.NumberFormat.prototype.formatToParts;
  Intl.NumberFormat.prototype.formatToParts = function (value) {
    return parts.call(this, value).filter((part) => part.type !== "group");
  };
}`;

// The page's language chosen before it loads, as a user's choice kept in the browser:
// the transcripts are English whatever the browser's language.
async function pinLanguage(page, code) {
  await page.evaluateOnNewDocument((key, value) => {
    try {
      localStorage.setItem(key, value);
    } catch (error) {
      // A document without storage (about:blank) has no page to dress.
    }
  }, "wendova-language", code);
}

// The panels the calculator printed on since the last look: a report goes to the one
// it has made white, its previous one keeps the report before on grey.
const printWatch = `window.touchedPanels = new Set();
document.addEventListener("DOMContentLoaded", () => {
  for (const panel of document.querySelectorAll(".panel")) {
    new MutationObserver(() => { window.touchedPanels.add(panel.id); })
      .observe(panel, { childList: true });
  }
});`;

function commandOf(line) {
  const space = line.indexOf(" ");
  return space < 0 ? [line, ""] : [line.slice(0, space), line.slice(space + 1)];
}

// The transcript's lines by command: [{command, lines}].
function splitTranscript(text) {
  const blocks = [];
  for (const line of text.split("\n")) {
    if (line.startsWith("> ")) {
      blocks.push({ command: line.slice(2), lines: [] });
    } else if (line !== "" && blocks.length > 0) {
      blocks.at(-1).lines.push(line);
    }
  }
  return blocks;
}

// The shown lines of a command, as items (a panel is one item), in a fixed order of
// kinds: the page and the desktop may differ in when, not in what.
const kindRank = { beep: 0, message: 1, help: 2, panel: 3, detail: 4 };
function shownItems(lines) {
  const items = [];
  let panel = null;
  for (const line of lines) {
    if (panel !== null) {
      panel.push(line);
      if (line === "end") {
        items.push({ kind: "panel", text: panel.join("\n") });
        panel = null;
      }
    } else if (/^panel Resulta\d (white|grey)$/.test(line)) {
      panel = [line];
    } else if (line === "beep") {
      items.push({ kind: "beep", text: line });
    } else if (line.startsWith("message: ")) {
      items.push({ kind: "message", text: line });
    } else if (line.startsWith("help: ")) {
      items.push({ kind: "help", text: line });
    } else if (line.startsWith("shown ") || line.startsWith("details refused: ") || line === "details none") {
      items.push({ kind: "detail", text: line });
    }
  }
  return items
    .map((item, index) => ({ ...item, index }))
    .sort((a, b) => kindRank[a.kind] - kindRank[b.kind] || a.index - b.index)
    .map((item) => item.text);
}

// The state a command leaves, from its transcript lines: the last word on each thing.
function stateOf(lines) {
  const state = new Map();
  for (const line of lines) {
    let match;
    if ((match = /^caption (\w+): (.*)$/.exec(line))) {
      state.set("caption " + match[1], match[2]);
    } else if ((match = /^colour (\w+): (#[0-9A-F]{6})$/.exec(line))) {
      state.set("colour " + match[1], match[2]);
    } else if ((match = /^(show|hide) (\w+)$/.exec(line))) {
      state.set("visible " + match[2], match[1] === "show");
    } else if ((match = /^notice: (shown|hidden)$/.exec(line))) {
      state.set("visible Frame2", match[1] === "shown");
    } else if ((match = /^focus: (\w+)$/.exec(line))) {
      state.set("focus", match[1]);
    } else if ((match = /^field (\w+): (.*)$/.exec(line))) {
      state.set("field " + match[1], match[2]);
    } else if ((match = /^note (\w+): (.*)$/.exec(line))) {
      state.set("note " + match[1], match[2]);
    } else if ((match = /^units: (.*) selected (-?\d+)$/.exec(line))) {
      state.set("units", match[1] + " selected " + match[2]);
    }
  }
  return state;
}

function replay(replayProgram, script) {
  return execFileSync(replayProgram, [], { input: script, encoding: "utf8" });
}

// What the details windows show for the script's `details` commands: the transcript of
// wendova-details-shown, built beside the replay driver.
function detailsShown(replayProgram, script) {
  const program = path.join(path.dirname(replayProgram), "wendova-details-shown");
  return execFileSync(program, [], { input: script, encoding: "utf8" });
}

// A frequency the script gives in hertz as typed in kilohertz: a number's exponent
// three less, so that the text names the same decimal number; any other text as it is.
function inKilohertz(hertz) {
  const number = /^(\s*[+-]?(?:\d+\.?\d*|\.\d+))(?:[eE]([+-]?\d+))?(\s*)$/.exec(hertz);
  if (number === null) {
    return hertz;
  }
  const exponent = (number[2] === undefined ? 0 : Number(number[2])) - 3;
  return `${number[1]}e${exponent}${number[3]}`;
}

class PageSession {
  // browserFor(language) gives a browser that speaks the language.
  constructor(browserFor, url, viewport = { width: 800, height: 600 }) {
    this.browserFor = browserFor;
    this.url = url;
    this.viewport = viewport;
    this.touch = viewport.hasTouch === true;
    this.page = null;
    this.locale = "point";
    this.errors = [];
  }

  async start() {
    await this.close();
    const browser = await this.browserFor(languages[this.locale]);
    const page = await browser.newPage();
    this.page = page;
    page.on("pageerror", (error) => this.errors.push(error.message));
    await pinLanguage(page, "en");
    await page.evaluateOnNewDocument(printWatch);
    if (this.locale === "none") {
      await page.evaluateOnNewDocument(noGroups);
    }
    await page.setViewport(this.viewport);
    await page.goto(this.url);
    await page.waitForSelector("html[data-ready]");
  }

  async close() {
    if (this.page !== null) {
      await this.page.close();
      this.page = null;
    }
  }

  // Lets the page finish what the action started.
  async settle() {
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  }

  async beeps() {
    return this.page.evaluate(() => Number(document.documentElement.dataset.beeps ?? 0));
  }

  // Each message box, read and closed with Enter on its OK button.
  async closeMessages(shown) {
    for (;;) {
      const text = await this.page.evaluate(() => {
        const box = document.getElementById("MessageBox");
        return box.open ? document.getElementById("MessageText").textContent : null;
      });
      if (text === null) {
        return;
      }
      shown.push("message: " + text);
      await this.page.keyboard.press("Enter");
      await this.settle();
    }
  }

  async closeHelp(shown, wait) {
    const selector = "dialog.help[open]";
    if (wait) {
      await this.page.waitForSelector(selector, { timeout: 3000 });
    }
    const open = await this.page.$$eval(selector, (dialogs) => dialogs.map((d) => d.id));
    for (const id of open) {
      shown.push("help: " + id);
      await this.page.keyboard.press("Escape");
      await this.settle();
    }
  }

  async panel(name) {
    return this.page.evaluate((id) => {
      const panel = document.getElementById(id);
      const white = getComputedStyle(panel).backgroundColor === "rgb(255, 255, 255)";
      const lines = [`panel ${id} ${white ? "white" : "grey"}`];
      for (const line of panel.children) {
        const style = getComputedStyle(line);
        const kind = style.color === "rgb(255, 0, 0)" ? "R" : Number(style.fontWeight) >= 700 ? "B" : "P";
        lines.push(kind + "|" + line.textContent);
      }
      lines.push("end");
      return lines.join("\n");
    }, name);
  }

  async focusEnd(field) {
    await this.page.evaluate((id) => {
      const element = document.getElementById(id);
      element.focus();
      element.setSelectionRange(element.value.length, element.value.length);
    }, field);
  }

  // Runs one command; returns the shown items it printed.
  async run(line) {
    const [command, rest] = commandOf(line);
    const page = this.page;
    const shown = [];
    const beepsBefore = page === null ? 0 : await this.beeps();
    if (page !== null) {
      await page.evaluate(() => window.touchedPanels.clear());
    }
    let help = false;
    if (command === "reset") {
      await this.close();
      return [];
    } else if (command === "locale") {
      this.locale = rest;
      return [];
    } else if (command === "start") {
      await this.start();
      return [];
    } else if (command === "option") {
      await page.click(`#Option${rest}`);
    } else if (command === "unit") {
      await page.$eval("#Combo1", (list, index) => {
        list.selectedIndex = index;
        list.dispatchEvent(new Event("change", { bubbles: true }));
      }, Number(rest));
    } else if (command === "set") {
      const [field, text] = commandOf(rest);
      await page.$eval(`#${field}`, (element, value) => {
        element.value = value;
        element.dispatchEvent(new Event("input", { bubbles: true }));
      }, text);
    } else if (command === "type") {
      const [field, text] = commandOf(rest);
      await this.focusEnd(field);
      await page.keyboard.type(text);
    } else if (command === "key") {
      const [field, code] = commandOf(rest);
      await this.focusEnd(field);
      const named = { 8: "Backspace", 127: "Delete" }[code];
      if (named) {
        await page.keyboard.press(named);
      } else {
        await page.keyboard.sendCharacter(String.fromCodePoint(Number(code)));
      }
    } else if (command === "gauge") {
      // The wire field's context menu, its entry "24 AWG – 0.511 mm" for "24AWG".
      const [field, name] = commandOf(rest);
      const [, number, system] = /^(\d+)\s*([A-Za-z]+)$/.exec(name);
      await page.click(`#${field}`, { button: "right" });
      const entry = await page.evaluateHandle((start) =>
        Array.from(document.querySelectorAll("#FieldMenu [role=menuitem]"))
          .find((item) => item.textContent.startsWith(start)), `${Number(number)} ${system.toUpperCase()} `);
      await entry.asElement().click();
    } else if (command === "calculate") {
      await page.click("#Command1");
    } else if (command === "notice") {
      await page.click("#Frame2");
    } else if (command === "about") {
      await page.click("#Command2");
      help = true;
    } else if (command === "panels") {
      for (const name of ["Resulta1", "Resulta2", "Resulta3"]) {
        shown.push(await this.panel(name));
      }
      return shown;
    } else if (command === "details") {
      return this.details(rest);
    } else {
      throw new Error("unknown command " + command);
    }
    await this.settle();
    for (let beep = await this.beeps(); beep > beepsBefore; --beep) {
      shown.push("beep");
    }
    await this.closeMessages(shown);
    await this.closeHelp(shown, help);
    const printed = await page.evaluate(() => [...window.touchedPanels].find((id) =>
      getComputedStyle(document.getElementById(id)).backgroundColor === "rgb(255, 255, 255)" &&
      document.getElementById(id).children.length > 0));
    if (printed) {
      shown.push(await this.panel(printed));
    }
    return shown;
  }

  // The details window of a panel, opened with the panel's Details button (tapped on a
  // touch screen), at the frequency typed, read row by row as wendova-details-shown
  // writes them and closed with Escape. A panel with no answer shows no button, and its
  // menu (the right button) offers no details.
  async details(rest) {
    const [panel, frequency] = commandOf(rest);
    const page = this.page;
    const button = await page.$(`#${panel}Actions:not([hidden]) [data-action=details]`);
    if (button === null && this.touch) {
      // A finger has no right button: no Details button, no details.
      return ["details none"];
    }
    if (button === null) {
      await page.click(`#${panel}`, { button: "right" });
      await this.settle();
      const offered = await page.$eval("#PanelMenu", (menu) =>
        !menu.hidden && !menu.querySelector("[data-action=details]").disabled);
      await page.keyboard.press("Escape");
      return offered ? ["details offered without an answer"] : ["details none"];
    }
    if (this.touch) {
      await button.tap();
    } else {
      await button.click();
    }
    await this.settle();
    if (!(await page.$("#Details[open]"))) {
      return ["details button opened nothing"];
    }
    // The figures are worked out off the page's thread, and shown when they come.
    const shown = () => page.waitForSelector("#Details[open]:not([aria-busy])", { timeout: 20000 });
    await shown();
    if (frequency !== "") {
      // The window takes kilohertz or megahertz: the hertz of the script in kilohertz.
      await page.$eval("#DetailsFrequencyUnit", (list) => {
        list.value = "3";
        list.dispatchEvent(new Event("change", { bubbles: true }));
      });
      await page.$eval("#DetailsFrequency", (field) => { field.select(); });
      await page.keyboard.press("Backspace");
      await page.keyboard.type(inKilohertz(frequency));
      await shown();
    }
    const reason = await page.$eval("#DetailsReason", (p) => p.textContent);
    const rows = reason !== ""
      ? ["details refused: " + reason.replace(/^Frequency refused: (.*?)\. The figures are for .*\.$/, "$1")]
      : await page.$$eval("#DetailsTable tbody tr", (trs) => trs.map((tr) =>
        "shown " + Array.from(tr.cells, (cell) => cell.textContent).join(" | ") +
        (tr.cells[1].classList.contains("outside") ? " | outside" : "")));
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.querySelector("dialog[open]"));
    return rows;
  }

  // The page's word on each thing a state line speaks of.
  async state(keys) {
    return this.page.evaluate((wanted) => {
      const hex = (colour) => "#" + colour.match(/\d+/g).slice(0, 3)
        .map((n) => Number(n).toString(16).padStart(2, "0")).join("").toUpperCase();
      const captionOf = (name) => {
        const control = document.getElementById(name);
        return control instanceof HTMLInputElement ? document.getElementById(name + "Caption") : control;
      };
      const answer = {};
      for (const key of wanted) {
        const [kind, name] = key.split(" ");
        if (kind === "caption") {
          const title = document.getElementById(name + "Title");
          answer[key] = (title ?? captionOf(name)).textContent;
        } else if (kind === "colour") {
          answer[key] = hex(getComputedStyle(captionOf(name)).color);
        } else if (kind === "visible") {
          // The attribute, which a diagram (an <svg>) has as every control has.
          answer[key] = !document.getElementById(name).hasAttribute("hidden");
        } else if (kind === "focus") {
          answer[key] = document.activeElement?.id ?? "";
        } else if (kind === "field") {
          answer[key] = document.getElementById(name).value;
        } else if (kind === "note") {
          const field = document.getElementById(name);
          answer[key] = field.title === field.getAttribute("aria-description") ? field.title : "differ";
        } else if (kind === "units") {
          const list = document.getElementById("Combo1");
          answer[key] = Array.from(list.options, (o) => `[${o.textContent}]`).join(" ") +
            " selected " + list.selectedIndex;
        }
      }
      return answer;
    }, [...keys]);
  }
}

// Plays a script on the page and compares it, command by command, with the replay
// driver's transcript. Returns the differences, and the commands not played.
async function compareScript(browserFor, url, replayProgram, script, viewport = undefined) {
  const expected = splitTranscript(replay(replayProgram, script));
  // A details command shows the desktop's table, which the replay driver prints in SI
  // units: the page is held to the table.
  const tables = splitTranscript(detailsShown(replayProgram, script));
  const session = new PageSession(browserFor, url, viewport);
  const differences = [];
  const notPlayed = [];
  try {
    for (const [index, block] of expected.entries()) {
      if (tables[index]?.command !== block.command) {
        throw new Error(`wendova-details-shown echoes "${tables[index]?.command}" for "${block.command}"`);
      }
      if (commandOf(block.command)[0] === "details") {
        block.lines = tables[index].lines;
      }
      const shown = await session.run(block.command);
      if (shown === null) {
        notPlayed.push(block.command);
        continue;
      }
      const want = shownItems(block.lines);
      if (JSON.stringify(shown) !== JSON.stringify(want)) {
        differences.push(`> ${block.command}\n  page:   ${JSON.stringify(shown)}\n  replay: ${JSON.stringify(want)}`);
      }
      const state = stateOf(block.lines);
      if (state.size > 0 && session.page !== null) {
        const got = await session.state(state.keys());
        for (const [key, value] of state) {
          if (got[key] !== value) {
            differences.push(`> ${block.command}\n  ${key}: page ${JSON.stringify(got[key])}, replay ${JSON.stringify(value)}`);
          }
        }
      }
    }
  } finally {
    await session.close();
  }
  differences.push(...session.errors.map((error) => "page error: " + error));
  return { differences, notPlayed, commands: expected.length };
}

module.exports = { pinLanguage, PageSession, compareScript, replay, splitTranscript, shownItems };
