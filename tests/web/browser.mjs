// The browser build in Debian's chromium, headless, as a phone held on its side: the
// page served on 127.0.0.1, WebGL 2 on ANGLE's software renderer, real touch events.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

import { serve } from "./serve.mjs";

export const kChromium = process.env.CHROMIUM || "/usr/bin/chromium";

export async function startBrowser(folder) {
  const server = await serve(folder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--no-first-run", "--no-default-browser-check", "--mute-audio"],
  });
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  const close = async () => {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, address, close };
}

// A phone's screen in CSS pixels, on its side, at the phone's pixel ratio. The size is a
// small phone's, which software rendering draws fast enough for a test's walk.
export async function phonePage(browser, { width = 640, height = 360, pixelRatio = 2, quiet = false } = {}) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true, isLandscape: true },
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36",
  });
  page.on("pageerror", (error) => console.error("page error:", error.message));
  page.on("console", (message) => {
    if (quiet) return;
    if (message.type() === "error" || message.type() === "warn") console.error("page:", message.text());
  });
  return page;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The game's answers to the page's questions (see platform/web/main.cpp).
export const inspect = (page, query) =>
  page.evaluate((q) => Module.ccall("velmora_inspect", "string", ["string"], [q]), query);

export async function whereShown(page, objectPath) {
  const answer = await page.evaluate((p) => Module.ccall("velmora_where", "string", ["string"], [p]), objectPath);
  if (!answer) throw new Error(`the game shows no ${objectPath}`);
  const [x, y] = answer.split(" ").map(Number);
  const canvas = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { left: r.left, top: r.top };
  });
  return { x: canvas.left + x, y: canvas.top + y };
}

export async function waitFor(page, what, test, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Returns once the game has drawn `count` more frames: a software-rendered frame may
// take longer than the events a test sends, which must not all land in one frame.
export async function framesPass(page, count = 1) {
  const start = await page.evaluate(() => velmoraPage.frames);
  await page.waitForFunction((n) => velmoraPage.frames >= n, { polling: 10 }, start + count);
}

// A page loaded up to its "tap to start" screen, which a tap takes away.
export async function openGame(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => document.getElementById("cover").classList.contains("ready"),
                             { timeout: 120000 });
}

export async function tapToStart(page) {
  const { width, height } = page.viewport();
  await page.touchscreen.tap(width / 2, height / 2);
  await page.waitForFunction(() => document.getElementById("cover").classList.contains("gone"));
}
