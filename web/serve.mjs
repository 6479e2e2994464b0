// Serves the browser build (build/web/site) for playing and testing: the right types
// (WebAssembly must come as application/wasm to compile while it downloads), gzip where
// the browser takes it, no stale copies, and cross-origin isolation.
//   node web/serve.mjs [--root DIR] [--port N] [--lan]
// --lan listens on every interface, so a phone on the same network can open the game.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
const options = { root: resolve(here, "../build/web/site"), port: 8080, lan: false };
for (let i = 2; i < process.argv.length; i++) {
  const a = process.argv[i];
  if (a === "--root") options.root = resolve(process.argv[++i]);
  else if (a === "--port") options.port = Number(process.argv[++i]);
  else if (a === "--lan") options.lan = true;
  else {
    console.error(`serve: unknown option ${a}`);
    process.exit(2);
  }
}
if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
  console.error("serve: --port needs a number from 0 to 65535");
  process.exit(2);
}

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".svg": "image/svg+xml",
};
const squeezed = new Map();  // path -> {mtime, body}

async function answer(request, response) {
  const url = new URL(request.url, "http://localhost");
  let path = normalize(join(options.root, decodeURIComponent(url.pathname)));
  if (path !== options.root && !path.startsWith(options.root + sep)) return fail(response, 403);
  let info = await stat(path).catch(() => null);
  if (info && info.isDirectory()) {
    path = join(path, "index.html");
    info = await stat(path).catch(() => null);
  }
  if (!info || !info.isFile()) return fail(response, 404);
  const headers = {
    "Content-Type": types[extname(path)] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
  };
  let body;
  if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && extname(path) !== ".png") {
    let entry = squeezed.get(path);
    if (!entry || entry.mtime !== info.mtimeMs) {
      entry = { mtime: info.mtimeMs, body: gzipSync(await readFile(path), { level: 9 }) };
      squeezed.set(path, entry);
    }
    body = entry.body;
    headers["Content-Encoding"] = "gzip";
    headers["Vary"] = "Accept-Encoding";
  } else {
    body = await readFile(path);
  }
  headers["Content-Length"] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body);
}

function fail(response, code) {
  response.writeHead(code, { "Content-Type": "text/plain" });
  response.end(code === 404 ? "not found\n" : "forbidden\n");
}

const server = createServer((request, response) => {
  answer(request, response).catch((e) => {
    console.error(`serve: ${request.url}: ${e.message}`);
    if (!response.headersSent) fail(response, 404);
  });
});
server.listen(options.port, options.lan ? "0.0.0.0" : "127.0.0.1", () => {
  const port = server.address().port;
  console.log(`Curbside is served at http://127.0.0.1:${port}/`);
  if (options.lan) {
    for (const list of Object.values(networkInterfaces()))
      for (const a of list || [])
        if (a.family === "IPv4" && !a.internal) console.log(`  on the local network: http://${a.address}:${port}/`);
  }
});
