// The browser build in a real browser: Debian's Chromium, headless, driven through the
// DevTools protocol, drawing WebGL 2 in software. A phone held sideways plays through
// the page's script protocol (window.curbside.run) and with real touches on the screen;
// the first tap starts the sound and asks for the motion sensor, whose lean steers;
// saves outlive a reload; the game starts again offline; the project's scenario scripts
// play in the page. And the page as a phone game: two tabs (one plays), the site's
// storage cleared or never answering, a reload or a killed tab right after a change, the
// phone held upright, and the phone's services (network, wake lock, storage, sound,
// vibration, safe area, full screen, install).
//   node --test web/test/browser_test.mjs   (after scripts/web --no-serve)
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, serve } from "../chromium.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const source = resolve(here, "../..");
const site = process.env.CURBSIDE_WEB_SITE || join(source, "build/web/site");
const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const phoneAgent = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36";

let server, address, browser, profile;

before(async () => {
  ({ server, address } = serve(site));
  address = await address;
  profile = mkdtempSync(join(tmpdir(), "curbside-chromium-"));
  // A phone's rule for sound: an audio context runs only once the page has had a tap.
  browser = await launch({ userDataDir: profile, args: ["--autoplay-policy=document-user-activation-required"] });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// Reads the page through the DevTools protocol without counting as a player's gesture
// (page.evaluate counts as one, and would let the page's sound start by itself).
async function reader(page) {
  const cdp = await page.createCDPSession();
  return async (expression) => {
    const r = await cdp.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(expression + ": " + r.exceptionDetails.text);
    return r.result.value;
  };
}

// The game's first scene has run. A game that never starts (a page whose script hangs)
// fails the test here rather than holding it until the protocol times out.
function started(ready) {
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error("the game did not start within 60 s")), 60000);
  });
  return Promise.race([ready, late]).finally(() => clearTimeout(timer));
}

// Asks probe() until it answers `wanted`, for 5 s or so (the page's events arrive between
// the protocol's calls), then fails naming `what` and the last answer.
async function until(what, probe, wanted) {
  let seen;
  for (let i = 0; i < 100; i++) {
    seen = await probe();
    if (seen === wanted) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.equal(seen, wanted, what);
}

// Plays in a browser context of its own (its own storage), closed afterwards.
async function inContext(play) {
  const context = await browser.createBrowserContext();
  try {
    return await play(context);
  } finally {
    await context.close();
  }
}

// A page of the game in its own browser context (its own storage), the protocol ready.
async function open(context, { viewport = phone, query = "?script" } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
  await page.emulate({ viewport, userAgent: phoneAgent });
  await page.goto(address + query);
  await started(page.evaluate(() => window.curbside.ready));
  page.problems = problems;
  return page;
}

async function run(page, line) {
  const answer = await page.evaluate((l) => window.curbside.run(l), line);
  return answer;
}

async function ok(page, line) {
  const answer = await run(page, line);
  assert.ok(answer && answer.ok, `${line} -> ${JSON.stringify(answer)}`);
  return answer;
}

const scene = async (page) => (await ok(page, "engine")).scene;

// A finger on a widget, where the page shows it.
async function placeOf(page, target) {
  const at = await ok(page, "onscreen " + target);
  return { x: at.centerX, y: at.centerY };
}

// How many distinct colours a PNG data URL holds (sampled on a grid).
function coloursIn(page, dataUrl) {
  return page.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const seen = new Set();
    for (let y = 0; y < c.height; y += 17)
      for (let x = 0; x < c.width; x += 17) seen.add(g.getImageData(x, y, 1, 1).data.join(","));
    return seen.size;
  }, dataUrl);
}

describe("a phone held sideways", () => {
  let context, page;
  before(async () => {
    context = await browser.createBrowserContext();
    page = await open(context);
  });
  after(() => context.close());

  test("draws with WebGL 2 at two pixels per CSS pixel, at most", async () => {
    const shot = await ok(page, "screenshot");
    const ratio = Math.min(phone.deviceScaleFactor, 2);
    assert.equal(shot.width, phone.width * ratio);
    assert.equal(shot.height, phone.height * ratio);
    assert.deepEqual(await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]),
      [phone.width, phone.height], "the canvas fills the page");
    assert.ok(await page.evaluate(() => !!document.createElement("canvas").getContext("webgl2")));
  });

  test("plays the consent and splash screens to the main menu", async () => {
    for (const line of ["consent user dismiss", "load Consent", "seconds 1.2", "click AcceptBtn", "frames 2"])
      await ok(page, line);
    assert.equal(await scene(page), "Splash");
    await ok(page, "seconds 6.5");
    assert.equal(await scene(page), "MainMenu");
  });

  test("a finger on PLAY and on the passenger mode starts a drive", async () => {
    // Just inside PLAY's far corner: a finger lands where the page shows the widget only
    // if CSS pixels map onto the canvas's exactly.
    const play = await ok(page, "onscreen PlayBtn");
    await page.touchscreen.tap(play.x + play.width - 3, play.y + play.height - 3);
    await ok(page, "frames 3");
    assert.equal(await scene(page), "LevelModes");
    const mode = await placeOf(page, "PassengerModeBtn");
    await page.touchscreen.tap(mode.x, mode.y);
    await ok(page, "frames 2");
    assert.equal((await ok(page, "pref get LevelMode")).value, 0);
    await ok(page, "seconds 5");
    assert.equal(await scene(page), "GamePlay");
  });

  test("holding the gas pedal by touch speeds the taxi up, and the town is drawn", async () => {
    const speed = async () => Number((await ok(page, "get SpeedText")).text);
    assert.equal(await speed(), 0);
    const gas = await placeOf(page, "RacePedal");
    await page.touchscreen.touchStart(gas.x, gas.y);
    await ok(page, "seconds 2");
    const held = await speed();
    await page.touchscreen.touchEnd();
    await ok(page, "frames 2");
    assert.ok(held > 5, `the speed after 2 s on the gas is ${held} km/h`);
    const shot = await ok(page, "screenshot");
    assert.ok(await coloursIn(page, shot.dataUrl) > 50, "the screenshot is nearly one colour");
  });

  test("two fingers at once: the gas held while steering left", async () => {
    const gas = await placeOf(page, "RacePedal");
    const left = await placeOf(page, "LeftBtn");
    const cdp = await page.createCDPSession();
    const fingers = [{ x: gas.x, y: gas.y, id: 1 }, { x: left.x, y: left.y, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers });
    await ok(page, "frames 5");
    const held = (await ok(page, "inspect parado_manger")).fields;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await ok(page, "frames 2");
    const released = (await ok(page, "inspect parado_manger")).fields;
    assert.deepEqual([held.Accelerate, held.Left], [true, true]);
    assert.deepEqual([released.Accelerate, released.Left], [false, false]);
  });

  test("reports no script errors", () => {
    assert.deepEqual(page.problems, []);
  });
});

describe("the player's first tap", () => {
  test("starts the sound, and asks for the motion sensor there, once", () => inContext(async (context) => {
    const page = await context.newPage();
    // Browsers that ask for the motion sensor: what asked, and from which event.
    await page.evaluateOnNewDocument(() => {
      window.motionAsked = [];
      DeviceMotionEvent.requestPermission = async () => {
        window.motionAsked.push(window.event ? `${window.event.type} ${window.event.isTrusted}` : "no event");
        return "granted";
      };
    });
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    const read = await reader(page);
    await page.goto(address);  // the player's page, nothing scripted
    await started(read("window.curbside.ready.then(() => true)"));
    const sound = () => read("Module.SDL2.audioContext.state");
    assert.equal(await sound(), "suspended", "the sound plays before any tap");
    assert.deepEqual(await read("window.motionAsked"), []);
    const cdp = await page.createCDPSession();
    const tap = async () => {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: phone.width / 2, y: 40 }] });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    await tap();
    await until("the sound after the first tap", sound, "running");
    await tap();
    assert.deepEqual(await read("window.motionAsked"), ["touchend true"]);
  }));
});

// Tilt through the browser's own motion sensor (DevTools' sensor override feeds the page's
// devicemotion events), with the phone held either way round.
describe("tilt steering", () => {
  test("the phone's lean steers the taxi's front wheels", () => inContext(async (context) => {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    const flat = { x: 0, y: 0, z: 9.8 };
    await cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type: "accelerometer" });
    await cdp.send("Emulation.setSensorOverrideReadings", { type: "accelerometer", reading: { xyz: flat } });
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    await page.goto(address + "?script");
    await started(page.evaluate(() => window.curbside.ready));
    await ok(page, "pref set ControlIndex int 2");
    await ok(page, "load GamePlay");
    const steering = async () => {
      await ok(page, "frames 2");
      return Math.sign((await ok(page, "inspect SimpleCarController_new")).fields.m_steeringAngle);
    };
    // Readings are the browser's: m/s², along the phone's own axes, the reaction to gravity.
    const cases = [
      { held: "landscapePrimary", angle: 90, reading: { x: 0, y: 3, z: 9.3 }, steer: 1 },
      { held: "landscapePrimary", angle: 90, reading: flat, steer: 0 },
      { held: "landscapePrimary", angle: 90, reading: { x: 0, y: -3, z: 9.3 }, steer: -1 },
      { held: "landscapePrimary", angle: 90, reading: { x: 0, y: 0.5, z: 9.8 }, steer: 0 },  // within the dead zone
      { held: "landscapeSecondary", angle: 270, reading: { x: 0, y: -3, z: 9.3 }, steer: 1 },
      { held: "landscapeSecondary", angle: 270, reading: { x: 0, y: 3, z: 9.3 }, steer: -1 },
    ];
    for (const c of cases) {
      await cdp.send("Emulation.setDeviceMetricsOverride", { width: phone.width, height: phone.height,
        deviceScaleFactor: phone.deviceScaleFactor, mobile: true, screenOrientation: { type: c.held, angle: c.angle } });
      await cdp.send("Emulation.setSensorOverrideReadings", { type: "accelerometer", reading: { xyz: c.reading } });
      await until(`steering, held ${c.held}, reading ${JSON.stringify(c.reading)}`, steering, c.steer);
    }
  }));
});

describe("saves", () => {
  test("a stored value is kept across a reload", () => inContext(async (context) => {
    const page = await open(context);
    await ok(page, "pref set BrowserTestValue int 4242");
    await ok(page, "pref flush");  // answered once the browser's storage has it
    await page.reload();
    await started(page.evaluate(() => window.curbside.ready));
    const kept = await ok(page, "pref get BrowserTestValue");
    assert.equal(kept.value, 4242);
  }));

  test("a damaged store falls back to its backup", () => inContext(async (context) => {
    const page = await open(context);
    await ok(page, "pref set Kept int 1");
    await ok(page, "pref flush");
    await ok(page, "pref set Kept int 2");
    await ok(page, "pref flush");  // the store holds 2, its backup 1
    await page.evaluate(async () => {
      FS.writeFile("/saves/curbside/prefs", "not a store");
      await window.curbside.saved();
      Module.curbsideSaves.persist();
      await window.curbside.saved();
    });
    await page.reload();
    await started(page.evaluate(() => window.curbside.ready));
    assert.equal((await ok(page, "pref get Kept")).value, 1);
    const errors = (await ok(page, "log")).error.join("\n");
    assert.match(errors, /prefs/);
  }));
});

describe("installable", () => {
  test("has a manifest with the game's icon, and starts offline once loaded", () => inContext(async (context) => {
    const page = await open(context, { query: "" });
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    assert.ok(manifest.icons.some((i) => i.sizes === "512x512"));
    assert.equal(manifest.display, "fullscreen");
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const worker = registration.active;
      // Every file is in the copy once the worker has installed.
      return !!worker;
    });
    await page.setOfflineMode(true);
    await page.reload();
    await started(page.evaluate(() => window.curbside.ready));
    assert.ok((await ok(page, "engine")).scene);
    await page.setOfflineMode(false);
  }));
});

// The scenario scripts, as tests/menus/launch_chain_test.cpp plays them: every command
// succeeds and every "#expect" waypoint holds.
describe("scenario scripts in the page", () => {
  for (const name of ["launch_chain.script", "level_mode.script"]) {
    test(name, () => inContext(async (context) => {
      const page = await open(context);
      const lines = readFileSync(join(source, "tests/scenarios", name), "utf8").split("\n");
      let waypoints = 0;
      for (const [i, line] of lines.entries()) {
        const where = `${name} line ${i + 1}: ${line}`;
        if (line.startsWith("#expect")) {
          const [, what, key, value] = line.split(/\s+/);
          waypoints++;
          if (what === "scene") assert.equal(await scene(page), key, where);
          else if (what === "pref") assert.equal(String((await ok(page, "pref get " + key)).value ?? 0), value, where);
          else if (what === "active") assert.equal(String((await ok(page, "get " + key)).activeInHierarchy), value, where);
          else assert.fail("unknown waypoint: " + where);
          continue;
        }
        const answer = await run(page, line);
        if (answer) assert.ok(answer.ok, `${where} -> ${JSON.stringify(answer)}`);
      }
      assert.ok(waypoints > 5, `${name} checked only ${waypoints} waypoints`);
    }));
  }
});

// The consent screen's link opens the privacy policy in a new tab (window.open, which the
// page here records instead of opening).
describe("links", () => {
  test("a link opens its address in a new tab", () => inContext(async (context) => {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      window.openedTabs = [];
      window.open = (url, target, features) => { window.openedTabs.push([url, target, features]); return null; };
    });
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    await page.goto(address + "?script");
    await started(page.evaluate(() => window.curbside.ready));
    await ok(page, "net none");  // offline, the screen itself asks for consent
    await ok(page, "load Consent");
    await ok(page, "seconds 0.2");
    await ok(page, "click PrivacyPolicyBtn");
    await ok(page, "frames 2");
    const opened = await page.evaluate(() => window.openedTabs);
    assert.deepEqual(opened, [["https://curbside.example.com/privacy", "_blank", "noopener"]]);
  }));
});

// A second page of the game in the same browser context (the same storage), not waiting
// for its game to start.
async function another(context, query = "?script") {
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: phoneAgent });
  await page.goto(address + query);
  return page;
}
const cardUp = (page) => page.evaluate(() => !document.getElementById("other-tab").hidden);
const isReady = (page) => page.evaluate(() => Promise.race([window.curbside.ready.then(() => true),
  new Promise((r) => setTimeout(() => r(false), 100))]));

// Two tabs on one site: one plays; the other shows a card and plays only once the first
// has gone or is taken over, with the first tab's unsaved change in its saves.
describe("two tabs", () => {
  const cases = [
    { how: "the second takes the game over", end: async (first, second) => {
      await second.bringToFront();  // the player turns to it
      await second.tap("#take-over");
      await until("the first tab's card after the take-over", () => cardUp(first), true);
    } },
    { how: "the first tab is closed", end: async (first) => first.close({ runBeforeUnload: true }) },
  ];
  for (const c of cases) {
    test(c.how, () => inContext(async (context) => {
      const first = await open(context);
      await ok(first, "pref set TabValue int 31");  // not flushed: the store waits 3 s
      const second = await another(context);
      await until("the second tab's card", () => cardUp(second), true);
      assert.equal(await isReady(second), false, "the second tab's game started beside the first's");
      await c.end(first, second);
      await started(second.evaluate(() => window.curbside.ready));
      assert.equal(await cardUp(second), false);
      assert.equal((await ok(second, "pref get TabValue")).value, 31, "the first tab's change was lost");
      if (!first.isClosed()) {
        const frame = (await ok(first, "engine")).frame;
        await ok(second, "pref set TabValue int 32");
        await ok(second, "pref flush");
        await ok(first, "pref set TabValue int 99");
        await ok(first, "pref flush");  // a tab that lost the game writes no more
        assert.equal((await ok(first, "engine")).frame >= frame, true);
        const third = await another(context);
        await second.close({ runBeforeUnload: true });
        await started(third.evaluate(() => window.curbside.ready));
        assert.equal((await ok(third, "pref get TabValue")).value, 32, "the tab that lost the game wrote over it");
        // The first tab takes it back: it starts again from the saves.
        await first.bringToFront();
        await Promise.all([first.waitForNavigation(), first.tap("#take-over")]);
        await started(first.evaluate(() => window.curbside.ready));
        await until("the third tab's card", () => cardUp(third), true);
        assert.equal((await ok(first, "pref get TabValue")).value, 32);
      }
    }));
  }
});

// The page's storage when the site's data is cleared mid-session, and when it never answers.
describe("the page's storage", () => {
  const cleared = (types) => async (page) => {
    const cdp = await page.createCDPSession();
    await cdp.send("Storage.clearDataForOrigin", { origin: new URL(address).origin, storageTypes: types });
  };
  for (const [how, clear] of [["the site's databases cleared", cleared("indexeddb")],
    ["all the site's data cleared", cleared("all")]]) {
    test(`${how}: the next save writes the whole store again`, () => inContext(async (context) => {
      const page = await open(context);
      await ok(page, "pref set Before int 1");
      await ok(page, "pref flush");
      await clear(page);
      await ok(page, "pref set After int 2");
      const flushed = await ok(page, "pref flush");
      assert.equal(flushed.storageError, undefined);
      await page.reload();
      await started(page.evaluate(() => window.curbside.ready));
      assert.deepEqual([(await ok(page, "pref get Before")).value, (await ok(page, "pref get After")).value], [1, 2]);
    }));
  }

  test("a write that never finishes: a line's answer is an error within the time limit", () => inContext(async (context) => {
    const page = await open(context);
    await page.evaluate(() => {
      Module.curbsideSaves.timeLimit = 500;
      window.getDB = IDBFS.getDB;
      IDBFS.getDB = () => {};  // the browser's storage never answers
    });
    await ok(page, "pref set Late int 5");
    const answer = await run(page, "pref flush");
    assert.equal(answer.ok, false);
    assert.match(answer.error, /within 0.5 s/);
    // Once the storage answers again, the writes go on.
    await page.evaluate(() => { IDBFS.getDB = window.getDB; });
    await until("a flush once the storage answers", async () => (await run(page, "pref flush")).ok, true);
    await page.reload();
    await started(page.evaluate(() => window.curbside.ready));
    assert.equal((await ok(page, "pref get Late")).value, 5);
  }));
});

// A change the store has not written yet (it waits 3 s, and not at all while the page is
// hidden) outlives the page.
describe("the page going away right after a change", () => {
  const hide = (page) => page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  const cases = [
    { leave: "reloaded", go: async (page) => {
      await page.reload();
      return page;
    } },
    { leave: "hidden, then killed", go: async (page, context) => {
      await hide(page);
      await page.evaluate(() => window.curbside.saved());
      const crashed = new Promise((resolve) => page.once("error", resolve));
      const cdp = await page.createCDPSession();
      cdp.send("Page.crash").catch(() => {});  // answered by nobody: the page is gone
      await crashed;
      await page.close().catch(() => {});
      return open(context);
    } },
  ];
  for (const c of cases) {
    test(c.leave, () => inContext(async (context) => {
      const page = await open(context);
      await ok(page, "pref set MyMusicValue float 0.5");
      const after = await c.go(page, context);
      await started(after.evaluate(() => window.curbside.ready));
      assert.equal((await ok(after, "pref get MyMusicValue")).value, 0.5);
    }));
  }
});

// Held upright, the card asks to turn the phone and the game stands still under it: no
// frame runs, so no full-screen ad opens unseen.
describe("the phone held upright", () => {
  test("pauses the game until it is turned", () => inContext(async (context) => {
    const page = await context.newPage();
    const upright = { ...phone, width: phone.height, height: phone.width, isLandscape: false };
    await page.emulate({ viewport: upright, userAgent: phoneAgent });
    const read = await reader(page);
    await page.goto(address);  // the player's page: real frames
    await started(read("window.curbside.ready.then(() => true)"));
    const steps = [
      { held: "upright", viewport: upright, card: true, moves: false },
      { held: "sideways", viewport: phone, card: false, moves: true },
      { held: "upright again", viewport: upright, card: true, moves: false },
    ];
    for (const s of steps) {
      await page.setViewport(s.viewport);
      await until(`the turn card, ${s.held}`,
        () => read("getComputedStyle(document.getElementById('turn')).display !== 'none'"), s.card);
      await new Promise((r) => setTimeout(r, 300));
      const before = (await ok(page, "engine")).frame;
      await new Promise((r) => setTimeout(r, 1000));
      const after = (await ok(page, "engine")).frame;
      assert.equal(after > before, s.moves, `${s.held}: frames ${before} -> ${after}`);
    }
    const ads = (await ok(page, "log")).info.filter((l) => /impression|paid/i.test(l));
    assert.deepEqual(ads, []);
  }));
});

// The phone's services as the page uses them. Headless Chromium lacks some (a wake lock
// needs a visible screen, there is no motor, no install offer, no iPhone's audio
// session), so those are stood in for before the page loads, and what the page asks of
// them is recorded in window.asked.
describe("the page on a phone", () => {
  const standIns = () => {
    window.asked = [];
    const ask = (what) => window.asked.push(what);
    Object.defineProperty(navigator, "wakeLock", { value: { request: async (type) => {
      ask("wake lock " + type);
      const lock = new EventTarget();
      lock.release = async () => { ask("wake lock released"); lock.dispatchEvent(new Event("release")); };
      window.wakeLock = lock;
      return lock;
    } } });
    navigator.vibrate = (ms) => { ask("vibrate " + ms); return true; };
    navigator.storage.persist = async () => { ask("persist"); return true; };
    Object.defineProperty(navigator, "audioSession", { value: { type: "auto" } });
  };
  async function phonePage(context, { query = "?script", userAgent = phoneAgent, viewport = phone } = {}) {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(standIns);
    await page.emulate({ viewport, userAgent });
    await page.goto(address + query);
    await started(page.evaluate(() => window.curbside.ready));
    return page;
  }
  // What the page asked since the last look, of those that start with `what`.
  const asked = async (page, what = "") =>
    (await page.evaluate(() => window.asked.splice(0))).filter((a) => a.startsWith(what));
  const setVisibility = (page, state) => page.evaluate((s) => {
    Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);

  test("the network's state is the game's reachability", () => inContext(async (context) => {
    const page = await phonePage(context);
    const reach = async () => (await ok(page, "engine")).reachability;
    for (const [offline, wanted] of [[true, "none"], [false, "lan"], [true, "none"], [false, "lan"]]) {
      await page.setOfflineMode(offline);
      await until(`the reachability ${offline ? "offline" : "online"}`, reach, wanted);
    }
  }));

  // The consent screen asks for the network in its first frame, before the page is ready.
  test("offline from the start, the consent flow takes its offline path", () => inContext(async (context) => {
    // The player's page, started again offline from its copy: its first frame runs before
    // the page is ready.
    const page = await open(context, { query: "" });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await started(page.evaluate(() => window.curbside.ready));
    assert.equal((await ok(page, "engine")).reachability, "none");
    const consent = await ok(page, "consent");
    assert.deepEqual([consent.status, consent.formAvailable], ["unknown", false],
      `the consent SDK was asked for an update offline: ${JSON.stringify(consent)}`);
  }));

  test("keeps the screen awake while the game asks, taken again when the page comes back", () => inContext(async (context) => {
    const page = await phonePage(context);
    await ok(page, "frames 1");
    assert.deepEqual(await asked(page, "wake lock"), [], "the screen kept awake on the consent screen");
    await ok(page, "pref set LevelMode int 1");
    await ok(page, "load GamePlay");  // the drive (its ad manager asks for it)
    await ok(page, "frames 1");
    assert.equal((await ok(page, "engine")).sleepTimeout, -1, "the game did not ask");
    assert.deepEqual(await asked(page, "wake lock"), ["wake lock screen"]);
    // Hidden, the browser lets the lock go; back, the page takes it again.
    await setVisibility(page, "hidden");
    await page.evaluate(() => window.wakeLock.release());
    await setVisibility(page, "visible");
    await until("the wake lock taken again", async () => (await page.evaluate(() => window.asked.join())).includes("screen"), true);
    assert.deepEqual(await asked(page, "wake lock"), ["wake lock released", "wake lock screen"]);
  }));

  test("asks once to keep the site's storage, after the first save", () => inContext(async (context) => {
    const page = await phonePage(context);
    const persists = () => asked(page, "persist");
    await ok(page, "pref set Coins int 1");
    assert.deepEqual(await persists(), []);
    await ok(page, "pref flush");
    await ok(page, "pref set Coins int 2");
    await ok(page, "pref flush");
    assert.deepEqual(await persists(), ["persist"]);
  }));

  test("plays its sound as media on an iPhone, despite the mute switch", () => inContext(async (context) => {
    const page = await phonePage(context);
    assert.equal(await page.evaluate(() => navigator.audioSession.type), "playback");
  }));

  test("the vibration motor pulses when a bay is complete", () => inContext(async (context) => {
    const page = await phonePage(context);
    for (const line of ["pref set MySoundValue float 1", "pref set LevelMode int 0", "load GamePlay", "seconds 15.1",
      "click AcceptCallBtn"])
      await ok(page, line);
    const stop = (await ok(page, "inspect CanavasMannager")).fields.indexP;
    const [x, , z] = (await ok(page, `get Stop${stop}`)).position;
    await asked(page);
    await ok(page, `place TaxiClassic ${x} 0.05 ${z} 0`);
    await ok(page, "seconds 8");
    assert.equal((await ok(page, "pref get ParkingValue")).value, 1, "the bay did not complete");
    assert.deepEqual(await asked(page, "vibrate"), ["vibrate 25"]);
  }));

  // The safe area as a phone with a notch reports it (DevTools' override of
  // env(safe-area-inset-*)): the drive's left-hand button stays clear of it.
  test("lays the widgets out inside the screen's safe area", () => inContext(async (context) => {
    const page = await phonePage(context);
    const cdp = await page.createCDPSession();
    await ok(page, "load GamePlay");
    for (const inset of [0, 48, 0]) {
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: inset, right: inset } });
      await page.evaluate(() => window.dispatchEvent(new Event("resize")));
      await ok(page, "frames 2");
      const pause = await ok(page, "onscreen PauseBtn");
      const left = await ok(page, "onscreen LeftBtn");
      assert.ok(left.x >= inset, `with a ${inset} px inset the left button is at ${left.x}`);
      assert.ok(pause.x + pause.width <= phone.width - inset + 0.5, `with a ${inset} px inset the pause button ends at ${pause.x + pause.width}`);
      if (inset === 0) assert.ok(left.x < 48, "the left button keeps to the edge without a notch");
    }
  }));

  test("a tap goes full screen again after the player left it", () => inContext(async (context) => {
    const page = await phonePage(context, { query: "" });
    const full = () => page.evaluate(() => !!document.fullscreenElement);
    for (let round = 0; round < 2; round++) {
      await page.touchscreen.tap(phone.width / 2, 40);
      await until(`full screen after tap ${round + 1}`, full, true);
      await page.evaluate(() => document.exitFullscreen());
      await until("out of full screen", full, false);
    }
  }));

  test("the install offer: a button in the settings where the browser has one", () => inContext(async (context) => {
    const page = await phonePage(context);
    const button = () => page.evaluate(() => !document.getElementById("install").hidden);
    await page.evaluate(() => {
      const offer = new Event("beforeinstallprompt", { cancelable: true });
      offer.prompt = () => window.asked.push("install prompt");
      offer.userChoice = Promise.resolve({ outcome: "accepted" });
      window.dispatchEvent(offer);
    });
    for (const line of ["load MainMenu", "frames 30"]) await ok(page, line);
    assert.equal(await button(), false, "the install button outside the settings");
    for (const line of ["click SettingBtn", "frames 30"]) await ok(page, line);
    assert.equal(await button(), true, "no install button in the settings");
    await page.tap("#install");
    await until("the offer taken", button, false);
    assert.deepEqual(await asked(page, "install"), ["install prompt"]);
  }));

  test("on an iPhone, a card tells once how to add the game to the home screen", () => inContext(async (context) => {
    const iphone = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1";
    const card = (page) => page.evaluate(() => !document.getElementById("home-screen").hidden);
    const first = await phonePage(context, { query: "", userAgent: iphone });
    assert.equal(await card(first), true);
    await first.tap("#home-screen-ok");
    assert.equal(await card(first), false);
    await first.reload();
    await started(first.evaluate(() => window.curbside.ready));
    assert.equal(await card(first), false, "the card came again");
    const android = await phonePage(await browser.createBrowserContext(), { query: "" });
    assert.equal(await card(android), false, "the card on a browser that offers to install");
    await android.browserContext().close();
  }));
});
