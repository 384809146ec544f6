// Figures of the browser build in headless chromium (software WebGL, so the frame
// rates are a floor, not a phone's): the compressed download, the times from opening
// the page to the first frame of the menu and of the house, the house's frame rate at
// two screen sizes and with Auto (how it times the frames, the scale it ends at), and the
// tab's memory. `scripts/test-web --measure` runs it.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { openGame, phonePage, sleep, startBrowser, tapToStart } from "./browser.mjs";

const folder = process.env.WEB_BUILD || "build-web";
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function downloadSizes() {
  const rows = ["index.html", "page.css", "page.js", "velmora.js", "velmora.wasm", "velmora.data"].map((name) => {
    const bytes = fs.readFileSync(path.join(folder, name));
    return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
  return { rows, raw: total("raw"), gzip: total("gzip") };
}

async function firstFrameAfterOpening(browser, address, scene) {
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const page = await phonePage(browser, { pixelRatio: 1, quiet: true });
    await openGame(page, address);
    await page.waitForFunction((s) => s in velmoraPage.firstFrameAt, {}, scene);
    times.push(await page.evaluate((s) => velmoraPage.firstFrameAt[s], scene));
    await page.close();
  }
  return median(times);
}

async function processMemory(browser) {
  const client = await browser.target().createCDPSession();
  const { processInfo } = await client.send("SystemInfo.getProcessInfo");
  const resident = (pid) => {
    try {
      const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
      return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
    } catch {
      return 0;
    }
  };
  const byType = {};
  for (const p of processInfo) byType[p.type] = (byType[p.type] || 0) + resident(p.id);
  return byType;
}

// The game's log says how Auto times the frames and where it moves the render scale.
function followAuto(page) {
  const auto = { measure: "", scale: 100 };
  page.on("console", (message) => {
    const text = message.text();
    const measure = /Auto render scale times the frames (.*)/.exec(text);
    const move = /render scale \d+% -> (\d+)%/.exec(text);
    if (measure) auto.measure = measure[1];
    if (move) auto.scale = Number(move[1]);
  });
  return auto;
}

async function houseFrameRate(browser, address, width, height) {
  const page = await phonePage(browser, { width, height, pixelRatio: 1, quiet: true });
  const auto = followAuto(page);
  await openGame(page, `${address}&log`);
  await tapToStart(page);
  await sleep(3000);
  const start = await page.evaluate(() => ({ frames: velmoraPage.frames, at: performance.now() }));
  await sleep(10000);
  const end = await page.evaluate(() => ({ frames: velmoraPage.frames, at: performance.now() }));
  const memory = await page.evaluate(() => ({
    wasm: wasmMemory.buffer.byteLength,
    javascript: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  const processes = await processMemory(browser);
  await page.close();
  return { fps: ((end.frames - start.frames) * 1000) / (end.at - start.at), memory, processes, auto };
}

const sizes = downloadSizes();
console.log("download (gzip level 9):");
for (const row of sizes.rows) console.log(`  ${row.name.padEnd(14)} ${megabytes(row.raw).padStart(9)} -> ${megabytes(row.gzip)}`);
console.log(`  ${"all".padEnd(14)} ${megabytes(sizes.raw).padStart(9)} -> ${megabytes(sizes.gzip)}`);

const { browser, address, close } = await startBrowser(folder);
try {
  const house = `${address}?scene=Scen&difficulty=easy&seed=13`;
  console.log(`first menu frame:  ${(await firstFrameAfterOpening(browser, address, "Menu")).toFixed(0)} ms after opening the page (median of 3)`);
  console.log(`first house frame: ${(await firstFrameAfterOpening(browser, house, "Scen")).toFixed(0)} ms after opening ?scene=Scen (median of 3)`);
  // At full render scale, to compare with earlier figures; then as a fresh install plays,
  // with Auto following the frame time.
  for (const [width, height] of [[960, 540], [1280, 720]]) {
    const r = await houseFrameRate(browser, `${house}&render-scale=100`, width, height);
    const processes = Object.entries(r.processes).map(([type, bytes]) => `${type} ${megabytes(bytes)}`).join(", ");
    console.log(`house at ${width} x ${height}: ${r.fps.toFixed(1)} frames a second; wasm memory ${megabytes(r.memory.wasm)}, JavaScript heap ${megabytes(r.memory.javascript)}; resident: ${processes}`);
  }
  const auto = await houseFrameRate(browser, house, 1280, 720);
  console.log(`house at 1280 x 720, render scale Auto: ${auto.fps.toFixed(1)} frames a second, ending at ${auto.auto.scale} % (it times the frames ${auto.auto.measure})`);
} finally {
  await close();
}
