// Time to the first drawn frame of the browser build, on a first visit (empty caches, no service
// worker), in headless Chromium: on localhost as it is, and over an emulated 10 Mbit/s, 40 ms link.
// Given more than one address (two builds of the game, say), the runs alternate between them, so
// that a machine busy with other work slows every build alike.
// A benchmark, not a test: it prints the figures for docs/performance.md.
//   node load_bench.mjs RUNS URL [URL...]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [runsText, ...urls] = process.argv.slice(2);
const runs = Number(runsText);
if (!(runs > 0) || urls.length === 0) {
  console.error("usage: node load_bench.mjs RUNS URL [URL...]");
  process.exit(2);
}
const links = [
  { name: "localhost", conditions: null },
  { name: "10 Mbit/s, 40 ms", conditions: { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 } },
];
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "icecream-bench-"));
const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile, args });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const seconds = (ms) => (ms / 1000).toFixed(2);

// One first visit: when the downloads ended, when the game's main() began, when its first frame
// was drawn (ms after navigation; the page marks the last two).
async function visit(url, link) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    if (link.conditions) await cdp.send("Network.emulateNetworkConditions", link.conditions);
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => window.icecreamFirstFrameAt > 0, { timeout: 120000 });
    return await page.evaluate(() => {
      const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
      const loaded = Math.max(...performance.getEntriesByType("resource").map((r) => r.responseEnd));
      return { downloaded: loaded, main: mark("icecream-main"), frame: window.icecreamFirstFrameAt };
    });
  } finally {
    await context.close();
  }
}

try {
  for (const link of links) {
    const results = urls.map(() => []);
    for (let i = 0; i < runs; ++i)
      for (let u = 0; u < urls.length; ++u) results[u].push(await visit(urls[u], link));
    for (let u = 0; u < urls.length; ++u) {
      const r = results[u];
      const frames = r.map((x) => x.frame);
      const from = urls.length > 1 ? ` [${urls[u]}]` : "";
      console.log(`first frame, ${link.name}${from}: median ${seconds(median(frames))} s of ${runs} (${frames.map(seconds).join(", ")});` +
        ` downloads done ${seconds(median(r.map((x) => x.downloaded)))} s, main() ${seconds(median(r.map((x) => x.main)))} s`);
    }
  }
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
