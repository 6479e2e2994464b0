// The page served on this machine and a headless Chromium that draws it in software: the
// set-up shared by the browser test (web/test) and the two browser measurements
// (web/measure.mjs, scripts/web-load-bench.mjs).
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
// puppeteer-core is installed beside the browser test.
const require = createRequire(join(here, "test/package.json"));
export const puppeteer = (await import(require.resolve("puppeteer-core"))).default;

// Chromium's switches for each software rasteriser it can draw WebGL 2 with.
export const rasteriserFlags = {
  swiftshader: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  llvmpipe: ["--use-gl=angle", "--use-angle=gl", "--ignore-gpu-blocklist"],  // Chromium lists llvmpipe as no GPU
};

// web/serve.mjs serving `site` on `port` (0: a free one). `address` settles on the
// address the server prints once it listens.
export function serve(site, port = 0) {
  const server = spawn(process.execPath, [join(here, "serve.mjs"), "--root", site, "--port", String(port)],
    { stdio: ["ignore", "pipe", "inherit"] });
  const address = new Promise((ready, fail) => {
    server.on("error", fail);
    server.stdout.on("data", (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (m) ready(m[0]);
    });
  });
  return { server, address };
}

// Headless Chromium on the profile folder `userDataDir`, drawing with `rasteriser`, with
// `args` on top.
export function launch({ userDataDir, rasteriser = "swiftshader", args = [],
  executablePath = process.env.CHROMIUM || "/usr/bin/chromium" }) {
  const quiet = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"];
  const root = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];  // Chromium refuses root otherwise
  return puppeteer.launch({ executablePath, headless: true, userDataDir, protocolTimeout: 600000,
    args: [...rasteriserFlags[rasteriser], ...quiet, ...args, ...root] });
}
