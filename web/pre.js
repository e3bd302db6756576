// Runs before the game's main. The game's files come in one package (web/pack_data.py):
// in a browser the page has started its download already (Module.mewdriftData), and it is
// unpacked the moment both it and the file system are there, while the module compiles. In
// a browser the save folder lives in IndexedDB, which the page has started to open too;
// main waits for the data and for the saves (for those only when the database is not one
// made just now). Module.mewdriftSync writes it back (the game calls it after every save and
// when the page is hidden). Under node (the web check runs the acceptance scripts there)
// the package is read from beside the module and the host's files are reached under /host,
// from the folder node was started in.
Module["preInit"] = [].concat(Module["preInit"] || []);
// This emscripten's rename leaves the file it replaces in the file system's name table, so
// once the new file is removed the old one is found again by its name (a save replaced,
// then its folder emptied, read back an older save). The replaced file leaves the table.
Module["preInit"].push(function () {
  var rename = FS.rename;
  FS.rename = function (oldPath, newPath) {
    var replaced = null;
    try {
      replaced = FS.lookupPath(newPath).node;
    } catch (e) {
      // nothing there yet
    }
    rename(oldPath, newPath);
    if (replaced && replaced !== FS.lookupPath(newPath).node) FS.hashRemoveNode(replaced);
  };
});
Module["preInit"].push(function () {
  function unpack(buffer) {
    var bytes = new Uint8Array(buffer);
    var headSize = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
    var index = JSON.parse(UTF8ArrayToString(bytes, 4, headSize));
    var at = 4 + headSize;
    var dirs = {};
    for (var i = 0; i < index.length; i++) {
      var file = index[i][0], size = index[i][1];
      var slash = file.lastIndexOf("/");
      var dir = file.slice(0, slash);
      if (!dirs[dir]) {
        FS.mkdirTree(dir);
        dirs[dir] = FS.lookupPath(dir).node;
      }
      // Made in its folder's node, with no path looked up again for each file. The file's
      // bytes stay where they are in the package, as MEMFS keeps a file it may own; its
      // write path would look at the module's memory, which may not be there yet.
      var node = dirs[dir].node_ops.mknod(dirs[dir], file.slice(slash + 1), FS.getMode(true, true) | 32768, 0);
      node.contents = bytes.subarray(at, at + size);
      node.usedBytes = size;
      at += size;
    }
    if (at != bytes.length) throw new Error("mewdrift.data is cut short or too long");
  }
  if (ENVIRONMENT_IS_NODE) {
    unpack(require("fs").readFileSync(locateFile("mewdrift.data")));
    return;
  }
  addRunDependency("mewdrift-data");
  var data = Module["mewdriftData"] || fetch(locateFile("mewdrift.data")).then(function (response) {
    if (!response.ok) throw new Error("mewdrift.data: " + response.status);
    return response.arrayBuffer();
  });
  data.then(function (buffer) {
    unpack(buffer);
    removeRunDependency("mewdrift-data");
  }).catch(function (problem) {
    abort("cannot load the game's data: " + (problem && problem.message || problem));
  });

  ENV["XDG_DATA_HOME"] = "/save";  // the game keeps its store in /save/mewdrift
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("mewdrift-saves");
  var load = function () {
    FS.syncfs(true, function (problem) {
      if (problem) err("mewdrift: cannot read the saved progress from IndexedDB: " + problem);
      removeRunDependency("mewdrift-saves");
    });
  };
  // The page opened the database while the module downloaded: IDBFS takes it when it is
  // the one it would have opened itself. One made just now holds nothing to load.
  var saves = Module["mewdriftSaves"];
  if (!saves) return load();
  saves.opened.then(function (db) {
    if (db && db.version == IDBFS.DB_VERSION && db.objectStoreNames.contains(IDBFS.DB_STORE_NAME) && !IDBFS.dbs["/save"])
      IDBFS.dbs["/save"] = db;
    else if (db)
      db.close();
  });
  saves.fresh.then(function (fresh) {
    if (fresh) removeRunDependency("mewdrift-saves");
    else saves.opened.then(load);
  });
});
Module["preRun"] = [].concat(Module["preRun"] || []);
Module["preRun"].push(function () {
  if (!ENVIRONMENT_IS_NODE) return;
  FS.mkdir("/host");
  FS.mount(NODEFS, { root: "/" }, "/host");
  FS.chdir("/host" + process.cwd());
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
