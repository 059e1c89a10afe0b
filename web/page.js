// The page around the game: checks, the loading bar, the save folder, the first tap (fullscreen,
// sound), visibility, the one-tab rule, and what the game asks of the page (a new tab, a stop).
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  const show = (id, on) => $(id).classList.toggle("hidden", !on);
  const saveLock = "icecream-stall-saves";

  function problem(title, text) {
    show("loading", false);
    $("problem-title").textContent = title;
    $("problem-text").textContent = text;
    show("problem", true);
  }
  function notice(text) {
    $("notice").textContent = text;
    show("notice", true);
    setTimeout(() => show("notice", false), 8000);
  }

  // No page scroll, zoom or long-press menu: every touch belongs to the game.
  document.addEventListener("contextmenu", (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  document.addEventListener("gesturestart", (e) => e.preventDefault());
  document.addEventListener("dblclick", (e) => e.preventDefault());

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Browsers allow fullscreen and sound only from a tap: the first one asks for fullscreen, and
  // every tap wakes the sound while it sleeps (the game opens it only after its first frame, so a
  // tap on the loading screen comes before there is any to wake).
  const tapEvents = ["touchend", "mousedown", "keydown"];
  function wakeSound() {
    const ctx = audioContext();
    if (ctx && ctx.state === "suspended" && !document.hidden) ctx.resume();
  }
  tapEvents.forEach((t) => window.addEventListener(t, wakeSound, true));
  function firstTap() {
    tapEvents.forEach((t) => window.removeEventListener(t, firstTap, true));
    const page = document.documentElement;
    const enter = page.requestFullscreen || page.webkitRequestFullscreen;
    const standalone = window.matchMedia("(display-mode: standalone)").matches;
    if (enter && !standalone && !document.fullscreenElement) {
      try {
        Promise.resolve(enter.call(page, { navigationUI: "hide" }))
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
          .catch(() => {});
      } catch (e) { /* not offered here (iPhone Safari): the game plays in the page */ }
    }
  }
  tapEvents.forEach((t) => window.addEventListener(t, firstTap, true));

  // A hidden tab or a locked phone: the game pauses its level when it next sees the window hidden
  // (it gets no frames meanwhile); the sound stops at once.
  document.addEventListener("visibilitychange", () => {
    const ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else ctx.resume();
  });

  // The save folder: IndexedDB under /save, read before main() starts.
  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir("/save");
    try {
      FS.mount(FS.filesystems.IDBFS, {}, "/save");
    } catch (e) {
      notice("This browser keeps no saves: coins and levels last only until the page closes.");
      return;
    }
    Module.addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) notice("This browser keeps no saves: coins and levels last only until the page closes.");
      Module.removeRunDependency("saves");
    });
  }

  function hasWebGL() {
    try {
      const c = document.createElement("canvas");
      return !!(c.getContext("webgl2") || c.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }

  // A notch or rounded corners: only CSS knows how much of each edge they hide
  // (env(safe-area-inset-*), which the viewport's viewport-fit=cover turns on). A hidden probe
  // padded by them is read and its values, CSS pixels like the touches, go to the game, which
  // keeps its top bar and corner buttons inside.
  const insetProbe = document.createElement("div");
  insetProbe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;" +
    "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)";
  function passSafeArea() {
    if (!Module.ccall) return;
    if (!insetProbe.isConnected) document.body.appendChild(insetProbe);
    const s = getComputedStyle(insetProbe);
    const px = (v) => Math.max(0, parseFloat(v) || 0);
    Module.ccall("icecream_set_safe_area", null, ["number", "number", "number", "number"],
                 [px(s.paddingLeft), px(s.paddingTop), px(s.paddingRight), px(s.paddingBottom)]);
  }
  ["resize", "orientationchange"].forEach((t) => window.addEventListener(t, () => setTimeout(passSafeArea, 100)));

  window.Module = {
    canvas: $("canvas"),
    preRun: [mountSaves],
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) {
        $("fill").style.width = Math.min(100, (100 * m[1]) / m[2]) + "%";
        $("status").textContent = "Bringing in the ice cream… " + Math.round(m[2] / 1024) + " KB";
      }
    },
    // Marks for the load benchmark (web/test/load_bench.mjs): main() starts right after this.
    onRuntimeInitialized: () => performance.mark("icecream-main"),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort(what) {
      problem("Something went wrong", "The game stopped (" + what + "). Reload the page to play again; your coins are saved.");
    },
    icecreamShown() {
      show("loading", false);
      passSafeArea();
      window.icecreamFirstFrameAt = performance.now();
      // The offline copy downloads every file again: only once the game is up, so that on a first
      // visit it does not share the line with the game's own download.
      if ("serviceWorker" in navigator && window.isSecureContext) navigator.serviceWorker.register("sw.js").catch(() => {});
    },
    icecreamCouldNotOpen(why) {
      problem("The stall could not open", "The game could not start in this browser (" + why + "). Reload the page to try again; your coins are saved.");
    },
    icecreamStopped() {
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
      show("closed", true);
    },
    icecreamOpenAddress(address) {
      const tab = window.open(address, "_blank");
      if (tab) {
        tab.opener = null;
        return true;
      }
      $("link-go").href = address;
      show("link", true);
      return false;
    },
    icecreamSaveFailed(why) {
      notice("Saving failed in this browser (" + why + "): coins earned now may be lost when the page closes.");
    },
  };
  $("reopen").addEventListener("click", () => location.reload());
  $("link-go").addEventListener("click", () => show("link", false));
  $("link-back").addEventListener("click", () => show("link", false));

  function startGame() {
    const script = document.createElement("script");
    script.src = "icecream.js";
    script.onerror = () => problem("The stall could not open", "The game did not download. Check the connection and reload the page.");
    document.body.appendChild(script);
  }

  // Two tabs of the game would each write their own copy of the saves over the other's: a second
  // tab waits, saying so, and starts by itself once the first one closes.
  function withSaveLock(start) {
    if (!navigator.locks) return start();
    navigator.locks.request(saveLock, { ifAvailable: true }, (lock) => {
      if (lock) {
        start();
        return new Promise(() => {});
      }
      problem("The stall is open in another tab",
              "Play there, or close it: this tab then opens the stall by itself. Two tabs at once would spoil the saves.");
      navigator.locks.request(saveLock, () => {
        show("problem", false);
        show("loading", true);
        start();
        return new Promise(() => {});
      });
      return null;
    });
  }

  if (!hasWebGL()) {
    problem("This browser cannot draw the game", "The stall needs WebGL, which this browser has turned off or does not offer. Try another browser.");
    return;
  }
  if (!window.indexedDB) notice("This browser keeps no saves: coins and levels last only until the page closes.");
  withSaveLock(startGame);
})();
