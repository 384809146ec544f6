// Runs inside the program's script before main: the page's address gives the command
// line, and the preferences folder is kept in the browser's IndexedDB, read in before
// the game starts so that it finds last visit's answers.

// ?scene=Scen&seed=13&log is "--scene Scen --seed 13 --log"; a name may repeat.
Module["arguments"] = Module["arguments"] || (function () {
  var words = [];
  new URLSearchParams(location.search).forEach(function (value, name) {
    words.push("--" + name);
    if (value !== "") words.push(value);
  });
  return words;
})();

Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  var folder = "/storage";
  ENV["XDG_DATA_HOME"] = folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("storage");
  FS.syncfs(true, function (error) {
    // Private browsing may refuse the storage: the game then keeps its settings for
    // this visit only.
    if (error) console.warn("preferences: the browser's storage cannot be read:", error);
    removeRunDependency("storage");
  });
});
