// The page's side of the browser build: the saved game read from the browser's storage
// before the game starts and written back after each save, the loading bar, the
// address turned into the game's command line, tilt from the motion sensor, the service
// worker, and window.curbside (the script protocol in the page).
"use strict";

(function () {
  const SAVES = "/saves";
  const loadingFill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");

  // ?script → --script - (a script drives the game); ?verbose → --verbose; ?seed=3 →
  // --seed 3; ?sim=ads%20load%20fail → --sim "ads load fail"; and so on.
  function argumentsFromAddress() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search)) {
      args.push("--" + key);
      if (key === "script") args.push("-");
      else if (value !== "") args.push(value);
    }
    return args;
  }
  const scripted = new URLSearchParams(location.search).has("script");

  function showFatal(why) {
    document.getElementById("loading").classList.add("done");
    document.getElementById("fatal").hidden = false;
    document.getElementById("fatal-text").textContent = why;
    readyFailed(new Error(why));
  }

  let readyDone, readyFailed;
  const ready = new Promise((resolve, reject) => { readyDone = resolve; readyFailed = reject; });

  // Writes of the save folder to the browser's storage: one at a time; a request during a
  // write starts another once it is done; a failed write is tried again a little later.
  const saves = {
    writing: false, again: false, failures: 0, waiters: [], lastError: null,
    persist() {
      if (this.writing) { this.again = true; return; }
      this.writing = true;
      FS.syncfs(false, (err) => {
        this.writing = false;
        if (err) {
          this.lastError = String(err);
          this.failures++;
          console.error("Could not write the saved game to the browser's storage: " + err);
          setTimeout(() => this.persist(), Math.min(30000, 500 * this.failures));
        } else {
          this.failures = 0;
          this.lastError = null;
          if (this.again) { this.again = false; this.persist(); return; }
        }
        this.waiters.splice(0).forEach((w) => w());
      });
    },
    // Settles once every write asked for so far is in the browser's storage, or has failed
    // (lastError says why; it is tried again).
    settled() {
      if (!this.writing && !this.again) return Promise.resolve();
      return new Promise((resolve) => this.waiters.push(resolve));
    },
  };

  function readSaves() {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency("saves");
    FS.syncfs(true, (err) => {
      // Without the browser's storage (a private window may refuse it) the game still plays;
      // its saves last until the page closes.
      if (err) console.error("Could not read the saved game from the browser's storage: " + err);
      removeRunDependency("saves");
    });
  }

  function setLoading(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (m) loadingFill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))) + "%";
    if (text) loadingText.textContent = text.replace(/\s*\(.*\)$/, "") || "Loading…";
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: argumentsFromAddress(),
    preRun: [readSaves],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    setStatus: setLoading,
    onAbort: (what) => showFatal("The game stopped: " + what),
    curbsideSaves: saves,
    curbsideReady: (isScripted) => {
      loadingFill.style.width = "100%";
      document.getElementById("loading").classList.add("done");
      readyDone({ scripted: isScripted });
    },
    curbsideFatal: showFatal,
  };

  // Tilt: the motion sensor's readings go to the game. Browsers that ask the player first
  // (DeviceMotionEvent.requestPermission) ask only from a tap: the first tap asks, and the
  // listener is added again once it is granted, for browsers that only then deliver.
  function onMotion(e) {
    const a = e.accelerationIncludingGravity;
    if (!a || a.x === null || !Module._curbside_motion) return;
    const angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    Module._curbside_motion(a.x, a.y, a.z, angle);
  }
  function listenToMotion() {
    window.removeEventListener("devicemotion", onMotion);
    window.addEventListener("devicemotion", onMotion);
  }
  listenToMotion();
  let tapped = false;
  function firstTap() {
    if (tapped) return;  // a tap may end in a touchend and a click: ask once
    tapped = true;
    const D = window.DeviceMotionEvent;
    if (D && typeof D.requestPermission === "function") {
      D.requestPermission().then((answer) => { if (answer === "granted") listenToMotion(); }).catch(() => {});
    }
    // A phone plays full screen, held sideways, where the browser allows it.
    if (!scripted && matchMedia("(pointer: coarse)").matches && document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  window.addEventListener("touchend", firstTap, true);
  window.addEventListener("click", firstTap, true);

  // Sound: the browser starts the game's audio only from a tap, a click or a key, and a
  // touch counts when the finger lifts (touchend), not when it lands. So each of those
  // resumes the audio while it is not playing: the first tap starts it, and a tap brings
  // it back after the phone paused it (a call, another app).
  function resumeSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running" && audio.state !== "closed") audio.resume().catch(() => {});
  }
  for (const type of ["touchend", "pointerup", "mousedown", "keydown"]) window.addEventListener(type, resumeSound, true);

  // Leaving the page (switching apps, closing the tab) writes the saves once more.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && window.FS && FS.syncfs) saves.persist();
  });

  // The script protocol: each line's answer is the JSON object the headless runner prints
  // for it (null for a comment or an empty line), given once the saves that line wrote
  // are in the browser's storage.
  window.curbside = {
    ready,
    async run(line) {
      await ready;
      const text = Module.ccall("curbside_run", "string", ["string"], [String(line)]);
      const answer = text ? JSON.parse(text) : null;
      await saves.settled();
      if (answer && saves.lastError) answer.storageError = saves.lastError;
      return answer;
    },
    saved: () => saves.settled(),
  };

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
  }
})();
