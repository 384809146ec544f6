// Serves a folder on 127.0.0.1 (never further): the browser build must come over HTTP,
// not from file://. `node serve.mjs FOLDER [PORT]` serves until stopped; the tests
// import serve().
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

// Compressed as a phone's download would be, so that the sizes counted are the real ones.
const compressible = new Set([".html", ".js", ".css", ".wasm", ".data"]);

export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end("not found");
      return;
    }
    const extension = path.extname(file);
    const headers = { "Content-Type": types[extension] || "application/octet-stream", "Cache-Control": "no-cache" };
    const gzip = compressible.has(extension) && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    if (gzip) headers["Content-Encoding"] = "gzip";
    response.writeHead(200, headers);
    const body = fs.createReadStream(file);
    (gzip ? body.pipe(zlib.createGzip({ level: 9 })) : body).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2] || "build-web";
  const server = await serve(folder, Number(process.argv[3] || 8080));
  console.log(`serving ${folder} on http://127.0.0.1:${server.address().port}/`);
}
