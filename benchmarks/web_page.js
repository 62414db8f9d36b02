// SPDX-License-Identifier: MIT
// The web page in headless chromium, from web/serve.js on 127.0.0.1 (brotli or gzip, as
// a static host serves it): the bytes a first and a second visit transfer (counted by the server,
// the service worker's fetches included), the time to the first text and to the window
// ready for typing (unthrottled and under Slow 4G), a Calculate press (the click's
// handler, the report on the panel, and the style and layout it causes), a Details press
// and a frequency typed in the details. Figures, not a test.
//
//   node benchmarks/web_page.js SITE [VISITS] [PRESSES]
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require(path.join(__dirname, "../tests/web/node_modules/puppeteer-core"));
const { serve } = require("../web/serve.js");

const [site, visitsText = "10", pressesText = "500"] = process.argv.slice(2);
const chromium = process.env.WENDOVA_CHROMIUM ?? "/usr/lib/chromium/chromium";

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wendova-bench-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    userDataDir: profile,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  return { browser, profile };
}

// Bytes the server sent (bodies and headers as counted by the socket's writes of each
// response), the service worker's fetches included: reset before each visit.
function countBytes(server) {
  const counter = { bytes: 0, files: new Map() };
  server.on("request", (request, response) => {
    const end = response.end;
    response.end = function (body, ...rest) {
      const size = body?.length ?? 0;
      counter.bytes += size;
      const name = new URL(request.url, "http://host").pathname;
      counter.files.set(name, (counter.files.get(name) ?? 0) + size);
      return end.call(this, body, ...rest);
    };
  });
  return counter;
}

// Slow 4G as Chromium's developer tools emulate it.
const slow4G = { offline: false, latency: 562.5, downloadThroughput: 1.6e6 / 8 * 0.9, uploadThroughput: 750e3 / 8 * 0.9 };

// One first visit, in a browser context of its own (no cache, no service worker, no
// storage) of a browser already running, then a second visit in the same context: the
// bytes each transferred, time to the first text and to ready for typing.
async function twoVisits(browser, url, counter, throttled) {
  const context = await browser.createBrowserContext();
  try {
    const visit = async () => {
      counter.bytes = 0;
      counter.files = new Map();
      const page = await context.newPage();
      if (throttled) {
        const client = await page.createCDPSession();
        await client.send("Network.enable");
        await client.send("Network.emulateNetworkConditions", slow4G);
      }
      await page.goto(url);
      await page.waitForSelector("html[data-ready]", { timeout: 60000 });
      const times = await page.evaluate(() => ({
        ready: Number(document.documentElement.dataset.ready),
        text: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
      }));
      await page.evaluate(() => document.fonts.ready);
      // The service worker keeps the site once installed and active.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await new Promise((done) => setTimeout(done, 300));
      await page.close();
      return { ...times, bytes: counter.bytes, files: new Map(counter.files) };
    };
    const first = await visit();
    const second = await visit();
    return { first, second };
  } finally {
    await context.close();
  }
}

// The details of an answer, worked out by the page's details worker: a Details press to
// the table and plot shown, and a frequency typed to the figures moved to it; with each,
// the time the page's thread was held by the press or the key (its handler, style and
// layout) and the longest gap between two frames meanwhile. The first press starts the
// worker's module; it is timed apart. Coils: the typical answer, and a winding of several
// layers (1 mH on a core of 20 mm, 20 mm long, wire 0.2 mm).
async function detailsTimes(url, count) {
  const { browser, profile } = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return await page.evaluate(async (n) => {
      const byId = (id) => document.getElementById(id);
      const details = byId("Details");
      const shown = () => new Promise((done) => {
        if (!details.hasAttribute("aria-busy")) {
          done();
          return;
        }
        const watch = new MutationObserver(() => {
          if (!details.hasAttribute("aria-busy")) {
            watch.disconnect();
            done();
          }
        });
        watch.observe(details, { attributes: true, attributeFilter: ["aria-busy"] });
      });
      // The gaps between frames while `action` runs and its figures come.
      const timed = async (action) => {
        let last = performance.now();
        let gap = 0;
        let running = true;
        const frame = (now) => {
          gap = Math.max(gap, now - last);
          last = now;
          if (running) {
            requestAnimationFrame(frame);
          }
        };
        requestAnimationFrame(frame);
        await new Promise((done) => requestAnimationFrame(done));
        const start = performance.now();
        action();
        void details.offsetHeight;
        const held = performance.now() - start;
        await shown();
        void details.offsetHeight;
        const total = performance.now() - start;
        await new Promise((done) => requestAnimationFrame(done));
        running = false;
        return { total, held, gap };
      };
      const answer = async (option, values) => {
        if (option) {
          byId(option).click();
        }
        for (const [id, text] of Object.entries(values)) {
          byId(id).value = text;
        }
        byId("Command1").click();
        await new Promise((done) => setTimeout(done, 0));
        return document.querySelector(".actions:not([hidden]) [data-action=details]");
      };
      const coils = [["typical", null, { IndNAlt: "10", Dnucleo: "10", Dfio: "0.5" }],
        ["several layers", "Option4", { IndNAlt: "1000", Dnucleo: "20", Dfio: "0.2", EspComp: "20" }]];
      const results = {};
      for (const [name, option, values] of coils) {
        const button = await answer(option, values);
        const open = [];
        const typed = [];
        for (let i = 0; i < n; ++i) {
          open.push(await timed(() => button.click()));
          const field = byId("DetailsFrequency");
          for (const text of ["2", "0.5", "3.25"]) {
            typed.push(await timed(() => {
              field.value = text;
              field.dispatchEvent(new Event("input", { bubbles: true }));
            }));
          }
          details.close();
        }
        results[name] = { open, typed };
      }
      return results;
    }, count);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

async function presses(url, count) {
  const { browser, profile } = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return await page.evaluate((n) => {
      const field = (id, text) => { document.getElementById(id).value = text; };
      field("IndNAlt", "10");
      field("Dnucleo", "10");
      field("Dfio", "0.5");
      const button = document.getElementById("Command1");
      const form = document.getElementById("Form1");
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        button.click();
        void form.offsetHeight; // the style and layout of the new report
        times.push(performance.now() - start);
      }
      return times;
    }, count);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

async function main() {
  const server = await new Promise((ready) => serve(path.resolve(site) + path.sep, 0, ready));
  const counter = countBytes(server);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const runs = { unthrottled: [], "Slow 4G": [] };
    const { browser, profile } = await launch();
    try {
      // A visit that is not counted: the server compresses each file when first asked.
      await twoVisits(browser, url, counter, false);
      for (let i = 0; i < Number(visitsText); ++i) {
        runs.unthrottled.push(await twoVisits(browser, url, counter, false));
      }
      for (let i = 0; i < Math.min(3, Number(visitsText)); ++i) {
        runs["Slow 4G"].push(await twoVisits(browser, url, counter, true));
      }
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    }
    const first = runs.unthrottled[0].first;
    console.log("first visit, bytes of bodies sent by file (brotli, the service worker's fetches included):");
    for (const [name, size] of [...first.files].sort((a, b) => b[1] - a[1])) {
      console.log(`  ${String(size).padStart(8)}  ${name}`);
    }
    console.log(`first visit: ${first.bytes} bytes transferred in all (target 340000); ` +
      `second visit: ${runs.unthrottled[0].second.bytes} bytes`);
    for (const [name, list] of Object.entries(runs)) {
      const text = list.map((run) => run.first.text);
      const ready = list.map((run) => run.first.ready);
      const again = list.map((run) => run.second.ready);
      console.log(`${name}: first text median ${median(text).toFixed(0)} ms, ready for typing median ` +
        `${median(ready).toFixed(0)} ms (max ${Math.max(...ready).toFixed(0)} ms); second visit ready ` +
        `median ${median(again).toFixed(0)} ms (${list.length} pairs of visits, each in a fresh context)`);
    }
    const times = await presses(url, Number(pressesText));
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`Calculate press: median ${median(times).toFixed(3)} ms, ` +
      `95th percentile ${sorted[Math.floor(sorted.length * 0.95)].toFixed(3)} ms, max ${sorted.at(-1).toFixed(3)} ms ` +
      `(${times.length} presses; the browser's clock is coarsened to 0.1 ms or so)`);
    const details = await detailsTimes(url, 20);
    const summary = (runs, key) => {
      const values = runs.map((run) => run[key]);
      return `median ${median(values).toFixed(1)} ms, max ${Math.max(...values).toFixed(1)} ms`;
    };
    for (const [coil, { open, typed }] of Object.entries(details)) {
      const [first, ...rest] = open;
      console.log(`Details press, ${coil} coil: to the table and plot shown ${summary(rest, "total")}; ` +
        `the page's thread held ${summary(rest, "held")}; longest gap between frames ${summary(rest, "gap")} ` +
        `(${rest.length} presses; the first, the worker's start included: ${first.total.toFixed(1)} ms, ` +
        `held ${first.held.toFixed(1)} ms)`);
      console.log(`Details frequency typed, ${coil} coil: to the figures moved ${summary(typed, "total")}; ` +
        `the page's thread held ${summary(typed, "held")}; longest gap between frames ${summary(typed, "gap")} ` +
        `(${typed.length} keys)`);
    }
    console.log(`machine: ${os.cpus().length} cores, load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}`);
  } finally {
    server.close();
  }
}

main();
