// Cold loads of one or more builds of the site side by side: in one headless Chromium, each
// site in turn (a new browser context each time: no cache, no IndexedDB) and, before each
// round, a cold start of the native game, so that a busy machine slows all of them alike.
// Prints, per site, the medians of the navigation to the first frame drawn and to the
// complete title against the native first and complete frames, and of the page's marks
// and resource timings.
//   NODE_PATH=... node web/test/cold_load.js --sites A/site,B/site --native build/release/mewdrift [--rounds 12]
// (tools/test-web.sh installs puppeteer-core in ~/.cache/mewdrift-web/npm-puppeteer-core-*.)
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const args = { rounds: "12" };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!args.sites || !args.native) {
  console.error("usage: node web/test/cold_load.js --sites SITE[,SITE...] --native BIN [--rounds N] [--chromium BIN]");
  process.exit(2);
}
const sites = args.sites.split(",").map((s) => path.resolve(s));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, name === "/" ? "index.html" : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function load(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 " +
                       "(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36" });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction("window.mewdriftFirstFrame", { timeout: 60000 });
  await page.waitForFunction("window.mewdriftCompleteFrame", { timeout: 30000 }).catch(() => {});
  const at = await page.evaluate(() => {
    const at = { "first frame": window.mewdriftFirstFrame, "complete title": window.mewdriftCompleteFrame };
    for (const e of performance.getEntriesByType("resource")) at[e.name.split("/").pop() + " in"] = e.responseEnd;
    for (const e of performance.getEntriesByType("mark")) if (/^mewdrift-/.test(e.name)) at[e.name.slice(9)] = e.startTime;
    const first = (window.mewdriftFrames || []).find((f) => f[2]);
    if (first) at["first frame's step (ms)"] = first[1];
    return at;
  });
  await context.close();
  return at;
}

// As web/test/browser.js: process start to the first presented and the first complete
// frame, empty caches, SDL's offscreen driver.
function nativeColdStart(bin) {
  return new Promise((resolve) => {
    const home = fs.mkdtempSync(path.join(os.tmpdir(), "mewdrift-cold-"));
    const env = { PATH: process.env.PATH, HOME: home, XDG_CACHE_HOME: path.join(home, "cache"),
                  XDG_DATA_HOME: path.join(home, "data"), XDG_CONFIG_HOME: path.join(home, "config"),
                  SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy", LANG: "C.UTF-8" };
    const start = process.hrtime.bigint();
    const child = childProcess.spawn(bin, ["--until-drawn"], { env, stdio: ["ignore", "pipe", "ignore"] });
    const seen = { first: null, complete: null };
    child.stdout.on("data", (d) => {
      const now = Number(process.hrtime.bigint() - start) / 1e6;
      if (seen.first === null && String(d).includes("first frame")) seen.first = now;
      if (seen.complete === null && String(d).includes("complete frame")) seen.complete = now;
    });
    child.on("close", () => {
      fs.rmSync(home, { recursive: true, force: true });
      resolve(seen);
    });
  });
}

const median = (v) => { const s = v.filter((x) => x != null).sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : null; };
const ms = (x) => (x == null ? "?" : x.toFixed(1) + " ms");

(async () => {
  const servers = await Promise.all(sites.map(serve));
  const browser = await puppeteer.launch({
    executablePath: args.chromium || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=document-user-activation-required"],
  });
  const loads = sites.map(() => []);
  const native = [];
  try {
    for (let r = 0; r < Number(args.rounds); r++) {
      native.push(await nativeColdStart(args.native));
      for (let i = 0; i < sites.length; i++) loads[i].push(await load(browser, `http://127.0.0.1:${servers[i].address().port}/`));
    }
  } finally {
    await browser.close();
    servers.forEach((s) => s.close());
  }
  const first = median(native.map((n) => n.first)), complete = median(native.map((n) => n.complete));
  console.log(`native: first frame ${ms(first)}, complete ${ms(complete)} (medians of ${native.length})`);
  sites.forEach((site, i) => {
    const keys = [...new Set(loads[i].flatMap((l) => Object.keys(l)))];
    const m = Object.fromEntries(keys.map((k) => [k, median(loads[i].map((l) => l[k]))]));
    const ratio = (a, b) => (a != null && b ? ` (${(a / b).toFixed(2)}x native)` : "");
    console.log(`${site}: first frame ${ms(m["first frame"])}${ratio(m["first frame"], first)}, ` +
                `complete title ${ms(m["complete title"])}${ratio(m["complete title"], complete)}`);
    console.log("  " + keys.filter((k) => !/first frame$|complete title/.test(k)).sort((a, b) => (a.includes("(ms)") ? 1e9 : m[a]) - (b.includes("(ms)") ? 1e9 : m[b]))
      .map((k) => `${k} ${ms(m[k])}`).join(", "));
  });
})();
