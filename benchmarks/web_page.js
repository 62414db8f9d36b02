// SPDX-License-Identifier: MIT
// The web page in headless chromium, from web/serve.js on 127.0.0.1 (gzip, as a static
// host serves it): the bytes a first and a second visit transfer (counted by the server,
// the service worker's fetches included), the time to the first text and to the window
// ready for typing (unthrottled and under Slow 4G), a Calculate press (the click's
// handler, the report on the panel, and the style and layout it causes) and a Details
// press. Figures, not a test.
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

// The details of the typical answer: the Details button's press to the table and the
// plot shown.
async function detailsTimes(url, count) {
  const { browser, profile } = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return await page.evaluate(async (n) => {
      const field = (id, text) => { document.getElementById(id).value = text; };
      field("IndNAlt", "10");
      field("Dnucleo", "10");
      field("Dfio", "0.5");
      document.getElementById("Command1").click();
      await new Promise((done) => setTimeout(done, 0));
      const button = document.querySelector(".actions:not([hidden]) [data-action=details]");
      const details = document.getElementById("Details");
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        button.click();
        void details.offsetHeight;
        times.push(performance.now() - start);
        details.close();
      }
      return times;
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
    console.log("first visit, bytes of bodies sent by file (gzip, the service worker's fetches included):");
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
    console.log(`Details press (typical coil, table and plot): median ${median(details).toFixed(1)} ms, ` +
      `max ${Math.max(...details).toFixed(1)} ms (${details.length} presses)`);
    console.log(`machine: ${os.cpus().length} cores, load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}`);
  } finally {
    server.close();
  }
}

main();
