// What the browser test (browser.js) and the side-by-side cold loads (cold_load.js) share:
// the phone's viewport, the local server, the page's timings and the native cold start.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

// A phone held upright (the size of a common 6.1" phone, in CSS pixels).
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A static server on the loopback address, with the module's type for streaming compiles.
function serve(dir) {
  const root = path.resolve(dir);
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".data": "application/octet-stream" };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Run in the page: where a cold load's time went (ms from the navigation): the files
// downloaded, the module compiled and instantiated, the data in, main started, the first
// frame and the complete title, and the first frame's own step.
function pageTimings() {
  const at = { "first frame": window.mewdriftFirstFrame, "complete title": window.mewdriftCompleteFrame };
  for (const e of performance.getEntriesByType("resource")) at[e.name.split("/").pop() + " in"] = e.responseEnd;
  for (const e of performance.getEntriesByType("mark")) if (/^mewdrift-/.test(e.name)) at[e.name.slice(9)] = e.startTime;
  const first = (window.mewdriftFrames || []).find((f) => f[2]);
  if (first) at["first frame's step (ms)"] = first[1];
  return at;
}

// From the process's start to the title's first presented frame and to its first complete
// one, with an empty sprite cache (the first start on a machine), under SDL's offscreen
// video driver.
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

module.exports = { phone, serve, pageTimings, nativeColdStart, median, ms };
