// SPDX-License-Identifier: MIT
// The web page in headless chromium, from web/serve.js on 127.0.0.1 (gzip, as a static
// host serves it): the bytes a first visit transfers (compressed, in a fresh context),
// the time from navigation to the window ready for typing, and a Calculate press (the
// click's handler, the report on the panel, and the style and layout it causes). Figures,
// not a test.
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

// One first visit, in a browser context of its own (no cache, no service worker, no
// storage) of a browser already running: bytes by file and the time to ready.
async function firstVisit(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const client = await page.createCDPSession();
    await client.send("Network.enable");
    const urls = new Map();
    const bytes = new Map();
    client.on("Network.requestWillBeSent", (event) => urls.set(event.requestId, event.request.url));
    client.on("Network.loadingFinished", (event) => {
      const name = new URL(urls.get(event.requestId)).pathname;
      bytes.set(name, (bytes.get(name) ?? 0) + event.encodedDataLength);
    });
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    const ready = await page.evaluate(() => Number(document.documentElement.dataset.ready));
    // What the page loads to show the window; the service worker's copies for offline
    // use go through the worker, apart from the page.
    await page.evaluate(() => document.fonts.ready);
    await page.evaluate(() => navigator.serviceWorker.ready);
    return { ready, bytes };
  } finally {
    await context.close();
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
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const visits = [];
    const { browser, profile } = await launch();
    try {
      for (let i = 0; i < Number(visitsText); ++i) {
        visits.push(await firstVisit(browser, url));
      }
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    }
    const sum = (map) => [...map.values()].reduce((a, b) => a + b, 0);
    const first = visits[0];
    console.log("first visit, bytes transferred by file (gzip):");
    for (const [name, size] of [...first.bytes].sort((a, b) => b[1] - a[1])) {
      console.log(`  ${String(size).padStart(8)}  ${name}`);
    }
    console.log(`first visit: ${sum(first.bytes)} bytes transferred, ` +
      `${sum(first.bytes) - [...first.bytes].filter(([n]) => n.startsWith("/fonts/")).reduce((a, [, b]) => a + b, 0)} without the fonts`);
    const ready = visits.map((visit) => visit.ready);
    console.log(`navigation to ready for typing: median ${median(ready).toFixed(1)} ms, ` +
      `min ${Math.min(...ready).toFixed(1)} ms, max ${Math.max(...ready).toFixed(1)} ms ` +
      `(${ready.length} first visits, each in a fresh browser context)`);
    const times = await presses(url, Number(pressesText));
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`Calculate press: median ${median(times).toFixed(3)} ms, ` +
      `95th percentile ${sorted[Math.floor(sorted.length * 0.95)].toFixed(3)} ms, max ${sorted.at(-1).toFixed(3)} ms ` +
      `(${times.length} presses; the browser's clock is coarsened to 0.1 ms or so)`);
    console.log(`machine: ${os.cpus().length} cores, load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}`);
  } finally {
    server.close();
  }
}

main();
