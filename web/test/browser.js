// The web build in a phone's browser: headless Chromium at a phone viewport opens the site
// from a local server, taps START, plays into stage 1, reloads the page and checks that the
// progress is still there, in English and in Japanese (the browser's language). It keeps
// screenshots, and reports the first frame against the native cold start and the frame
// times in stage 1.
//   node web/test/browser.js --site OUT/site --out DIR [--native build/release/mewdrift]
"use strict";
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { phone, serve, pageTimings, nativeColdStart, median, ms } = require("./common");

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!args.site || !args.out) {
  console.error("usage: node web/test/browser.js --site SITE --out DIR [--native BIN] [--chromium BIN]");
  process.exit(2);
}
fs.mkdirSync(args.out, { recursive: true });
const chromium = args.chromium || "/usr/bin/chromium";
const scenes = { FirstScene: 0, StageSelectScene: 1, OPScene: 2, Stage1: 3, SeniScene: 33, EndScene: 34 };

let failures = 0;
let checks = 0;
function check(ok, what) {
  checks++;
  if (!ok) failures++;
  console.log(`browser: ${ok ? "ok" : "FAIL"} ${what}`);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function openPage(browser, url, languages) {
  const context = await browser.createBrowserContext();  // its own IndexedDB and caches
  const page = await context.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
               "Chrome/156.0.0.0 Mobile Safari/537.36",
  });
  await page.evaluateOnNewDocument((langs) => {
    Object.defineProperty(navigator, "languages", { get: () => langs });
    Object.defineProperty(navigator, "language", { get: () => langs[0] });
  }, languages);
  page.problems = [];
  page.on("pageerror", (e) => page.problems.push(String(e)));
  page.on("console", (m) => {
    const text = m.text();
    if (m.type() === "error" || /error|Aborted|cannot/i.test(text)) page.problems.push(text);
  });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction("window.mewdriftFirstFrame", { timeout: 60000 });
  return { context, page };
}

async function waitScene(page, index, seconds) {
  try {
    await page.waitForFunction((i) => window.mewdriftScene === i, { timeout: seconds * 1000 }, index);
    return true;
  } catch (e) {
    return false;
  }
}

// Taps a point of the design canvas (1080 units wide, origin at its centre, y up).
async function tapDesign(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById("canvas").getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const unit = r.width / 1080;
  await page.touchscreen.tap(r.left + r.width / 2 + x * unit, r.top + r.height / 2 - y * unit);
}

// Presses at one design point, moves to another over 0.3 s and lets go there.
async function dragDesign(page, from, to) {
  const r = await page.evaluate(() => {
    const b = document.getElementById("canvas").getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const unit = r.width / 1080;
  const at = (p) => [r.left + r.width / 2 + p[0] * unit, r.top + r.height / 2 - p[1] * unit];
  const [x0, y0] = at(from), [x1, y1] = at(to);
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= 12; i++) {
    await sleep(25);
    await page.touchscreen.touchMove(x0 + (x1 - x0) * i / 12, y0 + (y1 - y0) * i / 12);
  }
  await sleep(50);
  await page.touchscreen.touchEnd();
}

// Stage 1 played by touch: the foxtail picked up, OK, dragged from the item box onto the
// kitten's pipe.
async function clearStage1(page) {
  await tapDesign(page, -400, -150);
  await sleep(700);
  await tapDesign(page, 0, -70);
  await sleep(700);
  await dragDesign(page, [-410, -677], [90, -260]);
}

async function savedStore(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("/save");
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      try {
        const get = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get("/save/mewdrift/prefs");
        get.onsuccess = () => resolve(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : null);
        get.onerror = () => resolve(null);
      } catch (e) {
        resolve(null);
      }
    };
  }));
}

function stats(values) {
  const v = [...values].sort((a, b) => a - b);
  const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))];
  return { n: v.length, mean: v.reduce((a, b) => a + b, 0) / (v.length || 1), p50: at(0.5), p95: at(0.95), max: v[v.length - 1] };
}

// The frames from `from` (page time) to now.
async function frameTimes(page, from) {
  const log = await page.evaluate((t) => (window.mewdriftFrames || []).filter((f) => f[0] >= t), from);
  const intervals = [];
  for (let i = 1; i < log.length; i++) intervals.push(log[i][0] - log[i - 1][0]);
  return { intervals: stats(intervals), steps: stats(log.map((f) => f[1])), late: intervals.filter((d) => d > 20).length,
           drawn: log.filter((f) => f[2]).length };
}

async function playIn(browser, url, lang) {
  let from;
  const languages = lang === "ja" ? ["ja-JP", "ja"] : ["en-US", "en"];
  const { context, page } = await openPage(browser, url, languages);
  const shot = (name) => page.screenshot({ path: path.join(args.out, `${name}-${lang}.png`) });
  check(await waitScene(page, scenes.FirstScene, 10), `${lang}: the title is shown`);
  await sleep(2500);  // its art rasterized
  await shot("title");

  // Headless Chromium lets any page play sound; a phone's browser holds it until the first
  // touch. The test holds it so, and the first touch must let it go.
  const audio = "window.Module.SDL2 && Module.SDL2.audioContext";
  const held = await page.evaluate(`(${audio}) ? Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state) : "no sound device"`);
  await tapDesign(page, 0, 170);  // START
  check(await waitScene(page, scenes.OPScene, 5), `${lang}: START leads a new player to the opening`);
  await sleep(200);
  const played = await page.evaluate(`(${audio}) ? Module.SDL2.audioContext.state : "no sound device"`);
  check(held === "suspended" && played === "running", `${lang}: the sound starts on the first touch (before it: ${held}, after: ${played})`);
  await sleep(1500);
  await shot("opening");
  // A new player watches the opening to its end: its button shows within 25 s.
  let board = false;
  for (let i = 0; i < 40 && !board; i++) {
    await tapDesign(page, 0, -700);
    board = await waitScene(page, scenes.SeniScene, 1);
  }
  check(board, `${lang}: the opening's button leads to the stage board`);
  check(await waitScene(page, scenes.Stage1, 15), `${lang}: stage 1 starts`);
  await sleep(2000);
  await shot("stage1-how-to-play");
  await tapDesign(page, 380, 540);  // closes "How to play"
  await sleep(1000);
  await shot("stage1");
  const now = () => page.evaluate(() => performance.now());
  from = await now();
  await sleep(3000);
  const idle = await frameTimes(page, from);
  // The stage played by touch; the frames measured until the result scene.
  from = await now();
  await clearStage1(page);
  check(await waitScene(page, scenes.EndScene, 15), `${lang}: stage 1 cleared by touch: the result scene shows`);
  const play = await frameTimes(page, from);
  await sleep(1500);
  await shot("result");
  await page.waitForFunction("(window.mewdriftSaves || 0) > 1", { timeout: 5000 }).catch(() => {});
  const store = await savedStore(page);
  check(store !== null && /\nSTAGE 2\n/.test(store),
        `${lang}: the progress is in IndexedDB (${store ? store.split("\n").filter((l) => /^STAGE/.test(l)).join(", ") : "no store"})`);

  await page.reload({ waitUntil: "load" });
  await page.waitForFunction("window.mewdriftFirstFrame", { timeout: 60000 });
  check(await waitScene(page, scenes.FirstScene, 10), `${lang}: the title after a reload`);
  await sleep(1500);
  await tapDesign(page, 0, 170);
  check(await waitScene(page, scenes.StageSelectScene, 5), `${lang}: after a reload START goes to the stage select: the progress survived`);
  await sleep(2000);
  await shot("select-after-reload");

  // Once more through WebGL at the screen's own pixels, as on a phone's GPU (here WebGL
  // draws on the CPU, which the page would otherwise leave for the software renderer):
  // the saved progress leads through the stage select into stage 1.
  await page.goto(url + "?renderer=webgl", { waitUntil: "load" });
  await page.waitForFunction("window.mewdriftFirstFrame", { timeout: 60000 });
  const pixels = await page.evaluate(() => document.getElementById("canvas").width);
  check(pixels === phone.width * phone.deviceScaleFactor, `${lang}: WebGL draws the screen's own pixels (${pixels} wide)`);
  check(await waitScene(page, scenes.FirstScene, 10), `${lang}: WebGL: the title is shown`);
  await sleep(1500);
  await shot("title-webgl");
  await tapDesign(page, 0, 170);
  check(await waitScene(page, scenes.StageSelectScene, 5), `${lang}: WebGL: START goes to the stage select`);
  await sleep(1000);
  await tapDesign(page, -380, 290);  // stage 1: once to see it, once to play it
  await sleep(800);
  await tapDesign(page, -380, 290);
  check(await waitScene(page, scenes.Stage1, 10), `${lang}: WebGL: stage 1 from the stage select`);
  await sleep(2500);
  await tapDesign(page, 380, 540);
  await sleep(1000);
  await shot("stage1-webgl");
  from = await now();
  await clearStage1(page);
  check(await waitScene(page, scenes.EndScene, 15), `${lang}: WebGL: stage 1 cleared again`);
  const webgl = await frameTimes(page, from);
  check(page.problems.length === 0, `${lang}: no errors in the page${page.problems.length ? ": " + page.problems.slice(0, 5).join(" | ") : ""}`);
  await context.close();
  return { idle, play, webgl };
}

// The title and stage 1 once more at one pixel per CSS pixel (web-NAME-LANG.png), small
// enough for docs/shots: each screenshot shown in a page of the phone's size at 1x.
async function smallCopies(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: 1 });
  for (const name of ["title", "stage1"]) {
    for (const lang of ["en", "ja"]) {
      const file = path.join(args.out, `${name}-${lang}.png`);
      if (!fs.existsSync(file)) continue;
      const data = fs.readFileSync(file).toString("base64");
      await page.setContent(`<body style="margin:0"><img style="display:block;width:${phone.width}px;height:${phone.height}px" ` +
                            `src="data:image/png;base64,${data}"></body>`, { waitUntil: "load" });
      await page.screenshot({ path: path.join(args.out, `web-${name}-${lang}.png`) });
    }
  }
  await page.close();
}

// From the navigation to the first frame drawn, and to the first that shows all of the
// title's art, with where the time went (pageTimings).
async function firstFrame(browser, url) {
  const { context, page } = await openPage(browser, url, ["en-US", "en"]);
  await page.waitForFunction("window.mewdriftCompleteFrame", { timeout: 30000 }).catch(() => {});
  const at = await page.evaluate(pageTimings);
  await context.close();
  return { first: at["first frame"], complete: at["complete title"], at };
}

(async () => {
  const server = await serve(args.site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // A phone's rule for sound: none before the first touch.
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=document-user-activation-required"],
  });
  let report = {};
  try {
    report.frames = {};
    for (const lang of ["en", "ja"]) report.frames[lang] = await playIn(browser, url, lang);
    await smallCopies(browser);
    // Cold loads and cold native starts taken in turn, so that the machine's load falls
    // on both alike.
    const loads = [], runs = [];
    for (let i = 0; i < 7; i++) {
      loads.push(await firstFrame(browser, url));
      if (args.native) runs.push(await nativeColdStart(args.native));
    }
    report.browser = { first: median(loads.map((l) => l.first)), complete: median(loads.map((l) => l.complete)) };
    check(loads.every((l) => l.complete != null), "every cold load went on to draw all of the title's art");
    report.breakdown = {};
    for (const key of new Set(loads.flatMap((l) => Object.keys(l.at))))
      if (key !== "first frame" && key !== "complete title") report.breakdown[key] = median(loads.map((l) => l.at[key]));
    if (args.native) report.native = { first: median(runs.map((r) => r.first)), complete: median(runs.map((r) => r.complete)) };
  } catch (e) {
    check(false, "the browser test ran to its end: " + (e && e.stack || e));
  } finally {
    await browser.close();
    server.close();
  }
  for (const [lang, both] of Object.entries(report.frames || {})) {
    for (const [what, f] of Object.entries(both)) {
      const name = { idle: "standing", play: "played to its clear", webgl: "played through WebGL on the CPU at 3 pixels a point" }[what];
      console.log(`browser: stage 1 ${name} (${lang}): ${f.intervals.n + 1} frames ` +
                  `(${f.drawn} drawn), interval mean ${ms(f.intervals.mean)}, p50 ${ms(f.intervals.p50)}, ` +
                  `p95 ${ms(f.intervals.p95)}, max ${ms(f.intervals.max)}, ${f.late} over 20 ms; ` +
                  `step mean ${ms(f.steps.mean)}, p95 ${ms(f.steps.p95)}, max ${ms(f.steps.max)}`);
    }
  }
  const ratio = (a, b) => (a != null && b ? ` (${(a / b).toFixed(2)}x native)` : "");
  if (report.browser)
    console.log(`browser: cold load to the first frame ${ms(report.browser.first)}${ratio(report.browser.first, report.native && report.native.first)}, ` +
                `to the complete title ${ms(report.browser.complete)}${ratio(report.browser.complete, report.native && report.native.complete)}` +
                (report.native ? `; native cold start ${ms(report.native.first)}, complete ${ms(report.native.complete)}` : "") +
                " (medians of 7)");
  if (report.breakdown)
    console.log("browser: cold load, medians: " + Object.entries(report.breakdown).sort((a, b) => (a[0].includes("(ms)") ? 1e9 : a[1]) - (b[0].includes("(ms)") ? 1e9 : b[1]))
      .map(([k, v]) => `${k} ${ms(v)}`).join(", "));
  fs.writeFileSync(path.join(args.out, "report.json"), JSON.stringify(report, null, 2));
  console.log(`browser: screenshots in ${args.out}`);
  console.log(`browser: ${checks - failures} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})();
