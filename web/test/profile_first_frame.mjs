// Where the time to the first drawn frame goes: Chromium's sampling CPU profiler over one first
// visit, summed by function, inclusive (the function and everything it called) and self. Names
// are readable only in a build linked with --profiling-funcs (./scripts/web.sh profile).
//   node profile_first_frame.mjs URL [ROWS]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, rowsText] = process.argv.slice(2);
const rows = Number(rowsText || 40);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "icecream-profile-"));
const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile, args });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
  await cdp.send("Profiler.start");
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => window.icecreamFirstFrameAt > 0, { timeout: 120000 });
  const firstFrame = await page.evaluate(() => window.icecreamFirstFrameAt);
  const { profile: cpu } = await cdp.send("Profiler.stop");

  const byId = new Map(cpu.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of cpu.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const nameOf = (n) => n.callFrame.functionName || `(${path.basename(n.callFrame.url || "anonymous")})`;
  const inclusive = new Map();
  const self = new Map();
  let total = 0;
  for (let i = 0; i < cpu.samples.length; ++i) {
    const ms = (cpu.timeDeltas[i + 1] ?? 0) / 1000;
    let node = byId.get(cpu.samples[i]);
    if (nameOf(node) === "(idle)" || nameOf(node) === "(program)") continue;
    total += ms;
    self.set(nameOf(node), (self.get(nameOf(node)) || 0) + ms);
    const seen = new Set();
    for (; node; node = byId.get(parent.get(node.id))) {
      const name = nameOf(node);
      if (seen.has(name)) continue;
      seen.add(name);
      inclusive.set(name, (inclusive.get(name) || 0) + ms);
    }
  }
  const table = (title, map) => {
    console.log(`\n${title}`);
    for (const [name, ms] of [...map].sort((a, b) => b[1] - a[1]).slice(0, rows))
      console.log(`${ms.toFixed(0).padStart(7)} ms  ${name}`);
  };
  console.log(`first frame at ${(firstFrame / 1000).toFixed(2)} s; ${total.toFixed(0)} ms of samples on the page's thread`);
  table("inclusive", inclusive);
  table("self", self);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
