// Measures the browser build in headless Chromium (software WebGL): the download (raw and
// gzipped), cold and warm loads to the first drawn frame, frames per second driving in
// the town, and memory. Prints one JSON object. Run it on quiet cores, after
// scripts/web --no-serve:
//   taskset -c 0-3 node web/measure.mjs [--runs N] [--seconds S] [--dpr R] [--render-scale S]
//     [--size WxH] [--native build/ci/app/curbside]
// --native also drives the windowed game (on $DISPLAY; its window is 1280x720, so compare
// with --size 1280x720 --dpr 1) through the same stretch and gives the ratio of the two frame rates; the window's rate counts at
// most 60, the browser's animation-frame rate.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";

const here = fileURLToPath(new URL(".", import.meta.url));
const require = createRequire(join(here, "test/package.json"));
const puppeteer = (await import(require.resolve("puppeteer-core"))).default;
const site = join(resolve(here, ".."), "build/web/site");
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const runs = arg("--runs", 3), seconds = arg("--seconds", 10), ratio = arg("--dpr", 3);
// The town's render scale while driving; without it the game picks its own.
const scale = process.argv.includes("--render-scale") ? "&render-scale=" + arg("--render-scale", 1) : "";
const [width, height] = (process.argv.includes("--size") ? process.argv[process.argv.indexOf("--size") + 1] : "844x390").split("x").map(Number);
const native = process.argv.includes("--native") ? process.argv[process.argv.indexOf("--native") + 1] : null;
const phone = { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true, isLandscape: true };

const download = {};
for (const f of ["curbside.wasm", "curbside.js", "curbside.data"]) {
  const bytes = readFileSync(join(site, f));
  download[f] = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
}
download.total = Object.values(download).reduce((t, f) => ({ raw: t.raw + f.raw, gzip: t.gzip + f.gzip }), { raw: 0, gzip: 0 });

const server = spawn(process.execPath, [join(here, "serve.mjs"), "--root", site, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
const address = await new Promise((ok) => server.stdout.on("data", (c) => {
  const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(c));
  if (m) ok(m[0]);
}));
const profile = mkdtempSync(join(tmpdir(), "curbside-measure-"));
const args = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile, args, protocolTimeout: 600000 });

// Milliseconds from the start of navigation to the first drawn frame (curbside.ready).
const readyAt = (page) => page.evaluate(() => window.curbside.ready.then(() => performance.now()));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const cold = [], warm = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone });
  await page.goto(address);
  cold.push(await readyAt(page));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  warm.push(await readyAt(page));
  await context.close();
}

// Driving: the player's page (time moves with the browser's frames), the town drawn at
// the full device resolution, the gas held.
const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.emulate({ viewport: phone });
await page.goto(address + "?scene=GamePlay" + scale);
await readyAt(page);
const run = (line) => page.evaluate((l) => window.curbside.run(l), line);
await new Promise((r) => setTimeout(r, 2000));
await run("down RacePedal");
await run("timings");
const started = Date.now();
await new Promise((r) => setTimeout(r, seconds * 1000));
const timings = await run("timings");
const wall = (Date.now() - started) / 1000;
const log = await run("log");
const nativeDrive = native ? await driveNatively() : null;
const memory = await page.evaluate(() => ({ wasmHeapMB: HEAP8.length / 1048576, jsHeapMB: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : null }));
const metrics = await page.metrics();
await browser.close();
server.kill();
rmSync(profile, { recursive: true, force: true });

console.log(JSON.stringify({
  download,
  loadToFirstFrameMs: { cold: cold.map(Math.round), coldMedian: Math.round(median(cold)), warm: warm.map(Math.round), warmMedian: Math.round(median(warm)) },
  driving: { dpr: ratio, renderScaleLines: log.info.filter((l) => l.startsWith("Render scale")), seconds: wall, frames: timings.frames, fps: timings.frames / wall, msPerFrame: timings.msPerFrame, slowestFrameMs: timings.slowestFrameMs },
  native: nativeDrive && { ...nativeDrive, ratio: timings.frames / wall / Math.min(60, nativeDrive.fps) },
  memory: { ...memory, jsHeapUsedMB: metrics.JSHeapUsedSize / 1048576 },
}, null, 1));

// The windowed game through the same drive, its frames as fast as they come (a script's
// frames wait for nothing).
async function driveNatively() {
  const data = mkdtempSync(join(tmpdir(), "curbside-native-"));
  const game = spawn(native, ["--script", "-", "--data-dir", data, "--render-scale", "1"], { stdio: ["pipe", "pipe", "inherit"]
  });
  const lines = [];
  let waiting = null, buffered = "";
  game.stdout.on("data", (c) => {
    buffered += c;
    let i;
    while ((i = buffered.indexOf("\n")) >= 0) {
      lines.push(JSON.parse(buffered.slice(0, i)));
      buffered = buffered.slice(i + 1);
      if (waiting) waiting();
    }
  });
  const say = (line) => new Promise((ok) => {
    waiting = () => { if (lines.length) { waiting = null; ok(lines.shift()); } };
    game.stdin.write(line + "\n");
  });
  await say("load GamePlay");
  await say("seconds 2");
  await say("down RacePedal");
  const frames = seconds * 60;
  const t0 = Date.now();
  await say("frames " + frames);
  const wall = (Date.now() - t0) / 1000;
  const shot = await say("timings");
  game.stdin.end();
  await new Promise((ok) => game.on("exit", ok));
  rmSync(data, { recursive: true, force: true });
  return { frames, seconds: wall, fps: frames / wall, msPerFrame: shot.msPerFrame };
}
