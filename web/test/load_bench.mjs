// Time to the first drawn frame of the browser build, on a first visit (empty caches, no service
// worker), in headless Chromium: on localhost as it is, and over an emulated 10 Mbit/s, 40 ms link.
// A benchmark, not a test: it prints the figures for docs/performance.md.
//   node load_bench.mjs URL [RUNS]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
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
try {
  for (const link of links) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
      const cdp = await page.createCDPSession();
      await cdp.send("Network.enable");
      await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
      if (link.conditions) await cdp.send("Network.emulateNetworkConditions", link.conditions);
      await page.goto(url, { waitUntil: "load" });
      await page.waitForFunction(() => window.icecreamFirstFrameAt > 0, { timeout: 120000 });
      times.push(await page.evaluate(() => window.icecreamFirstFrameAt));
      await context.close();
    }
    console.log(`first frame, ${link.name}: median ${(median(times) / 1000).toFixed(2)} s of ${runs} (${times.map((t) => (t / 1000).toFixed(2)).join(", ")})`);
  }
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
