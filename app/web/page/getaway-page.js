// The page around the game: it takes the game's flags from the address after
// '#', keeps the profile folder in IndexedDB, lets one tab at a time play a
// profile, pauses the sound while the page is hidden, and offers the save
// file for backing up and restoring. The game itself is getaway.js, loaded
// last; every line it writes to standard output goes to the console as it
// stands, so a test can read `--events`.
"use strict";

(() => {
  const PROFILE = "/profile";
  const SAVE_FILE = "saved_data.gd";
  // A phone at a device pixel ratio of 3 or more would draw over twice the
  // pixels of one at 2 for text no reader can tell apart; 2 keeps text crisp
  // and the frame within its budget.
  const PIXEL_RATIO_CAP = 2;
  const RETRY_SAVE_MS = 5000;
  const SAVED_SHOWN_MS = 3000;

  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const banner = $("banner");
  const startPanel = $("start");
  const status = $("status");

  // The flags: `index.html#--autoplay --seed 7 --events`.
  const hash = decodeURIComponent(location.hash.replace(/^#/, ""));
  const flags = hash.split(/\s+/).filter((f) => f.length > 0);
  const autoplay = flags.includes("--autoplay");
  const args = flags.includes("--data-dir") ? flags.slice() : flags.concat(["--data-dir", PROFILE]);

  // SDL reads the ratio once, when it makes the window; it sees the capped one.
  const ratio = Object.getOwnPropertyDescriptor(window, "devicePixelRatio");
  const realRatio = () => (ratio && ratio.get ? ratio.get.call(window) : 1) || 1;
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    get: () => Math.min(realRatio(), PIXEL_RATIO_CAP),
  });

  let bannerTimer = null;
  function showBanner(text, ok, forMs) {
    clearTimeout(bannerTimer);
    banner.textContent = text;
    banner.classList.toggle("ok", !!ok);
    banner.hidden = false;
    if (forMs) {
      bannerTimer = setTimeout(() => { banner.hidden = true; }, forMs);
    }
  }

  // The profile folder is IndexedDB's: read into memory before the game
  // starts, written back whenever the game changes a file in it (the game
  // says so after the frame that did) and when the page is hidden. The
  // game's saves succeed in memory; only IndexedDB is the device, so "saved"
  // is said here, once IndexedDB has it, and a failure is told and retried.
  const profile = {
    loaded: false,
    busy: false,
    again: false,
    failing: false,
    retry: null,
    waiting: [],
    stopped: false, // another tab has the profile now: nothing more is written
    sync(done) {
      if (done) this.waiting.push(done);
      if (!this.loaded || this.stopped) { this.flushWaiting(); return; }
      if (this.busy) { this.again = true; return; }
      this.busy = true;
      FS.syncfs(false, (err) => {
        this.busy = false;
        if (err) {
          this.failing = true;
          showBanner("Your progress could not be saved in this browser: " + describe(err) +
            ". It is kept, and will be saved as soon as it can be.");
          clearTimeout(this.retry);
          this.retry = setTimeout(() => this.sync(), RETRY_SAVE_MS);
        } else if (this.failing) {
          this.failing = false;
          showBanner("Your progress is saved.", true, SAVED_SHOWN_MS);
        }
        if (this.again) {
          this.again = false;
          this.sync();
        } else {
          this.flushWaiting();
        }
      });
    },
    flushWaiting() {
      const waiting = this.waiting;
      this.waiting = [];
      waiting.forEach((f) => f());
    },
  };

  function describe(err) {
    if (!err) return "unknown error";
    if (err.name === "QuotaExceededError") return "the browser's storage for this site is full";
    return (err.message || err.name || String(err)).replace(/\.$/, "");
  }

  function saveBytes() {
    try {
      return FS.readFile(PROFILE + "/" + SAVE_FILE);
    } catch (e) {
      return null;
    }
  }

  function mountProfile() {
    FS.mkdir(PROFILE);
    FS.mount(IDBFS, {}, PROFILE);
    Module.addRunDependency("profile");
    FS.syncfs(true, (err) => {
      if (err) {
        showBanner("Your saved progress could not be read from this browser (" + describe(err) +
          "); the game starts without it and keeps it untouched.");
      } else {
        profile.loaded = true;
      }
      refreshExport();
      Module.removeRunDependency("profile");
    });
  }

  // Export: the save file as it is, which savetool and any copy of the game
  // read. Import: the chosen file becomes the profile's, the one it replaces
  // kept beside it; the game checks it when it starts and moves a file it
  // cannot read aside, so nothing is lost either way.
  function refreshExport() {
    const bytes = profile.loaded ? saveBytes() : null;
    $("export").disabled = !bytes;
    $("export").textContent = bytes ? "Back up my progress" : "No progress saved yet";
  }

  $("export").addEventListener("click", () => {
    const bytes = saveBytes();
    if (!bytes) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = SAVE_FILE;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  $("import").addEventListener("change", (event) => {
    const file = event.target.files && event.target.files[0];
    event.target.value = "";
    if (!file) return;
    if (!profile.loaded) {
      showBanner("The profile is not open yet; try again in a moment.", false, SAVED_SHOWN_MS);
      return;
    }
    // The game reads at most this much of a profile; a larger file cannot be one.
    if (file.size > 16 * 1024 * 1024) {
      showBanner("That file is too large to be a saved game.", false, SAVED_SHOWN_MS);
      return;
    }
    file.arrayBuffer().then((buffer) => {
      const path = PROFILE + "/" + SAVE_FILE;
      const old = saveBytes();
      if (old) FS.writeFile(path + ".before-import", old);
      FS.writeFile(path, new Uint8Array(buffer));
      profile.sync(() => {
        refreshExport();
        showBanner("Progress restored from " + file.name + (old ? "; the previous one is kept as " +
          SAVE_FILE + ".before-import" : "") + ".", true, SAVED_SHOWN_MS * 2);
      });
    }, (err) => showBanner("That file could not be read: " + describe(err) + ".", false, SAVED_SHOWN_MS));
  });

  function audioContext() {
    const sdl = Module.SDL2 || (typeof SDL2 !== "undefined" ? SDL2 : null);
    return sdl && sdl.audioContext;
  }

  // Hidden: the browser stops calling frames, so the game holds still; its
  // sound is stopped here, and the profile goes to IndexedDB before the page
  // may be thrown away.
  document.addEventListener("visibilitychange", () => {
    const ctx = audioContext();
    if (document.hidden) {
      profile.sync();
      if (ctx && ctx.state === "running") ctx.suspend();
    } else if (ctx && ctx.state === "suspended") {
      ctx.resume();
    }
  });
  window.addEventListener("pagehide", () => profile.sync());

  // A lost context is the browser's to give back, and only if the page says
  // it wants it (the game does, see WebHost); a frame meanwhile draws nothing.
  canvas.addEventListener("webglcontextlost", (event) => event.preventDefault(), false);

  // The game's last words on standard error, for the player when it stops.
  const said = [];
  let ready = false;
  let started = false;
  let wanted = autoplay;

  function startGame() {
    if (started || !ready || !wanted) return;
    started = true;
    startPanel.hidden = true;
    canvas.focus();
    Module.callMain(args);
  }

  // A tap is what lets the browser start sound and go fullscreen; an
  // installed game is fullscreen already.
  $("play").addEventListener("click", () => {
    const ctx = audioContext();
    if (ctx && ctx.state === "suspended") ctx.resume();
    const standalone = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
    const root = document.documentElement;
    if (!standalone && root.requestFullscreen && matchMedia("(pointer: coarse)").matches) {
      root.requestFullscreen({ navigationUI: "hide" }).then(() => {
        if (screen.orientation && screen.orientation.lock) {
          return screen.orientation.lock("portrait").catch(() => {});
        }
      }).catch(() => {});
    }
    wanted = true;
    if (!ready) status.textContent = "Loading… the game starts as soon as it is here.";
    startGame();
  });
  $("retry").addEventListener("click", () => location.reload());

  window.Module = {
    canvas,
    noInitialRun: true,
    print: (line) => console.log(line),
    printErr: (line) => {
      console.error(line);
      said.push(line);
      if (said.length > 4) said.shift();
    },
    preRun: [mountProfile],
    setStatus: (text) => {
      if (!ready) status.textContent = text || "";
    },
    onRuntimeInitialized: () => {
      ready = true;
      status.textContent = "";
      startGame();
    },
    getawayProfileChanged: () => profile.sync(),
    getawayFirstFrame: () => {
      window.getawayFirstFrameAt = performance.now();
    },
    getawayRunEnded: (code) => {
      profile.sync(() => console.log("getaway: the run ended with exit code " + code +
        "; the profile is in IndexedDB"));
      if (code !== 0) {
        const why = said.filter((l) => l.startsWith("getaway: ")).map((l) => l.slice(9));
        const reason = why.length ? ": " + why.join(" ").replace(/\.?$/, ".")
          : " (exit code " + code + ").";
        showBanner("The game stopped" + reason + " Reload the page to play again; your saved " +
          "progress is kept.");
      }
    },
    onAbort: (what) => {
      profile.sync();
      showBanner("The game stopped: " + what + ". Reload the page to play again; your saved " +
        "progress is kept.");
    },
  };

  function load() {
    if (!autoplay) startPanel.hidden = false;
    const script = document.createElement("script");
    script.src = "getaway.js";
    script.onerror = () => showBanner("The game could not be loaded: check the connection and reload.");
    document.body.appendChild(script);
  }

  // One game per profile: a second tab of this browser would read the same
  // IndexedDB and overwrite the first tab's saves with older ones. The lock
  // is held as long as the page lives.
  function withProfileLock(then) {
    if (!navigator.locks) {
      askOtherTabs(then);
      return;
    }
    navigator.locks.request("getaway-profile", { ifAvailable: true }, (lock) => {
      if (!lock) {
        refuse(false);
        return undefined;
      }
      then();
      return new Promise(() => {});
    });
  }

  // Without Web Locks (a page on a plain http:// address of the local
  // network has none) the playing tab holds a lease in localStorage, renewed
  // every second: a tab that finds it held does not start, and a tab that
  // finds it taken while it slept (hidden, its timers held back) stops
  // before it writes over the newer game's saves.
  const LEASE_KEY = "getaway-profile-lease";
  const LEASE_MS = 5000;
  const me = Date.now().toString(36) + Math.random().toString(36).slice(2);
  function lease() {
    try {
      return JSON.parse(localStorage.getItem(LEASE_KEY));
    } catch (e) {
      return null;
    }
  }
  const heldElsewhere = () => {
    const l = lease();
    return !!l && l.id !== me && l.until > Date.now();
  };
  const renew = () => localStorage.setItem(LEASE_KEY, JSON.stringify({ id: me, until: Date.now() + LEASE_MS }));

  function refuse(taken) {
    $("refused").hidden = false;
    if (taken) {
      profile.stopped = true;
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      const ctx = audioContext();
      if (ctx && ctx.state === "running") ctx.suspend();
    }
    console.log(taken ? "getaway: stopped, the profile was opened in another tab"
      : "getaway: refused, the profile is open in another tab");
  }

  function askOtherTabs(then) {
    let usable = true;
    try {
      usable = typeof localStorage !== "undefined" && localStorage !== null;
    } catch (e) {
      usable = false;
    }
    if (!usable) {
      then();
      return;
    }
    if (heldElsewhere()) {
      refuse(false);
      return;
    }
    renew();
    let timer = null;
    const keep = () => {
      if (timer === null) return;
      if (heldElsewhere()) {
        clearInterval(timer);
        timer = null;
        refuse(true);
      } else {
        renew();
      }
    };
    timer = setInterval(keep, 1000);
    // Back in front, it looks at once, before a frame of its can save.
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) keep();
    }, true);
    addEventListener("pagehide", () => {
      const l = lease();
      if (l && l.id === me) localStorage.removeItem(LEASE_KEY);
    });
    then();
  }

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch((err) =>
      console.error("getaway: no offline copy: " + describe(err)));
  }
  withProfileLock(load);
})();
