// The game in a phone's browser, played by touch: `scripts/test-web` runs it against
// build-web/. Each step checks what the game says of itself through the page's hooks
// and keeps a screenshot in SHOTS (default build-web/screenshots) to be looked at.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { framesPass, inspect, openGame, phonePage, sleep, startBrowser, tapToStart, waitFor, whereShown } from "./browser.mjs";

const folder = process.env.WEB_BUILD || "build-web";
const shots = process.env.SHOTS || path.join(folder, "screenshots");
fs.mkdirSync(shots, { recursive: true });

const { browser, address, close } = await startBrowser(folder);
test.after(close);

const shoot = (page, name) => page.screenshot({ path: path.join(shots, `${name}.png`) });
const active = async (page, objectPath) => (await inspect(page, `${objectPath}:active`)) === "true";
async function tap(page, objectPath) {
  const at = await whereShown(page, objectPath);
  await page.touchscreen.tap(at.x, at.y);
}
const audioStates = (page) =>
  page.evaluate(() => Object.values(AL.contexts).map((context) => context.audioCtx.state));

test("a first visit: tap to start, consent and brightness, the menu leads into the house at Easy", async (t) => {
  const page = await phonePage(browser);

  await t.test("the page waits for a tap, which starts the sound", async () => {
    await openGame(page, `${address}?seed=13`);
    await shoot(page, "01-tap-to-start");
    assert.equal(await page.evaluate(() => velmoraPage.scene), "Menu");
    await tapToStart(page);
    await waitFor(page, "the sound to start", async () => (await audioStates(page)).every((s) => s === "running"));
  });

  await t.test("a tap answers the consent question", async () => {
    await waitFor(page, "the consent screen", () => active(page, "@Canvas/GDPRmenu"));
    await sleep(500);
    await shoot(page, "02-consent");
    await tap(page, "@Canvas/GDPRmenu/Accept");
    // The tap lands in the next frame the page draws, which software rendering may be slow to.
    await waitFor(page, "the consent screen to go", async () => !(await active(page, "@Canvas/GDPRmenu")), 5000);
    // A first start then asks for the screen's brightness, once.
    await waitFor(page, "the brightness screen", () => active(page, "@Canvas/Calibration"));
    await tap(page, "@Canvas/Calibration/Done");
    await waitFor(page, "the menu's buttons", () => active(page, "@Canvas/MenuButtons"));
    await sleep(500);
    await shoot(page, "03-menu");
  });

  await t.test("Play, the house and Easy start the level", async () => {
    await tap(page, "@MenuRoom/PlaySign");
    await waitFor(page, "the levels board", () => active(page, "@Canvas/LevelsMenu"));
    await sleep(1500);  // the camera's flight to the board
    await shoot(page, "04-levels");
    await tap(page, "@Canvas/LevelsMenu/House");
    await waitFor(page, "the difficulty board", () => active(page, "@Canvas/DifficultyMenu"));
    await tap(page, "@Canvas/DifficultyMenu/Easy");
    await waitFor(page, "the house", () => page.evaluate(() => velmoraPage.scene === "Scen"), 60000);
    assert.equal(await inspect(page, "@Player:active"), "true");
    await sleep(1500);
    await shoot(page, "05-house");
  });

  await t.test("walking up to a door and tapping it opens it", async () => {
    const door = "@Doors/KitchenDoor/Leaf";
    assert.equal(await inspect(page, `${door}:DoorOpenClosed.doorOpen`), "false");
    // The keys push the on-screen stick, as a desktop browser's player would walk.
    // On the way the flashlight fails and holds the player still for a while (a scare
    // of the corridor); then he walks on to within a tap's reach of the door.
    await page.keyboard.down("w");
    await waitFor(page, "the player to reach the kitchen door", async () => {
      const [, , z] = JSON.parse(await inspect(page, "@Player:position"));
      return z < 78.5;
    }, 60000);
    await page.keyboard.up("w");
    await sleep(300);
    await tap(page, door);
    await waitFor(page, "the door to open", async () => (await inspect(page, `${door}:DoorOpenClosed.doorOpen`)) === "true", 5000);
    await sleep(1200);
    await shoot(page, "06-door-open");
  });

  await t.test("a drag on the right of the screen turns the view", async () => {
    const yaw = async () => JSON.parse(await inspect(page, "@Player:rotation"))[1];
    const before = await yaw();
    const client = await page.target().createCDPSession();
    const { width, height } = page.viewport();
    const finger = (type, x) =>
      client.send("Input.dispatchTouchEvent", {
        type,
        touchPoints: type === "touchEnd" ? [] : [{ x: x * width, y: 0.55 * height, id: 7 }],
      });
    await finger("touchStart", 0.7);
    await framesPass(page, 2);
    for (let x = 0.72; x <= 0.9; x += 0.02) {
      await finger("touchMove", x);
      await framesPass(page);
    }
    await finger("touchEnd", 0.9);
    await framesPass(page, 2);
    const after = await yaw();
    const turned = Math.abs(((after - before + 540) % 360) - 180);
    assert.ok(turned > 5, `the view turned ${turned} degrees (from ${before} to ${after})`);
    await shoot(page, "07-turned");
  });

  await t.test("the back gesture is the phone's back key: the game pauses and asks", async () => {
    await page.evaluate(() => history.back());
    await waitFor(page, "the quit dialog", () => active(page, "@Dialogs/QuitGameMenu"), 10000);
    assert.equal(await inspect(page, "time.scale"), "0");
    assert.equal(await page.evaluate(() => history.state && history.state.velmora), true,
                 "the page keeps a step of history for the next back gesture");
    await shoot(page, "08-back-gesture");
  });

  await t.test("a reload keeps the consent and brightness answers", async () => {
    await page.reload();
    await openGame(page, page.url());
    await tapToStart(page);
    await sleep(1000);
    await shoot(page, "09-menu-after-reload");
    assert.equal(await inspect(page, "@Canvas/GDPRmenu:active"), "false");
    assert.equal(await inspect(page, "@Canvas/Calibration:active"), "false");
    await waitFor(page, "the menu's buttons", () => active(page, "@Canvas/MenuButtons"), 5000);
  });
  await page.close();
});

test("the attic level starts from the address, drawn straight onto the canvas at full scale", async () => {
  const page = await phonePage(browser);
  // A copy onto the canvas costs a pass over the whole screen: at full scale and unhurt
  // the scene is drawn there directly, as in a desktop window, when the canvas has depth.
  await page.evaluateOnNewDocument(() => {
    const blit = WebGL2RenderingContext.prototype.blitFramebuffer;
    window.canvasCopies = 0;
    WebGL2RenderingContext.prototype.blitFramebuffer = function (...args) {
      ++window.canvasCopies;
      return blit.apply(this, args);
    };
  });
  await openGame(page, `${address}?scene=Vind&seed=13&render-scale=100`);
  await tapToStart(page);
  await sleep(2000);
  assert.equal(await page.evaluate(() => velmoraPage.scene), "Vind");
  await framesPass(page, 3);
  assert.equal(await page.evaluate(() => canvasCopies), 0, "the frames were copied onto the canvas");
  await shoot(page, "10-attic");
  await page.close();
});

// Where the game put the keys, pages, potions and crowbars: what the seed decides first.
const kLayouts = [
  ...[1, 2, 3].map((n) => `@Population/Keys/keyPlace${n}:active`),
  ...[1, 2, 3, 4].map((n) => `@Population/Pages/bookPagePlace${n}:active`),
  ...[1, 2, 3].map((n) => `@Population/Potions/potionPlace${n}:active`),
  ...[1, 2, 3, 4, 5, 6].map((n) => `@Population/CrowBars/crowBarPlace${n}:active`),
];
const desktopGame = process.env.DESKTOP_GAME || "build/velmora";

test("a seed lays out the same game as on the desktop", { skip: !fs.existsSync(desktopGame) && `no ${desktopGame}` }, async () => {
  for (const seed of [13, 7, 2024]) {
    const prints = kLayouts.flatMap((query) => ["--print", query]);
    const desktop = execFileSync(desktopGame, ["--headless", "--scene", "Scen", "--difficulty", "easy",
                                               "--seed", String(seed), "--frames", "3", ...prints], { encoding: "utf8" });
    const page = await phonePage(browser);
    await openGame(page, `${address}?scene=Scen&difficulty=easy&seed=${seed}`);
    await framesPass(page, 3);
    const browserSays = [];
    for (const query of kLayouts) browserSays.push(`${query} = ${await inspect(page, query)}`);
    await page.close();
    assert.deepEqual(browserSays, desktop.trim().split("\n"), `seed ${seed}`);
  }
});
