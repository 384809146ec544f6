// The page around the game: the loading and "tap to start" screen (the tap unlocks the
// sound and asks for full screen on its side), the back gesture as the back key, the
// game's own messages, and a few figures for the tests (window.velmoraPage).
"use strict";

var velmoraPage = {
  frames: 0,
  scene: "",
  // Milliseconds from the page's start to each scene's first frame.
  firstFrameAt: {},
  // Frames a second over the last whole second.
  fps: 0,
  stopped: null,
  failed: null,
};

(function () {
  var cover = document.getElementById("cover");
  var status = document.getElementById("status");
  var secondStart = performance.now();
  var framesThisSecond = 0;

  function ready() {
    if (cover.classList.contains("ready")) return;
    cover.classList.add("ready");
    status.textContent = "Tap to start";
    // On the click, which comes after the mouse events a browser makes up from a tap:
    // gone any earlier, the screen would let those through to the game beneath.
    cover.addEventListener("click", start, { once: true });
  }

  // A tap is the gesture a browser waits for before it lets a page play sound or go
  // full screen; the game's own sound context resumes on it.
  function start() {
    cover.classList.add("gone");
    document.getElementById("canvas").focus();
    var root = document.documentElement;
    if (root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
        })
        .catch(function () {});
    }
  }

  function show(text) {
    cover.classList.remove("gone", "ready");
    status.textContent = text;
  }

  // The phone's back gesture leaves the page unless a step of history is ours to
  // take back: each one taken is the back key, and the step is put back.
  history.pushState({ velmora: true }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ velmora: true }, "");
    ["keydown", "keyup"].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape" }));
    });
  });

  window.Module = {
    setStatus: function (text) {
      if (text && !cover.classList.contains("ready")) status.textContent = text;
    },
    onGameFrame: function (frame, scene) {
      velmoraPage.frames = frame;
      velmoraPage.scene = scene;
      if (!(scene in velmoraPage.firstFrameAt)) velmoraPage.firstFrameAt[scene] = performance.now();
      ++framesThisSecond;
      var now = performance.now();
      if (now - secondStart >= 1000) {
        velmoraPage.fps = (framesThisSecond * 1000) / (now - secondStart);
        framesThisSecond = 0;
        secondStart = now;
      }
      if (frame === 1) ready();
    },
    onGameFailed: function (text) {
      velmoraPage.failed = text;
      show("The game cannot start: " + text);
    },
    onGameStopped: function (text) {
      velmoraPage.stopped = text;
      show("Velmora has closed. Reload the page to play again.");
    },
  };
})();
