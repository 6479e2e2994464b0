// How long loading "GamePlay" holds the browser's thread, in headless Chromium (software
// WebGL, a phone held sideways): the load with its first frame, first and second time,
// and the longest gap between animation frames in the seconds after each (tiles still
// being built then show up here); then the same after the doors open in a stop's bay (the
// tiles round the parked taxi built again). Prints one JSON object. After scripts/web --no-serve:
//   taskset -c 0-3 node scripts/web-load-bench.mjs [--runs N] [--after S] [--port N]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, serve } from "../web/chromium.mjs";

const root = resolve(fileURLToPath(new URL(".", import.meta.url)), "..");
const site = join(root, "build/web/site");
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const runs = arg("--runs", 3), afterSeconds = arg("--after", 3);
const phone = { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };

// The page's own server on a port of its own (--port), and Chromium drawing in software.
const port = arg("--port", 8763);
const { server, address: listening } = serve(site, port);
process.on("exit", () => server.kill());  // also when something below fails
const address = await listening;
const profile = mkdtempSync(join(tmpdir(), "curbside-load-bench-"));
const browser = await launch({ userDataDir: profile });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const results = [];
for (let r = 0; r < runs; r++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone });
  await page.goto(address + "?scene=MainMenu");
  await page.evaluate(() => window.curbside.ready);
  const run = (line) => page.evaluate((l) => window.curbside.run(l), line);
  await run("pref set LevelMode int 0");
  const loads = [];
  for (let i = 0; i < 2; i++) {
    await run("load MainMenu");
    await new Promise((ok) => setTimeout(ok, 1000));
    // Animation frames are timed from a second before the load to some seconds after it;
    // the load itself is the time until the page's protocol answers it.
    const m = await page.evaluate(async (seconds) => {
      const gaps = [];
      let last = performance.now(), stop = false;
      const tick = (now) => {
        gaps.push({ at: now, ms: now - last });
        last = now;
        if (!stop) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
      await new Promise((ok) => setTimeout(ok, 1000));
      await window.curbside.run("timings");
      const t0 = performance.now();
      await window.curbside.run("load GamePlay");
      const loadMs = performance.now() - t0;
      // The game's own clock on the frame the protocol ran after building the scene (the
      // navigation mesh is built in that frame).
      const first = await window.curbside.run("timings");
      await new Promise((ok) => setTimeout(ok, seconds * 1000));
      stop = true;
      const before = gaps.filter((g) => g.at < t0).map((g) => g.ms).sort((a, b) => a - b);
      const after = gaps.filter((g) => g.at >= t0).map((g) => g.ms);
      return { loadMs, firstFrameMs: first.slowestFrameMs, firstFrameLogicMs: first.msPerFrame.logic,
        longestFrameAfterMs: Math.max(...after), framesAfter: after.length,
        medianFrameBeforeMs: before[Math.floor(before.length / 2)],
        framesOver100ms: after.filter((ms) => ms > 100).map(Math.round) };
    }, afterSeconds);
    const town = await run("get Town");
    loads.push({ ...m, navMeshTiles: town.navMeshTiles, navTilesPending: town.navTilesPending });
  }
  // The rebuild round a parked taxi: in the first stop's bay with the doors open, the
  // tiles under it are built again (a few a frame without threads).
  const bay = await run("get Stop0");
  await run(`place TaxiClassic ${bay.position[0]} 0.1 ${bay.position[2]} ${bay.yaw}`);
  await run("frames 30");
  await run("call CanavasMannager.PessangerPickUpFunction");
  const parked = await page.evaluate(async () => {
    let last = performance.now(), frames = 0, pendingAtOpen = 0, framesToBuild = 0;
    const gaps = [];
    await window.curbside.run("call CanavasMannager.OpenDoorParkBtnFunction");
    pendingAtOpen = (await window.curbside.run("get Town")).navTilesPending;
    const t0 = performance.now();
    await new Promise((done) => {
      const tick = async (now) => {
        gaps.push(now - last);
        last = now;
        ++frames;
        if (!framesToBuild && (await window.curbside.run("get Town")).navTilesPending === 0) framesToBuild = frames;
        if (now - t0 < 2000) requestAnimationFrame(tick);
        else done();
      };
      requestAnimationFrame(tick);
    });
    gaps.sort((a, b) => a - b);
    return { pendingAtOpen, framesToBuild, longestFrameAfterMs: gaps[gaps.length - 1],
      medianFrameAfterMs: gaps[Math.floor(gaps.length / 2)], frames };
  });
  const log = await run("log");
  results.push({ loads, parked, navigationLines: log.info.concat(log.error).filter((l) => l.startsWith("Navigation")) });
  await context.close();
}
await browser.close();
server.kill();
rmSync(profile, { recursive: true, force: true });

const pick = (k, i) => results.map((r) => r.loads[i][k]);
console.log(JSON.stringify({
  firstLoadMs: { each: pick("loadMs", 0).map(Math.round), median: Math.round(median(pick("loadMs", 0))) },
  firstLongestFrameAfterMs: Math.round(Math.max(...pick("longestFrameAfterMs", 0))),
  secondLoadMs: { each: pick("loadMs", 1).map(Math.round), median: Math.round(median(pick("loadMs", 1))) },
  secondLongestFrameAfterMs: Math.round(Math.max(...pick("longestFrameAfterMs", 1))),
  parkedLongestFrameAfterMs: Math.round(Math.max(...results.map((r) => r.parked.longestFrameAfterMs))),
  runs: results,
}, null, 1));
