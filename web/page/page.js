// The page's side of the browser build: the saved game read from the browser's storage
// before the game starts and written back after each save, the loading bar, the
// address turned into the game's command line, tilt from the motion sensor, the service
// worker, and window.curbside (the script protocol in the page). And what makes the page
// behave like a phone game: one tab plays at a time, the game pauses while the phone is
// held upright, the network's state, the screen kept awake, the notch's safe area, sound
// despite the mute switch, full screen again after a tap, the home-screen card and the
// vibration motor.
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
  let started = false;  // the game's first scene has run

  // ---- The saved game in the browser's storage ----

  // The database IDBFS keeps for /saves. When the browser closes it (the site's storage
  // cleared while the game runs, every later transaction failing with "The database
  // connection is closing"), it is dropped, so the next write opens a new one, and the
  // whole folder is written to it at once.
  function database(done) {
    IDBFS.getDB(SAVES, (err, db) => {
      if (err) return done(err);
      if (!db.curbsideWatched) {
        db.curbsideWatched = true;
        db.addEventListener("close", () => {
          forget(db);
          console.warn("The browser closed the saved game's storage: writing it again");
          // Opened again at once, the database may wait for the clearing to end and answer
          // nothing: a moment later it opens.
          setTimeout(() => saves.persist(), 250);
        });
        db.addEventListener("versionchange", () => { db.close(); forget(db); });
      }
      done(null, db);
    });
  }
  function forget(db) {
    if (IDBFS.dbs[SAVES] === db) delete IDBFS.dbs[SAVES];
  }

  // The folder as IDBFS keeps it: path → {timestamp, mode, contents}.
  function folderEntries() {
    const entries = new Map();
    const check = [SAVES];
    while (check.length) {
      const dir = check.pop();
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name;
        IDBFS.loadLocalEntry(path, (err, entry) => {
          if (err) throw err;
          entries.set(path, entry);
          if (FS.isDir(entry.mode)) check.push(path);
        });
      }
    }
    return entries;
  }

  // Writes the whole folder in one transaction: the browser keeps the old folder or the
  // new one. `urgent` (the page is going away) commits at once and leaves the removal of
  // files the folder no longer has to the next write. Answers within saves.timeLimit,
  // with an error if the browser has not.
  function writeFolder(urgent, done) {
    let finished = false;
    const finish = (err) => {
      if (finished) return;
      finished = true;
      clearTimeout(watchdog);
      done(err);
    };
    const watchdog = setTimeout(() => {
      delete IDBFS.dbs[SAVES];  // the next try opens the database again
      finish(new Error(`the browser's storage did not answer within ${saves.timeLimit / 1000} s`));
    }, saves.timeLimit);
    database((err, db) => {
      if (err) return finish(err);
      try {
        const entries = folderEntries();
        const tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        tx.oncomplete = () => finish(null);
        tx.onerror = (e) => { e.preventDefault(); finish(tx.error || new Error("the write failed")); };
        tx.onabort = () => finish(tx.error || new Error("the write was cut short"));
        const store = tx.objectStore(IDBFS.DB_STORE_NAME);
        for (const [path, entry] of entries) store.put(entry, path);
        if (urgent) {
          if (tx.commit) tx.commit();
          return;
        }
        store.getAllKeys().onsuccess = (e) => {
          for (const key of e.target.result) if (!entries.has(key)) store.delete(key);
        };
      } catch (e) {
        forget(db);  // a closing connection: the next try opens a new one
        finish(e);
      }
    });
  }

  // Writes of the save folder: one at a time; a request during a write starts another
  // once it is done, except an urgent one (the page is going away), which starts at once.
  // A failed write is tried again a little later.
  const saves = {
    writing: 0, again: false, failures: 0, waiters: [], lastError: null, retry: null,
    stopped: false,  // another tab plays: this one writes no more
    urgent: false,  // the page is going away
    timeLimit: 10000,  // ms a write may take before it counts as failed
    writes: 0,
    persist(urgent = this.urgent) {
      if (this.stopped) return;
      if (this.writing && !urgent) { this.again = true; return; }
      this.again = false;
      this.writing++;
      this.writes++;
      askToPersist();
      writeFolder(urgent, (err) => {
        this.writing--;
        if (err) {
          this.lastError = String(err && err.message ? err.message : err);
          this.failures++;
          console.error("Could not write the saved game to the browser's storage: " + this.lastError);
          if (!this.retry) {
            this.retry = setTimeout(() => { this.retry = null; this.persist(); }, Math.min(30000, 500 * this.failures));
          }
        } else {
          this.failures = 0;
          this.lastError = null;
        }
        if (this.writing) return;
        if (this.again && !err) { this.persist(); return; }
        this.waiters.splice(0).forEach((w) => w());
      });
    },
    // Settles once every write asked for so far is in the browser's storage, or has failed
    // (lastError says why; it is tried again).
    settled() {
      if (!this.writing && !this.again) return Promise.resolve();
      return new Promise((resolve) => this.waiters.push(resolve));
    },
    // The store's unsaved change first (the game writes it to the folder), then the folder.
    now() {
      if (this.stopped || !started) return;
      const before = this.writes;
      this.urgent = true;
      try {
        Module._curbside_background(1);
      } finally {
        this.urgent = false;
      }
      if (this.writes === before) this.persist(true);
    },
  };

  function readSaves() {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency("saves");
    tabs.claim(() => {
      FS.syncfs(true, (err) => {
        // Without the browser's storage (a private window may refuse it) the game still plays;
        // its saves last until the page closes.
        if (err) console.error("Could not read the saved game from the browser's storage: " + err);
        else database(() => {});
        removeRunDependency("saves");
      });
    });
  }

  // Leaving the page (switching apps, closing or reloading the tab) writes what the game
  // has not saved yet: its store writes only a few seconds after a change, and not at
  // all while the page is hidden (no frames run then).
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") saves.now();
    else back();
  });
  window.addEventListener("pagehide", () => saves.now());
  // The page is seen and plays again: the store's timer runs again.
  function back() {
    if (started && !pausedFor.size && document.visibilityState === "visible") Module._curbside_background(0);
  }

  // ---- One tab plays ----

  // The tab that holds the lock plays. Another one waits for it (and starts by itself
  // once that tab closes); after a moment it shows a card whose button takes the game
  // over: the lock is taken from the playing tab, which writes its saves, says so, and
  // shows the card in turn. The new tab reads the saves once they are written (or after a
  // while, if the other tab cannot answer: a phone may have frozen it).
  const LOCK = "curbside";
  const TAKE_OVER = "curbside-take-over";
  const tabs = {
    playing: false,
    waiting: null,  // the queued request's AbortController
    channel: "BroadcastChannel" in window ? new BroadcastChannel("curbside") : null,
    card: document.getElementById("other-tab"),
    claim(start) {
      if (!navigator.locks) return start();
      let takeOver = false;
      try {
        takeOver = sessionStorage.getItem(TAKE_OVER) === "1";
        sessionStorage.removeItem(TAKE_OVER);
      } catch (e) { /* no session storage: wait in turn */ }
      if (takeOver) return this.request({ steal: true }, start);
      this.waiting = new AbortController();
      const late = setTimeout(() => this.showCard(), 1000);
      this.request({ signal: this.waiting.signal }, () => { clearTimeout(late); start(); });
      this.start = start;
    },
    request(options, start) {
      navigator.locks.request(LOCK, options, () => {
        this.playing = true;
        this.waiting = null;
        this.card.hidden = true;
        if (options.steal) this.othersWritten().then(start);
        else start();
        return new Promise(() => {});  // held for the page's life
      }).catch(() => this.lost());
    },
    // The tab the game was taken from has written its saves (or 3 s have gone by).
    othersWritten() {
      return new Promise((resolve) => {
        if (!this.channel) return resolve();
        const timer = setTimeout(resolve, 3000);
        this.channel.onmessage = (e) => {
          if (e.data === "written") { clearTimeout(timer); resolve(); }
        };
      });
    },
    lost() {
      if (!this.playing) return;  // our own queued request, given up for a take-over
      this.playing = false;
      pause("other-tab");  // which writes the store
      saves.settled().then(() => {
        saves.stopped = true;
        if (this.channel) this.channel.postMessage("written");
      });
      this.showCard();
    },
    showCard() {
      if (!this.playing) this.card.hidden = false;
    },
    takeOver() {
      if (started || this.playing) {
        // This tab's game is older than the saves: it starts again from them.
        try { sessionStorage.setItem(TAKE_OVER, "1"); } catch (e) { /* nothing */ }
        location.reload();
        return;
      }
      if (this.waiting) this.waiting.abort();
      this.card.hidden = true;
      this.request({ steal: true }, this.start);
    },
  };
  document.getElementById("take-over").addEventListener("click", () => tabs.takeOver());

  // ---- Pausing: the game stops as when the page is hidden ----

  const pausedFor = new Set();
  function pause(why) {
    pausedFor.add(why);
    saves.now();
    if (Module.pauseMainLoop && started) Module.pauseMainLoop();
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "running") audio.suspend().catch(() => {});
  }
  function unpause(why) {
    pausedFor.delete(why);
    if (pausedFor.size || !started) return;
    if (Module.resumeMainLoop) Module.resumeMainLoop();
    back();
    resumeSound();
  }

  // Held upright, a phone shows the card asking to turn it (page.css), and the game
  // pauses under it: nothing moves on, and no full-screen ad opens that nobody sees.
  const upright = matchMedia("(orientation: portrait) and (pointer: coarse)");
  function followUpright() { upright.matches ? pause("upright") : unpause("upright"); }
  upright.addEventListener("change", followUpright);

  // ---- The loading bar and the game's start ----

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
      started = true;
      followNetwork();
      followSafeArea();
      if (upright.matches) pausedFor.add("upright");
      if (pausedFor.size) pause([...pausedFor][0]);
      readyDone({ scripted: isScripted });
    },
    curbsideFatal: showFatal,
    curbsideKeepAwake: (on) => awake.want(on),
    curbsideVibrate: (ms) => { if (navigator.vibrate) navigator.vibrate(ms); },
    curbsideSettingsShown: (shown) => install.settings(shown),
  };

  // ---- The network ----

  // The game's reachability follows the browser's: offline, the consent and ad paths
  // that need no network are taken. A phone's mobile data counts as the carrier's.
  function followNetwork() {
    if (!started || !Module._curbside_online) return;
    const c = navigator.connection;
    Module._curbside_online(navigator.onLine ? 1 : 0, c && c.type === "cellular" ? 1 : 0);
  }
  window.addEventListener("online", followNetwork);
  window.addEventListener("offline", followNetwork);
  if (navigator.connection && navigator.connection.addEventListener) {
    navigator.connection.addEventListener("change", followNetwork);
  }

  // ---- The screen kept awake while the game asks for it ----

  // A wake lock ends when the page is hidden; it is taken again when the page comes back.
  const awake = {
    wanted: false, lock: null, asking: false,
    want(on) {
      this.wanted = !!on;
      if (this.wanted) this.take();
      else if (this.lock) { this.lock.release().catch(() => {}); this.lock = null; }
    },
    take() {
      if (!this.wanted || this.lock || this.asking || !navigator.wakeLock || document.visibilityState !== "visible") return;
      this.asking = true;
      navigator.wakeLock.request("screen").then((lock) => {
        this.asking = false;
        if (!this.wanted) { lock.release().catch(() => {}); return; }
        this.lock = lock;
        lock.addEventListener("release", () => { if (this.lock === lock) this.lock = null; });
      }).catch(() => { this.asking = false; });
    },
  };
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "visible") awake.take(); });

  // ---- The notch ----

  // The game lays its widgets out inside the screen's safe area (env(safe-area-inset-*),
  // which page.css puts on a probe element), in CSS pixels.
  const probe = document.getElementById("safe-area");
  function followSafeArea() {
    if (!started || !Module._curbside_safe_area) return;
    const s = getComputedStyle(probe);
    const px = (v) => parseFloat(v) || 0;
    Module._curbside_safe_area(px(s.paddingLeft), px(s.paddingTop), px(s.paddingRight), px(s.paddingBottom));
  }
  window.addEventListener("resize", followSafeArea);
  if (screen.orientation) screen.orientation.addEventListener("change", followSafeArea);

  // ---- Keeping the saves ----

  // Once the player has saved something, the browser is asked to keep the site's storage
  // (not to clear it when space runs short), once.
  let persistAsked = false;
  function askToPersist() {
    if (persistAsked) return;
    persistAsked = true;
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => false);
  }

  // ---- Sound ----

  // iPhones: sound plays as media does, so the ringer's mute switch does not silence it.
  if (navigator.audioSession) {
    try { navigator.audioSession.type = "playback"; } catch (e) { /* an older form of it */ }
  }

  // The browser starts the game's audio only from a tap, a click or a key, and a touch
  // counts when the finger lifts (touchend), not when it lands. So each of those resumes
  // the audio while it is not playing: the first tap starts it, and a tap brings it back
  // after the phone paused it (a call, another app).
  function resumeSound() {
    if (pausedFor.size) return;
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running" && audio.state !== "closed") audio.resume().catch(() => {});
  }
  for (const type of ["touchend", "pointerup", "mousedown", "keydown"]) window.addEventListener(type, resumeSound, true);

  // ---- Taps: the motion sensor and full screen ----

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
  function tap() {
    // A phone plays full screen, held sideways, where the browser allows it: each tap
    // brings it back after the player left it (the back gesture, a swipe from the edge).
    if (!scripted && matchMedia("(pointer: coarse)").matches && document.documentElement.requestFullscreen &&
        !document.fullscreenElement) {
      document.documentElement.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
    if (tapped) return;  // a tap may end in a touchend and a click: ask once
    tapped = true;
    const D = window.DeviceMotionEvent;
    if (D && typeof D.requestPermission === "function") {
      D.requestPermission().then((answer) => { if (answer === "granted") listenToMotion(); }).catch(() => {});
    }
  }
  window.addEventListener("touchend", tap, true);
  window.addEventListener("click", tap, true);

  // ---- The home screen ----

  // Where the browser offers to install the game (beforeinstallprompt), the page keeps the
  // offer for the settings' install button; where it never does (iOS Safari), a card
  // tells once how to add the game to the home screen.
  const install = {
    offer: null, shown: false, button: document.getElementById("install"),
    settings(shown) {
      this.shown = shown;
      this.button.hidden = !(shown && this.offer);
    },
    keep(offer) {
      this.offer = offer;
      this.settings(this.shown);
    },
  };
  window.addEventListener("beforeinstallprompt", (e) => {
    e.preventDefault();
    install.keep(e);
  });
  install.button.addEventListener("click", () => {
    const offer = install.offer;
    if (!offer) return;
    offer.prompt();
    offer.userChoice.finally(() => install.keep(null));
  });
  window.addEventListener("appinstalled", () => install.keep(null));
  const homeCard = document.getElementById("home-screen");
  const installed = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches || navigator.standalone;
  const ios = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
    (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);
  function remembered(key) { try { return localStorage.getItem(key) === "1"; } catch (e) { return true; } }
  if (ios && !installed && !scripted && !remembered("curbside-home-card")) {
    homeCard.hidden = false;
    document.getElementById("home-screen-ok").addEventListener("click", () => {
      homeCard.hidden = true;
      try { localStorage.setItem("curbside-home-card", "1"); } catch (e) { /* shown again next time */ }
    });
  }

  // ---- The script protocol ----

  // Each line's answer is the JSON object the headless runner prints for it (null for a
  // comment or an empty line), given once the saves that line wrote are in the browser's
  // storage. A write the browser does not finish within saves.timeLimit makes the answer
  // an error instead of a wait without end.
  window.curbside = {
    ready,
    async run(line) {
      await ready;
      const text = Module.ccall("curbside_run", "string", ["string"], [String(line)]);
      const answer = text ? JSON.parse(text) : null;
      let timer;
      const inTime = await Promise.race([
        saves.settled().then(() => true),
        new Promise((resolve) => { timer = setTimeout(() => resolve(false), saves.timeLimit); }),
      ]);
      clearTimeout(timer);
      if (!inTime || /did not answer/.test(saves.lastError || "")) {
        return { ok: false, error: `the saves did not reach the browser's storage within ${saves.timeLimit / 1000} s`,
          answer };
      }
      if (answer && saves.lastError) answer.storageError = saves.lastError;
      return answer;
    },
    saved: () => saves.settled(),
  };

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    window.addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
  }
})();
