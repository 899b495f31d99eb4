// The browser half of bench/web: the web game in headless Chromium (WebGL 2
// through SwiftShader, so the figures depend on no graphics card) against a
// blank WebGL page drawing nothing but a clear at the same size, at a phone's
// 540 x 960 and at 1080 x 1920 (a device pixel ratio of 2). For each: frames a
// second and the worst frame over the measured seconds, load to first frame,
// and touch to the end of the frame that took the touch in.
//
//   node bench/web-measure.js build/web SECONDS
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const root = path.resolve(process.argv[2] || "build/web");
const seconds = Number(process.argv[3] || 10);

const blank = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{display:block;width:100vw;height:100vh}</style>
<canvas id="canvas"></canvas><script>
const c = document.getElementById("canvas");
const ratio = Math.min(devicePixelRatio, 2);
c.width = Math.round(innerWidth * ratio); c.height = Math.round(innerHeight * ratio);
const gl = c.getContext("webgl2");
window.getawayFirstFrameAt = null;
function frame() {
  gl.clearColor(0.1, 0.1, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  if (window.getawayFirstFrameAt === null) window.getawayFirstFrameAt = performance.now();
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script>`;

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    if (url.pathname === "/blank.html") {
      res.writeHead(200, { "Content-Type": "text/html" }).end(blank);
      return;
    }
    const file = path.join(root, url.pathname === "/" ? "index.html" : path.normalize(url.pathname));
    if (!file.startsWith(root) || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Frame intervals as the page's own frame callback sees them.
function frames(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const gaps = [];
    let last = null;
    const end = performance.now() + ms;
    function tick(t) {
      if (last !== null) gaps.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(tick); else resolve(gaps);
    }
    requestAnimationFrame(tick);
  }), ms);
}

// Touch to the end of the frame that took it in: the game's frame callback
// is asked for before a touch arrives, so one asked for in the touch's own
// handler runs right after the game's step that read the touch and drew.
async function touchLatency(page, taps) {
  await page.evaluate(() => {
    window.touchGaps = [];
    addEventListener("touchstart", (e) => {
      const at = e.timeStamp;
      requestAnimationFrame(() => window.touchGaps.push(performance.now() - at));
    }, { capture: true, passive: true });
  });
  const cdp = await page.context().newCDPSession(page);
  const box = await page.locator("canvas").boundingBox();
  for (let i = 0; i < taps; i++) {
    const x = box.x + box.width * (0.3 + 0.4 * (i % 2)), y = box.y + box.height * 0.9;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await page.waitForTimeout(40);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(110);
  }
  return page.evaluate(() => window.touchGaps);
}

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function measure(browser, base, what, ratio) {
  const context = await browser.newContext({
    viewport: { width: 540, height: 960 }, deviceScaleFactor: ratio,
    isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  let started = null;
  page.on("console", (m) => {
    if (!started && /^scene Run_/.test(m.text())) started = true;
  });
  const flags = "--autoplay --seed 7 --clock 2026-12-24T09:45:25 --events";
  await page.goto(base + (what === "game" ? "index.html#" + flags : "blank.html"));
  await page.waitForFunction(() => window.getawayFirstFrameAt, null, { timeout: 60000 });
  const load = await page.evaluate(() => window.getawayFirstFrameAt);
  if (what === "game") {
    await page.waitForFunction(() => true);
    const until = Date.now() + 60000;
    while (!started && Date.now() < until) await page.waitForTimeout(100);
  }
  // The main thread's share: script (the wasm game and its GL calls) and
  // all its tasks, per frame; the rest of a frame is the GPU process's.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics
    .map((m) => [m.name, m.value]));
  const before = await metrics();
  const gaps = await frames(page, seconds * 1000);
  const after = await metrics();
  const perFrame = (name) => ((after[name] - before[name]) * 1000) / Math.max(gaps.length, 1);
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  const touch = what === "game" ? await touchLatency(page, 20) : [];
  await context.close();
  const total = gaps.reduce((a, b) => a + b, 0);
  return {
    what, size: size.join("x"), fps: (gaps.length / total) * 1000, worst: Math.max(...gaps), load,
    script: perFrame("ScriptDuration"), task: perFrame("TaskDuration"),
    touchMedian: touch.length ? median(touch) : null, touchWorst: touch.length ? Math.max(...touch) : null,
  };
}

async function main() {
  const server = await serve();
  const base = "http://127.0.0.1:" + server.address().port + "/";
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
  });
  const rows = [];
  for (const ratio of [1, 2]) {
    for (const what of ["blank", "game"]) {
      rows.push(await measure(browser, base, what, ratio));
    }
  }
  await browser.close();
  server.close();
  const f = (x, d) => (x === null ? "-" : x.toFixed(d));
  console.log("browser (headless Chromium, SwiftShader), " + seconds + " s a row:");
  console.log("page    canvas      fps    worst ms  main thread ms/frame (script, all)  " +
    "load to first frame ms  touch ms (median, worst)");
  for (const r of rows) {
    console.log(r.what.padEnd(8) + r.size.padEnd(12) + f(r.fps, 1).padStart(5) +
      f(r.worst, 1).padStart(11) + (f(r.script, 1) + ", " + f(r.task, 1)).padStart(22) +
      f(r.load, 0).padStart(38) + "  " +
      (r.touchMedian === null ? "-" : f(r.touchMedian, 1) + ", " + f(r.touchWorst, 1)));
  }
  for (let i = 0; i < rows.length; i += 2) {
    console.log("game against blank at " + rows[i + 1].size + ": " +
      f(rows[i + 1].fps / rows[i].fps, 2) + "x the frames a second, " +
      f(rows[i + 1].worst / rows[i].worst, 2) + "x the worst frame");
  }
}

main().catch((err) => {
  console.error("web bench FAILED: " + (err && err.stack || err));
  process.exit(1);
});
