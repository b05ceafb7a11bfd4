// The page around the game: checks WebGL 2, holds the one-tab lock, mounts the save from
// IndexedDB, shows the download's progress, keeps the save in IndexedDB as the game writes, turns
// the browser's back into the game's back button, and offers window.oxbeam to scripts and tests.
"use strict";

(function () {
  const cover = document.getElementById("cover");
  const fill = document.getElementById("fill");
  const message = document.getElementById("message");
  const retry = document.getElementById("retry");
  const warning = document.getElementById("warning");
  const canvas = document.getElementById("canvas");
  const saveFolder = "/save";
  const lockName = "oxbeam-shipyard-save";

  // The page's own words, before the game's language table is there: English, or Chinese for a
  // browser that asks for it.
  const chinese = /^zh/i.test(navigator.language || "");
  const words = {
    storageRefused: ["This browser refused to store the game: progress will not be kept after the tab closes.",
                     "此浏览器拒绝保存游戏：关闭页面后进度不会保留。"],
    noStorage: ["This browser keeps no storage for this page: progress will not be kept after the tab closes.",
                "此浏览器不为本页面保存数据：关闭页面后进度不会保留。"],
    loading: ["Loading… %1 of %2 MB", "加载中… %1 / %2 MB"],
    notLoaded: ["The game could not be loaded. Check the connection and try again.",
                "游戏无法加载。请检查网络后重试。"],
    noWebgl2: ["This browser cannot show the game: it needs WebGL 2. Try a current Chrome, Firefox or Safari.",
               "此浏览器无法显示游戏：需要 WebGL 2。请使用新版 Chrome、Firefox 或 Safari。"],
    notStarted: ["The game could not start: %1", "游戏无法启动：%1"],
    notDownloaded: ["The game's files could not be downloaded. Check the connection and try again.",
                    "游戏文件下载失败。请检查网络后重试。"],
    otherTab: ["The yard is already open in another tab. Close this one and carry on there.",
               "船厂已在另一个标签页中打开。请关闭此页，在那里继续。"],
    retry: ["Try again", "重试"],
    starting: ["Loading…", "加载中…"]
  };
  function say(key, ...values) {
    let text = words[key][chinese ? 1 : 0];
    values.forEach((v, i) => { text = text.replace("%" + (i + 1), v); });
    return text;
  }
  retry.textContent = say("retry");
  message.textContent = say("starting");
  if (chinese) document.documentElement.lang = "zh-CN";

  // The largest export the game reads (its save and header).
  const maxImportBytes = (48 << 20) + 4096;
  const page = {state: "loading", storage: "indexeddb", error: "", started: 0, loadStart: performance.now()};
  window.oxbeam = {
    page: page,
    // One script line, answered as oxbeam-sim answers it (a JSON text).
    command: function (line) {
      if (page.state !== "running") return JSON.stringify({ok: false, error: "the game is " + page.state});
      return Module.ccall("oxbeam_command", "string", ["string"], [String(line)]);
    },
    // Resolves once every write so far is in IndexedDB.
    kept: function () { return keeper.idle(); },
    // A file of the game's folders (a screenshot, the analytics lines) offered as a download.
    download: function (path, name) {
      const data = Module.FS.readFile(path);
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([data]));
      link.download = name || path.split("/").pop();
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    },
    // The settings' "Import save": the player picks an .oxsave file, which is copied into the
    // page's folders and handed to the game as a file dropped on its window. A file larger than
    // any export is not read at all: the game is handed a name it will not find, and says why.
    chooseImport: function () {
      const input = document.createElement("input");
      input.type = "file";
      input.accept = ".oxsave";
      input.onchange = () => {
        const file = input.files && input.files[0];
        if (!file || page.state !== "running") return;
        const path = "/tmp/import/" + file.name.replace(/[^A-Za-z0-9._-]/g, "_");
        const drop = () => Module.ccall("oxbeam_drop", null, ["string"], [path]);
        if (file.size > maxImportBytes) {
          try { Module.FS.unlink(path); } catch (e) { /* none there */ }
          return drop();
        }
        file.arrayBuffer().then((data) => {
          try { Module.FS.mkdir("/tmp/import"); } catch (e) { /* there already */ }
          Module.FS.writeFile(path, new Uint8Array(data));
          drop();
        });
      };
      input.click();
    },
    // A file of the game's folders as base64 (for tests that fetch a screenshot).
    readBase64: function (path) {
      const data = Module.FS.readFile(path);
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return btoa(text);
    }
  };

  function fail(text, canRetry) {
    page.state = "failed";
    page.error = text;
    cover.classList.remove("hidden");
    document.getElementById("bar").classList.add("hidden");
    message.textContent = text;
    retry.style.display = canRetry ? "inline-block" : "none";
  }
  retry.onclick = () => location.reload();

  function warn(text) {
    warning.textContent = text;
    warning.style.display = "block";
  }

  // The save is copied into IndexedDB when the game asks; one copy at a time, a request during a
  // copy runs after it. Only a running game's save is copied: one that stopped mid-frame (an
  // abort) may have stopped within a commit, and IndexedDB keeps the last whole copy.
  const keeper = {
    busy: false, again: false, waiters: [], failed: false,
    keep: function () {
      if (page.storage !== "indexeddb" || page.state !== "running") return;
      if (this.busy) { this.again = true; return; }
      this.busy = true;
      Module.FS.syncfs(false, (err) => {
        this.busy = false;
        if (err && !this.failed) {
          this.failed = true;
          warn(say("storageRefused"));
        }
        if (this.again && page.state === "running") { this.again = false; this.keep(); return; }
        this.again = false;
        const waiters = this.waiters;
        this.waiters = [];
        waiters.forEach((w) => w());
      });
    },
    idle: function () {
      if (!this.busy) return Promise.resolve();
      return new Promise((resolve) => this.waiters.push(resolve));
    }
  };

  function mountSave(done) {
    const FS = Module.FS;
    FS.mkdir(saveFolder);
    let idb = null;
    try {
      idb = typeof indexedDB !== "undefined" ? indexedDB : null;
    } catch (e) { idb = null; }
    if (!idb) {
      page.storage = "memory";
      warn(say("noStorage"));
      done();
      return;
    }
    FS.mount(FS.filesystems.IDBFS, {}, saveFolder);
    FS.syncfs(true, (err) => {
      if (err) {
        // Private mode or a refused quota: play on in memory, and say so.
        page.storage = "memory";
        try { FS.unmount(saveFolder); } catch (e) {}
        warn(say("storageRefused"));
      }
      done();
    });
  }

  function start() {
    window.Module = {
      canvas: canvas,
      noInitialRun: false,
      preRun: [function () {
        Module.addRunDependency("save");
        mountSave(() => Module.removeRunDependency("save"));
      }],
      setStatus: function (text) {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m) {
          fill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + "%";
          message.textContent = say("loading", (Number(m[1]) / 1048576).toFixed(1), (Number(m[2]) / 1048576).toFixed(1));
        }
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => { console.warn("abort: " + what); fail(say("notLoaded"), true); },
      oxbeamFailed: (why) => fail(why === "webgl2" ? say("noWebgl2") : say("notStarted", why), why !== "webgl2"),
      oxbeamStarted: () => {
        page.state = "running";
        page.started = performance.now() - page.loadStart;
        cover.classList.add("hidden");
        canvas.focus();
      },
      oxbeamKeepSave: () => keeper.keep()
    };
    const script = document.createElement("script");
    script.src = "oxbeam.js";
    script.onerror = () => fail(say("notDownloaded"), true);
    document.body.appendChild(script);
    window.addEventListener("error", (e) => {
      if (page.state === "loading" && /NetworkError|failed to load|fetch/i.test(String(e.message)))
        fail(say("notDownloaded"), true);
    });
  }

  // The browser's back acts as the game's back button: the page keeps one history entry of its
  // own in front, put back each time the player goes back.
  function bindBack() {
    history.pushState({oxbeam: true}, "");
    window.addEventListener("popstate", () => {
      history.pushState({oxbeam: true}, "");
      if (page.state === "running") Module._oxbeam_lifetime(1);
    });
  }

  window.addEventListener("pagehide", () => {
    if (page.state === "running") Module._oxbeam_lifetime(0);
  });

  // One tab plays a yard: a second one says so and never starts (so it never writes).
  function secondTab() {
    fail(say("otherTab"), false);
    page.state = "refused";
  }

  function claimTab(then) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request(lockName, {ifAvailable: true}, (lock) => {
        if (!lock) { secondTab(); return; }
        then();
        return new Promise(() => {});  // held while the tab lives
      });
      return;
    }
    // Without the Web Locks API (a page not served over a secure origin): ask the other tabs.
    if (typeof BroadcastChannel === "undefined") { then(); return; }
    const channel = new BroadcastChannel(lockName);
    let answered = false;
    channel.onmessage = (e) => {
      if (e.data === "here?" && page.state !== "refused") channel.postMessage("here");
      if (e.data === "here") answered = true;
    };
    channel.postMessage("here?");
    setTimeout(() => { if (answered) { channel.onmessage = null; channel.close(); secondTab(); } else then(); }, 300);
  }

  const probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) {
    fail(say("noWebgl2"), false);
    page.state = "no-webgl2";
    return;
  }
  claimTab(() => { bindBack(); start(); });
})();
