// Runs the browser build's module under node, with the arguments the native binary takes:
//   node --no-experimental-fetch web/node/run.js MODULE.js play tests/play/x.play ...
// The module reaches the host's files under /host (web/pre.js), from the folder node runs
// in, so relative paths work as they are; absolute ones are put under /host here.
// The exit code is the game's.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const [moduleFile, ...args] = process.argv.slice(2);
if (!moduleFile) {
  console.error("usage: node --no-experimental-fetch web/node/run.js MODULE.js ARGS...");
  process.exit(2);
}
const dir = path.dirname(path.resolve(moduleFile));
let started = false;
process.on("exit", (code) => {
  if (!started && code === 0) {
    console.error("web: the module did not start");
    process.exitCode = 2;
  }
});
globalThis.Module = {
  arguments: args.map((a) => (a.startsWith("/") ? "/host" + a : a)),
  locateFile: (file) => path.join(dir, file),  // the module's wasm and data lie beside it
  onRuntimeInitialized: () => { started = true; },
  onAbort: () => { process.exitCode = 2; },
  print: (line) => process.stdout.write(line + "\n"),
  printErr: (line) => process.stderr.write(line + "\n"),
};
// As a page's <script> would: its top-level `var Module` is then this global one.
globalThis.require = require;
globalThis.__dirname = dir;
vm.runInThisContext(fs.readFileSync(moduleFile, "utf8"), { filename: path.resolve(moduleFile) });
