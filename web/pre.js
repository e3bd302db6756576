// Runs before the game's main. In a browser the save folder lives in IndexedDB: it is
// loaded before main starts and written back by Module.mewdriftSync (the game calls it
// after every save and when the page is hidden). Under node (the web check runs the
// acceptance scripts there) the host's files are reached under /host instead, from the
// folder node was started in.
Module["preRun"] = [].concat(Module["preRun"] || []);
Module["preRun"].push(function () {
  if (ENVIRONMENT_IS_NODE) {
    FS.mkdir("/host");
    FS.mount(NODEFS, { root: "/" }, "/host");
    FS.chdir("/host" + process.cwd());
    return;
  }
  ENV["XDG_DATA_HOME"] = "/save";  // the game keeps its store in /save/mewdrift
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("mewdrift-saves");
  FS.syncfs(true, function (problem) {
    if (problem) err("mewdrift: cannot read the saved progress from IndexedDB: " + problem);
    removeRunDependency("mewdrift-saves");
  });
});

// One write to IndexedDB at a time; a save made meanwhile is written right after it.
Module["mewdriftSync"] = (function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    again = false;
    FS.syncfs(false, function (problem) {
      if (problem) err("mewdrift: cannot write the progress to IndexedDB: " + problem);
      busy = false;
      if (again) run();
      if (!busy && Module["onSaved"]) Module["onSaved"]();
    });
  }
  return function () {
    if (busy) again = true;
    else run();
  };
})();
