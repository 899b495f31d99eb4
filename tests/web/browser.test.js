// The web game in a phone-shaped headless Chromium (Debian's, driven by
// playwright-core): it loads, is steered by a sliding finger and throws on a
// tap, keeps its profile in IndexedDB and resumes it after a reload, refuses a
// second tab, survives a lost WebGL context, and starts offline.
//
//   node tests/web/browser.test.js build/web [SHOTS_DIR]
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");

const root = path.resolve(process.argv[2] || "build/web");
const shots = process.argv[3] || process.env.GETAWAY_SHOTS || "";
const fixture = path.resolve(__dirname, "../fixtures/save/rich.gd");
const savetool = path.resolve(__dirname, "../../build/debug/tools/savetool");
const TIMEOUT = 60000;

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// A static server that can be taken away, to show the page starting offline.
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    const file = path.join(root, url.pathname === "/" ? "index.html" : path.normalize(url.pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Everything the page writes to the console, and a way to wait for a line.
function listen(page) {
  const lines = [];
  const waiters = [];
  page.on("console", (msg) => {
    const text = msg.text();
    lines.push(text);
    for (const w of waiters.slice()) {
      if (w.match(text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(text);
      }
    }
  });
  page.on("pageerror", (err) => lines.push("pageerror: " + err.message));
  return {
    lines,
    waitFor(match, what) {
      const test = typeof match === "string" ? (t) => t === match : (t) => match.test(t);
      const seen = lines.find(test);
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const w = { match: test, resolve };
        waiters.push(w);
        setTimeout(() => reject(new Error("no '" + (what || match) + "' on the console; it said:\n  " +
          lines.slice(-30).join("\n  "))), TIMEOUT);
      });
    },
  };
}

// The bytes IndexedDB holds for a file of the profile (IDBFS keeps one store,
// keyed by the file's path).
function storedFile(page, name) {
  return page.evaluate((file) => new Promise((resolve, reject) => {
    const open = indexedDB.open("/profile");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { resolve(null); return; }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/profile/" + file);
      get.onsuccess = () => resolve(get.result && get.result.contents ?
        Array.from(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }), name);
}

// The mean column of the hero's black mask in the band of the screen he
// runs in, from a picture of the canvas; null when none shows.
async function heroColumn(page) {
  const canvas = page.locator("#canvas");
  const png = await canvas.screenshot();
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const y0 = Math.floor(img.height * 0.42), y1 = Math.floor(img.height * 0.62);
    const data = g.getImageData(0, y0, img.width, y1 - y0).data;
    let sum = 0, n = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] < 14 && data[i + 1] < 14 && data[i + 2] < 14) {
        sum += (i / 4) % img.width;
        n++;
      }
    }
    return n > 20 ? sum / n / img.width : null;
  }, png.toString("base64"));
}

async function shot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  await page.locator("#canvas").screenshot({ path: path.join(shots, name) });
}

// A finger on the touch screen through the browser's own input pipeline.
async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, x, y) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }],
  });
  return {
    async slide(x0, y, x1, steps, holdMs) {
      await send("touchStart", x0, y);
      for (let i = 1; i <= steps; i++) {
        await send("touchMove", x0 + ((x1 - x0) * i) / steps, y);
        await page.waitForTimeout(16);
      }
      await page.waitForTimeout(holdMs);
      await send("touchEnd");
    },
    async tap(x, y) {
      await send("touchStart", x, y);
      // Long enough that the press and the lift land in frames of their own
      // even when a software-drawn page runs at a dozen frames a second.
      await page.waitForTimeout(250);
      await send("touchEnd");
    },
  };
}

async function main() {
  assert.ok(fs.existsSync(path.join(root, "index.html")), root + " holds no built page");
  const server = await serve();
  const base = "http://127.0.0.1:" + server.address().port + "/";
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    // No GPU here: WebGL 2 through SwiftShader, as on a machine without one.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
      "--autoplay-policy=no-user-gesture-required"],
  });
  // A phone held upright: 360 x 640 CSS pixels at a device pixel ratio of 1.5,
  // so the game draws 540 x 960.
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true,
    acceptDownloads: true,
  });
  const results = [];
  const check = async (name, body) => {
    const started = Date.now();
    await body();
    results.push(name);
    console.log("ok   " + name + " (" + ((Date.now() - started) / 1000).toFixed(1) + " s)");
  };

  const flags = "--seed 7 --events --clock 2026-12-24T09:45:25";
  const page = await context.newPage();
  let log = listen(page);

  await check("loads to a tap-to-start screen, starts on the tap, prints the events", async () => {
    await page.goto(base + "index.html#" + flags);
    await page.locator("#play").waitFor({ state: "visible", timeout: TIMEOUT });
    await page.waitForFunction(() => document.getElementById("status").textContent === "",
      null, { timeout: TIMEOUT });
    if (shots) await page.screenshot({ path: path.join(shots, "browser-start.png") });
    await page.tap("#play");
    await log.waitFor("scene Start");
    await log.waitFor("analytics progression_start intro_1");
    const size = await page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(size, [540, 960], "the canvas draws at the screen's own pixels");
    // The daily reminder is scheduled and kept, and the page says it sends none.
    await log.waitFor(/^notification scheduled /, "the reminder scheduled");
    await log.waitFor(/^getaway: reminder kept in notifications.json, not sent/, "the note");
  });

  await check("steers by a sliding finger and throws on a tap", async () => {
    // The first level opens with the vault; the run follows. The bot-free
    // way through is to wait for the run's own start on a fresh profile.
    await log.waitFor(/^scene Run_/, "the run");
    await page.waitForTimeout(1500);
    const before = await heroColumn(page);
    await shot(page, "browser-run.png");
    const f = await finger(page);
    await f.slide(180, 600, 330, 10, 700);
    const after = await heroColumn(page);
    await shot(page, "browser-steered.png");
    assert.ok(before !== null && after !== null, "the hero shows on the canvas");
    assert.ok(after > before + 0.05, "the hero moved right (" + before.toFixed(3) + " to " +
      after.toFixed(3) + " of the width)");
    // Above the steering strip, a tap throws at the road ahead.
    // The dynamite starts the run cooling down, and a software-drawn page runs
    // the game slower than the clock, so tap again until it is ready.
    for (let i = 0; i < 12 && !log.lines.some((l) => l.startsWith("throw ")); i++) {
      await f.tap(180, 260);
      await page.waitForTimeout(500);
    }
    await log.waitFor(/^throw /, "a throw");
    assert.ok(!log.lines.some((l) => l.startsWith("pageerror")), log.lines.join("\n"));
  });

  await check("a hidden page holds the game still and stops its sound", async () => {
    // Headless, a page is never really hidden; the browser's own visibility
    // event is sent with the document saying it is, which is all the game
    // and the page hear of it.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", {
        configurable: true, get: () => (h ? "hidden" : "visible"),
      });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    const audioState = () => page.evaluate(() => {
      const sdl = Module.SDL2 || (typeof SDL2 !== "undefined" ? SDL2 : null);
      return sdl && sdl.audioContext ? sdl.audioContext.state : "none";
    });
    await setHidden(true);
    await page.waitForTimeout(300);
    const a = await page.locator("#canvas").screenshot();
    await page.waitForTimeout(700);
    const b = await page.locator("#canvas").screenshot();
    assert.ok(a.equals(b), "nothing moves while the page is hidden");
    assert.equal(await audioState(), "suspended");
    await setHidden(false);
    await page.waitForTimeout(700);
    const c = await page.locator("#canvas").screenshot();
    await shot(page, "browser-back-from-hidden.png");
    assert.equal(await audioState(), "running");
    // Back, the run waits on its pause panel for the player; Resume, and it
    // goes on.
    assert.ok(!b.equals(c), "the pause panel shows when the page is back");
    await (await finger(page)).tap(180, 283);
    await page.waitForTimeout(800);
    const d = await page.locator("#canvas").screenshot();
    await page.waitForTimeout(300);
    const e = await page.locator("#canvas").screenshot();
    assert.ok(!d.equals(e), "the run goes on after Resume");
  });

  await check("a lost WebGL context comes back and the game draws on", async () => {
    const lost = await page.evaluate(() => {
      const ext = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
      if (!ext) return false;
      ext.loseContext();
      setTimeout(() => ext.restoreContext(), 300);
      return true;
    });
    assert.ok(lost, "the browser can lose a context on demand");
    await page.waitForTimeout(1500);
    assert.ok(await page.evaluate(() => !canvas.getContext("webgl2").isContextLost()));
    await shot(page, "browser-after-context-loss.png");
    assert.ok((await heroColumn(page)) !== null, "the game draws again after the context returns");
  });

  await check("a second tab of the same profile is refused", async () => {
    const second = await context.newPage();
    const secondLog = listen(second);
    await second.goto(base + "index.html#" + flags);
    await second.locator("#refused").waitFor({ state: "visible", timeout: TIMEOUT });
    await secondLog.waitFor("getaway: refused, the profile is open in another tab");
    if (shots) await second.screenshot({ path: path.join(shots, "browser-refused.png") });
    assert.ok(!secondLog.lines.includes("scene Start"), "the second tab never started the game");
    await second.close();
  });

  await check("without Web Locks (a plain http:// address) a second tab is refused all the same",
    async () => {
      const bare = await browser.newContext({ viewport: { width: 360, height: 640 } });
      await bare.addInitScript(() => {
        Object.defineProperty(Navigator.prototype, "locks", { configurable: true, get: () => undefined });
      });
      const first = await bare.newPage();
      const firstLog = listen(first);
      await first.goto(base + "index.html#--autoplay " + flags);
      await firstLog.waitFor("scene Start");
      const second = await bare.newPage();
      const secondLog = listen(second);
      await second.goto(base + "index.html#--autoplay " + flags);
      await secondLog.waitFor("getaway: refused, the profile is open in another tab");
      assert.ok(!secondLog.lines.includes("scene Start"));
      // A tab whose lease lapsed while it slept, and was taken, stops rather
      // than write over the newer game's saves.
      await second.evaluate(() => localStorage.setItem("getaway-profile-lease",
        JSON.stringify({ id: "a newer tab", until: Date.now() + 60000 })));
      await first.bringToFront();
      await firstLog.waitFor("getaway: stopped, the profile was opened in another tab");
      await bare.close();
    });

  await check("a bad flag in the address stops the game with the reason shown", async () => {
    const other = await browser.newContext({ viewport: { width: 360, height: 640 } });
    const bad = await other.newPage();
    await bad.goto(base + "index.html#--autoplay --seed banana");
    await bad.locator("#banner").filter({ hasText: "--seed" }).waitFor({ timeout: TIMEOUT });
    if (shots) await bad.screenshot({ path: path.join(shots, "browser-bad-flag.png") });
    await other.close();
  });

  await check("a restored save file is in IndexedDB, and a reload resumes it", async () => {
    log = listen(page);
    await page.reload();
    await page.locator("#play").waitFor({ state: "visible", timeout: TIMEOUT });
    await page.waitForFunction(() => document.getElementById("status").textContent === "",
      null, { timeout: TIMEOUT });
    await page.setInputFiles("#import", fixture);
    await page.locator("#banner").filter({ hasText: "Progress restored" })
      .waitFor({ timeout: TIMEOUT });
    const stored = await storedFile(page, "saved_data.gd");
    assert.deepEqual(Buffer.from(stored), fs.readFileSync(fixture), "IndexedDB holds the file");
    await page.tap("#play");
    // A profile past the introduction opens on the map.
    await log.waitFor("scene Map");
    await page.waitForTimeout(1000);
    const playedOn = Buffer.from(await storedFile(page, "saved_data.gd"));

    log = listen(page);
    await page.reload();
    await page.locator("#play").waitFor({ state: "visible", timeout: TIMEOUT });
    await page.waitForFunction(() => document.getElementById("status").textContent === "",
      null, { timeout: TIMEOUT });
    const download = page.waitForEvent("download");
    await page.tap("#export");
    const exported = fs.readFileSync(await (await download).path());
    assert.deepEqual(exported, playedOn, "the exported file is what IndexedDB kept");
    if (fs.existsSync(savetool)) {
      const copy = path.join(require("node:os").tmpdir(), "getaway-exported-" + process.pid + ".gd");
      fs.writeFileSync(copy, exported);
      try {
        execFileSync(savetool, ["check", copy], { stdio: "pipe" });
      } finally {
        fs.rmSync(copy, { force: true });
      }
    }
    await page.tap("#play");
    await log.waitFor("scene Map");
    await shot(page, "browser-map-after-reload.png");
  });

  await check("starts offline once it has been loaded", async () => {
    await page.waitForFunction(() => navigator.serviceWorker &&
      navigator.serviceWorker.controller !== null, null, { timeout: TIMEOUT });
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections && server.closeAllConnections();
    await context.setOffline(true);
    log = listen(page);
    // A new address (the query is the service worker's to ignore), so the page loads afresh.
    await page.goto(base + "index.html?offline#--autoplay " + flags);
    await log.waitFor("scene Map");
  });

  await browser.close();
  console.log("browser test: " + results.length + " checks passed");
}

main().catch((err) => {
  console.error("browser test FAILED: " + (err && err.stack || err));
  process.exit(1);
});
