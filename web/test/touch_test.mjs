// The browser build played by touch in headless Chromium (Debian's chromium, driven by
// puppeteer-core): a landscape phone at 2x with real touch events. Each step writes a screenshot.
//   node touch_test.mjs URL SHOTS_DIR
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, shots] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const results = [];
let page;

async function check(name, body) {
  try {
    await body();
    results.push([name, true]);
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${error.message}`);
    if (page) await page.screenshot({ path: path.join(shots, `failed-${results.length}.png`) }).catch(() => {});
    // Where the game stood, so a failure on a build machine can be read without its screenshots.
    const s = page ? await state().catch(() => null) : null;
    if (s) console.log(`     at that moment: ${JSON.stringify({ scene: s.scene, level: s.level, stations: s.stations,
      orders: s.orders && { taken: s.orders.OrderList.length, made: s.orders.OrderDeliverList.length, atStations: s.orders.orderAtStations } })}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const shot = (name) => page.screenshot({ path: path.join(shots, `${name}.png`) });
const state = (withObjects = false) =>
  page.evaluate((w) => JSON.parse(Module.ccall("icecream_state", "string", ["number"], [w ? 1 : 0]) || "null"), withObjects);
const locate = (name) =>
  page.evaluate((n) => {
    const at = Module.ccall("icecream_locate", "string", ["string"], [n]);
    return at ? at.split(",").map(Number) : null;
  }, name);

async function until(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A finger on the named object, once it is on screen.
async function tapObject(name, seconds = 20) {
  const at = await until(`${name} on screen`, () => locate(name), seconds);
  await page.touchscreen.tap(at[0], at[1]);
  return at;
}

// Inside the canvas with a margin, so a finger there lands on the object and not on the page.
function onScreen(at) {
  const margin = 24;
  return at[0] > margin && at[0] < phone.width - margin && at[1] > margin && at[1] < phone.height - margin;
}

// A finger dragged across the parlour so the point `at` comes nearer the middle of the view.
async function dragTowards(at) {
  const middle = [phone.width / 2, phone.height / 2];
  const step = Math.sign(middle[0] - at[0]) * Math.min(Math.abs(middle[0] - at[0]), phone.width / 3) / 8;
  await page.touchscreen.touchStart(middle[0], middle[1]);
  for (let i = 1; i <= 8; ++i) {
    await page.touchscreen.touchMove(middle[0] + step * i, middle[1]);
    await new Promise((r) => setTimeout(r, 50));
  }
  // Held still a moment: the view eases after the finger, it does not jump to it.
  await new Promise((r) => setTimeout(r, 300));
  await page.touchscreen.touchEnd();
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The station control a player presses next for the order being made, as the game's state names
// it: Next once a step is done, else the kind the order asks for, else the machine's own button.
const creamNames = ["", "vanilla", "strawberry", "chocolate", "mint", "blueberry", "mango"];
const chunkNames = ["", "choc_chip", "nut", "cookie", "caramel", "marshmallow", "gummy"];
const machineButtons = ["OnButton", "OffButton", "FillButton", "CompletionButton"];
function stationControl(s) {
  const g = s.game;
  const wanted = [`Cream${creamNames[g.C_layer]}`, `Jar${chunkNames[g.Chunk]}`, `cone${g.cone}`, `Topping${g.Toping}`];
  const named = (names) => s.pressable.find((p) => names.includes(p[0]));
  return named(["NextCreamSelectionScene"]) || named(wanted) || named(machineButtons);
}

async function firstFrame() {
  await page.waitForFunction(() => window.icecreamFirstFrameAt > 0, { timeout: 60000 });
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "icecream-chromium-"));
const args = [
  "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run", "--autoplay-policy=user-gesture-required",
];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile, args,
});
const problems = [];
try {
  page = await browser.newPage();
  page.on("console", (m) => {
    const text = m.text();
    // The game's own warnings count too: a missing asset or language entry is a fault of the build.
    // Chromium's notes on how it treated an event ("[Intervention] Ignored attempt to cancel a
    // touchstart event with cancelable=false" while a finger moves fast) are about the browser.
    if (/\[Intervention\]|Ignored attempt to cancel/.test(text)) return;
    if (/audio: |cannot |error|\[warning\]/i.test(text)) problems.push(text);
  });
  page.on("pageerror", (e) => problems.push(String(e)));
  await page.emulate({ viewport: phone, userAgent: (await browser.userAgent()).replace("Headless", "") + " Mobile" });

  await check("the page loads and draws the main menu", async () => {
    await page.goto(url, { waitUntil: "load" });
    await firstFrame();
    const s = await until("the main menu", async () => { const v = await state(); return v && v.scene === 0 && v; });
    expect(s.ads.consentAnswer === 0, "a first visit has no consent answer yet");
    await shot("01-menu-privacy-panel");
  });

  await check("the canvas is drawn at the device's pixel ratio", async () => {
    const size = await page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight]; });
    expect(size[0] === size[2] * 2 && size[1] === size[3] * 2, `canvas ${size[0]}x${size[1]} for ${size[2]}x${size[3]} CSS pixels`);
  });

  await check("the privacy panel answers to a tap", async () => {
    await tapObject("AcceptButton");
    await until("the consent answer", async () => (await state()).ads.consentAnswer === 1);
    await shot("02-menu-after-consent");
  });

  await check("level 1 is entered from the selection by touch", async () => {
    await tapObject("Play");
    await until("the level selection", async () => (await state()).scene === 1);
    await shot("03-level-selection");
    await tapObject("Button1");
    await until("the level", async () => {
      const s = await state();
      if (s.scene === 2) return true;
      // The interstitial after the loading bar closes on a tap once its hint is up.
      if (await locate("AdsHint")) { const at = await locate("AdsBackdrop"); if (at) await page.touchscreen.tap(at[0], at[1]); }
      return false;
    }, 40);
    await shot("04-level-1");
  });

  await check("a notch's safe area keeps the top bar inside it", async () => {
    // Headless Chromium has no notch: the page's own call passed zeros; this one passes what a
    // phone with its notch on the left would, then zeros again.
    const inset = (l, t, r, b) => page.evaluate((v) => Module.ccall("icecream_set_safe_area", null,
      ["number", "number", "number", "number"], v), [l, t, r, b]);
    const before = await until("the clock on screen", () => locate("ClockPill"));
    await inset(44, 0, 0, 21);
    await until("the clock 44 pixels further in", async () => {
      const at = await locate("ClockPill");
      return at && Math.abs(at[0] - before[0] - 44) < 1.5;
    });
    await shot("04-level-1-notch");
    await inset(0, 0, 0, 0);
    await until("the clock back at its edge", async () => {
      const at = await locate("ClockPill");
      return at && Math.abs(at[0] - before[0]) < 1.5;
    });
  });

  await check("an order is taken by touching a customer", async () => {
    // Customers sit anywhere along the parlour, often outside the view: a finger drags the
    // parlour towards one before tapping it, as a player would.
    await until("the order taken", async () => {
      const s = await state(true);
      if (s.orders.OrderList.length > 0) return s.stations.creamActive;
      if (await locate("AdsHint")) { const at = await locate("AdsBackdrop"); if (at) await page.touchscreen.tap(at[0], at[1]); }
      // A customer that takes a tap now (seated, in view, nothing over it), else one to drag towards.
      const ready = s.tappable.find((t) => /^Customer\d/.test(t[0]) && onScreen([t[1], t[2]]));
      const customers = s.active.filter((n) => /^Customer\d/.test(n));
      const places = [];
      if (!ready) for (const name of customers) { const at = await locate(name); if (at) places.push(at); }
      if (ready) {
        await page.touchscreen.tap(ready[1], ready[2]);
        await new Promise((r) => setTimeout(r, 400));
      } else if (places.length > 0) {
        await dragTowards(places[0]);
      }
      return false;
    }, 120);
    await shot("05-cream-station");
  });

  let paid = null;
  await check("an ice cream is made at both stations and handed over by touch; the coins grow", async () => {
    const before = await state(true);
    const balance = before.settings.CoinsTotalAmount || 0;
    await until("the finished ice cream handed over", async () => {
      const s = await state(true);
      if (!s.stations.creamActive && !s.stations.fillingActive) return true;
      const target = stationControl(s);
      if (target) {
        await page.touchscreen.tap(target[1], target[2]);
        await sleep(500);
      }
      return false;
    }, 180);
    await shot("06-ice-cream-on-the-counter");
    await until("the coins paid for it", async () => {
      const s = await state(true);
      if ((s.settings.CoinsTotalAmount || 0) > balance && s.coinsShown !== before.coinsShown) return (paid = s);
      const waiting = s.orders.OrderDeliverList.map((o) => o.name);
      const iceCream = s.tappable.find((t) => waiting.includes(t[0]));
      if (iceCream) {
        await page.touchscreen.tap(iceCream[1], iceCream[2]);
        await sleep(500);
      } else if (waiting.length > 0) {
        const at = await locate(waiting[0]);
        if (at && !onScreen(at)) await dragTowards(at);
      }
      return false;
    }, 60);
    // Made as ordered: three coins for each of its four parts, booked and shown.
    const gained = paid.settings.CoinsTotalAmount - balance;
    expect(gained === 12, `the ice cream made as ordered paid ${gained} coins`);
    expect(paid.coinsShown === String(paid.settings.CoinsTotalAmount), `the label shows ${paid.coinsShown}`);
    await shot("07-paid");
  });

  await check("a reload keeps the consent answer, the unlocked level and the coins", async () => {
    await page.reload({ waitUntil: "load" });
    await firstFrame();
    const s = await until("the main menu", async () => { const v = await state(); return v && v.scene === 0 && v; });
    expect(s.ads.consentAnswer === 1, "the consent answer came back");
    expect(s.settings.Button1 === 1, "level 1 is still unlocked");
    if (paid) expect(s.settings.CoinsTotalAmount === paid.settings.CoinsTotalAmount, "the coins earned are still there");
    await shot("08-after-reload");
  });

  await check("the game starts offline from the service worker", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until("the service worker in control", () => page.evaluate(() => !!navigator.serviceWorker.controller));
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: "load" });
    await firstFrame();
    await shot("09-offline");
    await page.setOfflineMode(false);
  });

  await check("a portrait phone shows the turn-your-phone hint", async () => {
    await page.setViewport({ ...phone, width: 390, height: 844, isLandscape: false });
    await new Promise((r) => setTimeout(r, 300));
    const shown = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");
    expect(shown, "the hint is shown");
    await shot("10-portrait");
    await page.setViewport({ ...phone, width: 932, height: 430, deviceScaleFactor: 3 });
    await new Promise((r) => setTimeout(r, 500));
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display === "none");
    expect(hidden, "the hint goes in landscape");
    await shot("11-landscape-3x");
  });

  await check("a second tab waits instead of opening the same saves", async () => {
    const second = await browser.newPage();
    await second.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await second.goto(url, { waitUntil: "load" });
    await new Promise((r) => setTimeout(r, 1500));
    const text = await second.evaluate(() => document.getElementById("problem").classList.contains("hidden") ? "" : document.body.innerText);
    expect(/another tab/.test(text), "the second tab says the stall is open elsewhere");
    await second.screenshot({ path: path.join(shots, "12-second-tab.png") });
    await second.close();
  });

  await check("nothing went wrong on the console", async () => {
    expect(problems.length === 0, problems.slice(0, 5).join(" | "));
  });
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
const failed = results.filter((r) => !r[1]).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
