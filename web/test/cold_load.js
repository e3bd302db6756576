// Cold loads of one or more builds of the site side by side: in one headless Chromium, each
// site in turn (a new browser context each time: no cache, no IndexedDB) and, before each
// round, a cold start of the native game, so that a busy machine slows all of them alike.
// Prints, per site, the medians of the navigation to the first frame drawn and to the
// complete title against the native first and complete frames, and of the page's marks
// and resource timings.
//   NODE_PATH=... node web/test/cold_load.js --sites A/site,B/site --native build/release/mewdrift [--rounds 12]
// (tools/test-web.sh installs puppeteer-core in ~/.cache/mewdrift-web/npm-puppeteer-core-*.)
"use strict";
const path = require("path");
const puppeteer = require("puppeteer-core");
const { phone, serve, pageTimings, nativeColdStart, median, ms } = require("./common");

const args = { rounds: "12" };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
if (!args.sites || !args.native) {
  console.error("usage: node web/test/cold_load.js --sites SITE[,SITE...] --native BIN [--rounds N] [--chromium BIN]");
  process.exit(2);
}
const sites = args.sites.split(",").map((s) => path.resolve(s));
async function load(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 " +
                       "(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36" });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction("window.mewdriftFirstFrame", { timeout: 60000 });
  await page.waitForFunction("window.mewdriftCompleteFrame", { timeout: 30000 }).catch(() => {});
  const at = await page.evaluate(pageTimings);
  await context.close();
  return at;
}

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
