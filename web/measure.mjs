// Measures the browser build in headless Chromium (software WebGL): the download (raw and
// gzipped), cold and warm loads to the first drawn frame, frames per second driving in
// the town, and memory. Prints one JSON object. Run it on quiet cores, after
// scripts/web --no-serve:
//   taskset -c 0-3 node web/measure.mjs [--runs N] [--seconds S] [--dpr R] [--render-scale S]
//     [--size WxH] [--native build/ci/app/curbside] [--rasterisers swiftshader,llvmpipe]
// The drive: the player's page on "GamePlay" (time moves with the browser's frames), the
// gas held from the start. --native drives the windowed game (on $DISPLAY) through the same
// stretch on its own clock ("realtime"), its window resized to the browser's drawing
// buffer (the page's CSS size x the pixel ratio) at the same render scale, so both draw
// the same pixels on the same cores (the taskset above holds for Chromium, its GPU
// process and the game alike). The ratio is the browser's frame rate over the window's.
// Chromium draws WebGL with SwiftShader; "llvmpipe" runs the same drive through ANGLE's
// OpenGL backend on Mesa's llvmpipe, the window's own rasteriser, which tells the
// browser's own cost (wasm, WebGL, the compositor) from its rasteriser's.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { launch, serve } from "./chromium.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const site = join(resolve(here, ".."), "build/web/site");
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const runs = arg("--runs", 3), seconds = arg("--seconds", 10), ratio = arg("--dpr", 3);
// The town's render scale while driving; without it the game picks its own.
const scale = process.argv.includes("--render-scale") ? "&render-scale=" + arg("--render-scale", 1) : "";
const [width, height] = (process.argv.includes("--size") ? process.argv[process.argv.indexOf("--size") + 1] : "844x390").split("x").map(Number);
const text = (name, fallback) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : fallback);
const native = text("--native", null);
const rasterisers = text("--rasterisers", "swiftshader").split(",");
const phone = { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true, isLandscape: true };

const download = {};
for (const f of ["curbside.wasm", "curbside.js", "curbside.data"]) {
  const bytes = readFileSync(join(site, f));
  download[f] = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
}
download.total = Object.values(download).reduce((t, f) => ({ raw: t.raw + f.raw, gzip: t.gzip + f.gzip }), { raw: 0, gzip: 0 });

const { server, address: listening } = serve(site);
const address = await listening;
const profile = mkdtempSync(join(tmpdir(), "curbside-measure-"));
const launchWith = (rasteriser) => launch({ userDataDir: profile, rasteriser });
let browser = await launchWith("swiftshader");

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

// Driving, once per rasteriser, each in a browser of its own.
await browser.close();
const drives = {};
for (const r of rasterisers) {
  browser = await launchWith(r);
  drives[r] = await drive(browser);
  if (r !== rasterisers[rasterisers.length - 1]) await browser.close();
}
const first = drives[rasterisers[0]];
const nativeDrive = native ? await driveNatively(first.canvas, first.renderScale) : null;
await browser.close();
server.kill();
rmSync(profile, { recursive: true, force: true });

const forRate = (fps) => (nativeDrive ? { ratioToNative: fps / Math.min(60, nativeDrive.fps) } : {});
console.log(JSON.stringify({
  download,
  loadToFirstFrameMs: { cold: cold.map(Math.round), coldMedian: Math.round(median(cold)), warm: warm.map(Math.round), warmMedian: Math.round(median(warm)) },
  driving: Object.fromEntries(Object.entries(drives).map(([r, d]) => [r, { ...d, ...forRate(d.fps) }])),
  native: nativeDrive,
  memory: first.memory,
}, null, 1));

// The player's page driving from the start: the town drawn at the requested render scale
// (or the page's own choice), the gas held. The canvas, the scale and the pixels drawn
// come back with the frame rate.
async function drive(browser) {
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
  const page_ = await page.evaluate(() => ({
    canvas: [Module.canvas.width, Module.canvas.height], cores: navigator.hardwareConcurrency,
    renderer: (() => { const g = Module.ctx, i = g.getExtension("WEBGL_debug_renderer_info"); return i ? g.getParameter(i.UNMASKED_RENDERER_WEBGL) : null; })(),
    memory: { wasmHeapMB: HEAP8.length / 1048576, jsHeapMB: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : null },
  }));
  const scaleLines = log.info.filter((l) => l.startsWith("Render scale"));
  const renderScale = scale ? arg("--render-scale", 1) : scaleLines.length ? Number(scaleLines.at(-1).split(" ").at(-1)) : null;
  const metrics = await page.metrics();
  await context.close();
  return { canvas: page_.canvas, renderScale, renderScaleLines: scaleLines, pixelsDrawn: renderScale && Math.round(page_.canvas[0] * page_.canvas[1] * renderScale * renderScale),
    renderer: page_.renderer, cores: page_.cores, seconds: wall, frames: timings.frames, fps: timings.frames / wall,
    msPerFrame: timings.msPerFrame, slowestFrameMs: timings.slowestFrameMs,
    memory: { ...page_.memory, jsHeapUsedMB: metrics.JSHeapUsedSize / 1048576 } };
}

// The windowed game through the same drive on its own clock, its window the browser's
// drawing buffer and its town at the same render scale.
async function driveNatively([width, height], renderScale) {
  const data = mkdtempSync(join(tmpdir(), "curbside-native-"));
  const game = spawn(native, ["--script", "-", "--data-dir", data, "--render-scale", String(renderScale || 1)],
    { stdio: ["pipe", "pipe", "inherit"] });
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
  const window = await say(`window ${width} ${height}`);
  await say("load GamePlay");
  await say("realtime 2");
  await say("down RacePedal");
  await say("timings");
  const shot = await say("realtime " + seconds);
  const timings = await say("timings");
  game.stdin.end();
  await new Promise((ok) => game.on("exit", ok));
  rmSync(data, { recursive: true, force: true });
  return { window: [window.width, window.height], renderScale: renderScale || 1,
    pixelsDrawn: Math.round(window.width * window.height * (renderScale || 1) ** 2), seconds, frames: shot.drawn,
    fps: shot.drawn / seconds, cores: shot.cores, msPerFrame: timings.msPerFrame };
}
