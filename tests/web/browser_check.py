#!/usr/bin/python3
"""Plays the web build in headless Chromium (WebGL 2 on SwiftShader) as a phone would.

One check a run, named by --check:
  new-game   the page loads, the loading panel ends and the tutorial's first dialog shows; taps
             (touch events at the finger's point) take the tutorial through the first
             construction; screenshots at 540x960 in English and Chinese are written and show
             the scene and the texts. Prints the load time, the bytes transferred and the frame
             rate.
  reload     the page reloaded resumes the same save (guide flags, money, site levels); a tab
             hidden for longer than the offline threshold pays offline earnings when shown.
  damaged    a save damaged in IndexedDB is set aside on the next visit and the rolling backup
             brings the yard back, as a damaged save is on the desktop.
  input      on the main screen: a finger's drag pans, two fingers spreading zoom in, the wheel
             zooms, and both Esc and the browser's back act as the back button.
  two-tabs   a second tab of the game says the yard is open elsewhere and never starts.
  bad-input  a browser without WebGL 2 gets a page saying so; storage refused (no IndexedDB)
             plays on with a visible warning; a failed download shows an error with a retry
             that loads the game once the files come.
  downloads  the developer panel, opened as on the desktop (the settings' music control tapped
             over and over), downloads the analytics file and the log when its button is
             tapped.
  text-fit   the text-fit check with the browser drawing every text (as the game draws them
             in the page): every panel and row template in all languages at 540x960 fits.
  languages  every text of every language column, and every language's own name, draws on the
             page in the face the game uses for it (no character falls to a missing-glyph box).
  transfer   the settings' export downloads the save; "Import save" opens the page's file
             chooser, and the file chosen there is checked, shown and loaded; a problem report
             downloads.

Exit 0 when the check holds, 1 when it fails, 77 (skipped) when this machine has no Chromium.
"""
import argparse
import base64
import datetime
import json
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))
import browser  # noqa: E402
import serve  # noqa: E402
from window_check import read_png  # noqa: E402

SKIP = 77
SITES = ["木材采集区", "木材分拣", "木材流水线1", "木材龙门架", "船坞", "钢铁采集区", "钢铁分拣",
         "木材流水线2", "钢铁流水线1", "钢铁流水线2", "钢材龙门架", "金库"]
ENGLISH, CHINESE = 10, 40


class CheckFailed(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise CheckFailed(what)
    print("ok: " + what, flush=True)


def open_game(chromium, url, timeout=60):
    page = chromium.open(url)
    page.wait_for("window.oxbeam && window.oxbeam.page.state !== 'loading'", timeout)
    state = page.evaluate("window.oxbeam.page.state")
    if state != "running":
        raise CheckFailed("the page did not start the game: %s" % page.evaluate("JSON.stringify(window.oxbeam.page)"))
    return page


def panels(page):
    return [p["name"] for p in page.command("ui").get("panels", []) if p.get("shown", True)]


def widget(page, panel, name):
    for w in page.command("ui " + panel).get("widgets", []):
        if w.get("name") == name:
            return w
    return None


def tap_widget_point(page, point):
    """A finger on a point the game gives (pixels from the bottom-left of the canvas)."""
    height = page.evaluate("document.getElementById('canvas').clientHeight")
    left = page.evaluate("document.getElementById('canvas').getBoundingClientRect().left")
    page.tap(left + point["x"], height - point["y"])


def site_level(page, name):
    found = page.command("find " + name).get("components", {})
    for facts in found.values():
        if isinstance(facts, dict) and "level" in facts:
            return facts["level"]
    return None


def wait_frames(page, frames=6, timeout=10):
    """Lets the page draw and read input for a few real animation frames."""
    page.evaluate("new Promise(r => { let n = %d; const f = () => --n > 0 ? requestAnimationFrame(f) : r(); requestAnimationFrame(f); })" % frames, timeout=timeout)


def frame_rate(page, seconds=3):
    return page.evaluate(
        "new Promise(r => { const t0 = performance.now(); let n = 0; const f = () => { ++n; "
        "if (performance.now() - t0 < %d) requestAnimationFrame(f); else r(n * 1000 / (performance.now() - t0)); }; "
        "requestAnimationFrame(f); })" % (seconds * 1000), timeout=seconds + 20)


def transferred(page):
    """Bytes the page received so far, as sent over the wire (compressed where it was)."""
    page.call("Runtime.evaluate", expression="0")  # collects the events that arrived meanwhile
    return sum(e["params"].get("encodedDataLength", 0) for e in page.events
               if e["method"] == "Network.loadingFinished")


def look_at(path, answer):
    """The screenshot is the scene with texts on it: many colours, and ink in the text boxes."""
    width, height, rows = read_png(path)
    expect((width, height) == (540, 960), "%s is 540x960" % os.path.basename(path))
    colours = {rows[y][x] for y in range(0, height, 7) for x in range(0, width, 7)}
    expect(len(colours) > 40, "%s shows a drawn scene (%d colours sampled)" % (os.path.basename(path), len(colours)))
    inked = 0
    texts = [t for t in answer.get("texts", []) if t["alpha"] > 0.5 and len(t["text"].strip()) >= 2]
    for t in texts:
        x0, y0, x1, y1 = [int(v) for v in t["rect"]]
        box = [rows[height - 1 - y][x] for y in range(max(0, y0), min(height, y1))
               for x in range(max(0, x0), min(width, x1))]
        if not box:
            continue
        background = max(set(box), key=box.count)
        # Glyph pixels: far from the box's most common colour.
        ink = sum(1 for p in box if sum(abs(a - b) for a, b in zip(p, background)) > 120)
        inked += ink > 10
    expect(texts and inked >= len(texts) * 0.6,
           "%s: %d of %d texts show glyph pixels" % (os.path.basename(path), inked, len(texts)))


def screenshot(page, path):
    answer = page.command("screenshot /tmp/shot.png")  # the game's own picture and what it drew
    wait_frames(page, 2)
    page.screenshot(path)
    look_at(path, answer)


def play_tutorial_to_first_construction(page, game_seconds=400):
    """Dialogs are tapped on through, the finger's tip is tapped where it points."""
    played, taps = 0.0, 0
    while played < game_seconds:
        if (site_level(page, "木材采集区") or 0) >= 1:
            return taps
        shown = panels(page)
        if "UIFinger" in shown:
            page.command("run 0.6")
            tip = widget(page, "UIFinger", "btnFinger")
            if tip:
                tap_widget_point(page, tip)
                taps += 1
            wait_frames(page)
            played += 0.6
        elif "UIDialog" in shown:
            page.command("run 2.4")
            text = widget(page, "UIDialog", "Dialog/txtMsg") or {"x": 270, "y": 200}
            tap_widget_point(page, text)
            taps += 1
            wait_frames(page)
            played += 2.4
        else:
            page.command("run 1")
            played += 1
    raise CheckFailed("the first construction was not reached in %d s of play (%d taps)" % (game_seconds, taps))


def check_new_game(chromium, url, work):
    start = time.monotonic()
    page = open_game(chromium, url)
    started = time.monotonic() - start
    page.wait_for("window.oxbeam.command('ui').indexOf('LoadingUI') < 0", 30)
    loaded = time.monotonic() - start
    print("figure: navigation to the game running %.2f s, to the loading panel's end %.2f s" % (started, loaded))
    print("figure: transferred %.2f MB (wasm, script, assets, page)" % (transferred(page) / 1048576))
    page.wait_for("window.oxbeam.command('ui').indexOf('UIDialog') >= 0", 30)
    expect(True, "the tutorial's first dialog shows")
    print("figure: %.1f frames a second on SwiftShader at 540x960" % frame_rate(page))
    page.command("run 2.4")
    screenshot(page, os.path.join(work, "web_first_dialog_en.png"))
    taps = play_tutorial_to_first_construction(page)
    expect(True, "%d taps took the tutorial through the first construction" % taps)
    page.command("run 3")
    screenshot(page, os.path.join(work, "web_first_construction_en.png"))
    page.command("store set Language string %d" % CHINESE)
    page.command("quit")
    page.command("launch")
    page.command("run 4")
    screenshot(page, os.path.join(work, "web_first_construction_zh.png"))


def snapshot(page):
    keys = page.command("store keys").get("keys", [])
    guide = {k: page.command("store get %s string" % k).get("value")
             for k in keys if "Guide" in k or "引导" in k}
    money = page.command("store get Money double").get("value")
    return {"guide": guide, "money": money, "levels": {s: site_level(page, s) for s in SITES}}


def check_reload(chromium, url, work):
    page = open_game(chromium, url)
    page.wait_for("window.oxbeam.command('ui').indexOf('UIDialog') >= 0", 30)
    play_tutorial_to_first_construction(page)
    page.command("run 2")
    before = snapshot(page)
    page.evaluate("window.oxbeam.kept()")
    page.call("Page.reload")
    time.sleep(0.5)
    page.wait_for("window.oxbeam && window.oxbeam.page.state === 'running'", 60)
    page.wait_for("window.oxbeam.command('ui').indexOf('LoadingUI') < 0", 30)
    after = snapshot(page)
    expect(after["levels"] == before["levels"], "the reloaded page has the same site levels %s" % after["levels"]["木材采集区"])
    expect(after["guide"] == before["guide"], "the reloaded page has the same guide flags (%d)" % len(after["guide"]))
    expect(abs((after["money"] or 0) - (before["money"] or 0)) <= max(1.0, 0.02 * (before["money"] or 0)),
           "the reloaded page has the same money (%s, was %s)" % (after["money"], before["money"]))
    # Offline earnings are unlocked once the tutorial is over and an item is at level 10.
    page.command("store set 解锁所有建筑的点击区域 bool true")
    page.command("store set 是否能领取离线奖励 bool true")
    page.evaluate("window.__hide = (h) => { Object.defineProperty(document, 'hidden', {value: h, configurable: true});"
                  " Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});"
                  " document.dispatchEvent(new Event('visibilitychange')); }; 1")
    # A tab hidden for 15 minutes and shown again has measured its time away.
    page.evaluate("window.__hide(true); 1")
    page.command("clock +900")
    page.evaluate("window.__hide(false); 1")
    wait_frames(page)
    away = page.command("store get 玩家离线时长 double").get("value") or 0
    expect(899 <= away <= 960, "the tab shown after 15 minutes hidden counts %.0f s away" % away)
    # A tab the browser ended while hidden comes back as a new launch and offers the earnings.
    page.evaluate("window.__hide(true); 1")
    # The page's clock restarts from the real one: the last stamp goes 15 minutes into the past.
    away_since = datetime.datetime.now() - datetime.timedelta(seconds=900)
    ole = (away_since - datetime.datetime(1899, 12, 30)).total_seconds() / 86400
    page.command("store set OfflineDate double %r" % ole)
    page.evaluate("window.oxbeam.kept()")
    page.call("Page.reload")
    time.sleep(0.5)
    page.wait_for("window.oxbeam && window.oxbeam.page.state === 'running'", 60)
    page.wait_for("window.oxbeam.command('ui').indexOf('LoadingUI') < 0", 30)
    page.command("run 1")
    shown = panels(page)
    if "OfflineUI" not in shown:
        print("\n".join(str(l) for l in page.command("log").get("lines", [])[-30:]))
    expect("OfflineUI" in shown, "after 15 minutes away the offline earnings are offered (%s)" % shown)
    screenshot(page, os.path.join(work, "web_offline_en.png"))


def check_damaged(chromium, url, work):
    page = open_game(chromium, url)
    page.wait_for("window.oxbeam.command('ui').indexOf('UIDialog') >= 0", 30)
    play_tutorial_to_first_construction(page)
    page.command("run 320")  # five minutes of play make the rolling backup
    expect(page.evaluate("Module.FS.readdir('/save').indexOf('save.db.backup') >= 0"), "the backup is in the save folder")
    # The tab goes away, and the copy in IndexedDB is damaged meanwhile.
    page.evaluate("document.dispatchEvent(new Event('visibilitychange')); Object.defineProperty(document, 'hidden', {value: true});"
                  " document.dispatchEvent(new Event('visibilitychange')); 1")
    page.evaluate("window.oxbeam.kept()")
    page.evaluate("Module.FS.writeFile('/save/save.db', new Uint8Array(8192).fill(7));"
                  " new Promise(r => Module.FS.syncfs(false, r))")
    page.call("Page.reload")
    time.sleep(0.5)
    page.wait_for("window.oxbeam && window.oxbeam.page.state === 'running'", 60)
    lines = [l["text"] for l in page.command("log").get("lines", [])]
    damaged = [l for l in lines if "is damaged" in l]
    expect(damaged and "moved aside" in damaged[0], "the damaged save is reported and set aside: %s" % (damaged[:1],))
    expect(site_level(page, "木材采集区") == 1, "the backup brings back the built timber yard")
    expect(any(n.startswith("save.db.damaged") for n in page.evaluate("Module.FS.readdir('/save')")),
           "the damaged copy is kept beside the save")


def tap_widget(page, panel, name):
    point = widget(page, panel, name)
    if not point:
        raise CheckFailed("%s has no %s (%s)" % (panel, name, [w.get("name") for w in page.command("ui " + panel).get("widgets", [])][:40]))
    tap_widget_point(page, point)
    wait_frames(page)


def to_main_screen(page):
    """A player past the tutorial, on the main screen."""
    page.command("store set 解锁所有建筑的点击区域 bool true")
    page.command("store set GuideID新手引导 int 1")
    page.command("quit")
    page.command("launch")
    page.command("run 4")
    expect(panels(page) == ["UImain"], "the main screen alone is open (%s)" % panels(page))


def check_downloads(chromium, url, work):
    folder = os.path.join(work, "downloads")
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    chromium.allow_downloads(folder)
    page = open_game(chromium, url)
    # The tutorial's start is tracked: the analytics file is in the save folder.
    page.wait_for("window.oxbeam.command('ui').indexOf('UIDialog') >= 0", 30)
    to_main_screen(page)
    expect(page.evaluate("Module.FS.readdir('/save').indexOf('analytics.jsonl') >= 0"),
           "the analytics file is kept with the save")
    tap_widget(page, "UImain", "Button_Setting")
    page.command("run 0.5")
    for _ in range(8):
        tap_widget(page, "UISetting", "Bg/Music/MusicIcon")
    page.command("run 0.5")
    expect(widget(page, "UIGM", "objGMPanel/Bg/Connect/btnDownload"), "the developer panel opens")
    tap_widget(page, "UIGM", "objGMPanel/Bg/Connect/btnDownload")
    page.command("run 0.2")
    want = {"analytics.jsonl": "/save/analytics.jsonl", "oxbeam.log": "/session/oxbeam.log"}
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and not all(os.path.exists(os.path.join(folder, n)) for n in want):
        wait_frames(page, 2)
        time.sleep(0.2)
    got = sorted(os.listdir(folder))
    expect(all(n in got for n in want), "the tap downloads the analytics file and the log (%s)" % got)
    for name, path in want.items():
        with open(os.path.join(folder, name), "rb") as f:
            downloaded = f.read()
        kept = base64.b64decode(page.evaluate("window.oxbeam.readBase64(%s)" % json.dumps(path)))
        expect(downloaded and kept.startswith(downloaded),
               "%s holds the tab's file (%d bytes)" % (name, len(downloaded)))
    with open(os.path.join(folder, "analytics.jsonl"), encoding="utf-8") as f:
        events = [json.loads(line)["name"] for line in f]
    expect("guide_start" in events, "the analytics lines hold the tutorial's start (%s)" % events[:5])
    with open(os.path.join(folder, "oxbeam.log"), encoding="utf-8") as f:
        log = f.read()
    expect("renderer: " in log and "WebGL 2" in log, "the log holds the start-up's lines")
    tip = (widget(page, "UIGM", "objGMPanel/Bg/txtTips") or {}).get("text")
    expect(tip == "已下载:analytics.jsonl, oxbeam.log", "the panel says what it downloaded: %s" % tip)
    screenshot(page, os.path.join(work, "web_developer_panel.png"))


def camera(page):
    return page.command("screenshot /tmp/camera.png")["camera"]


def touches(page, kind, points):
    page.call("Input.dispatchTouchEvent", type=kind,
              touchPoints=[{"x": x, "y": y, "id": i + 1} for i, (x, y) in enumerate(points)])
    wait_frames(page, 2)


def check_input(chromium, url, work):
    page = open_game(chromium, url)
    to_main_screen(page)

    before = camera(page)
    touches(page, "touchStart", [(270, 600)])
    for y in range(580, 380, -20):
        touches(page, "touchMove", [(270, y)])
    touches(page, "touchEnd", [])
    after = camera(page)
    expect(after["position"] != before["position"], "a finger's drag pans the yard")

    size = camera(page)["viewSize"]
    touches(page, "touchStart", [(270, 500), (270, 560)])
    for spread in range(80, 400, 40):
        touches(page, "touchMove", [(270, 530 - spread / 2), (270, 530 + spread / 2)])
    touches(page, "touchEnd", [])
    pinched = camera(page)["viewSize"]
    expect(pinched < size, "two fingers spreading zoom in (view %.1f to %.1f)" % (size, pinched))

    # A computer's mouse: the page as a desktop browser shows it.
    page.call("Emulation.setTouchEmulationEnabled", enabled=False)
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=270, y=480)
    page.call("Input.dispatchMouseEvent", type="mouseWheel", x=270, y=480, deltaX=0, deltaY=-200)
    wait_frames(page, 4)
    wheeled = camera(page)["viewSize"]
    expect(wheeled < pinched, "the wheel turned away from the player zooms in (view %.1f to %.1f)" % (pinched, wheeled))

    for key in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=key, key="Escape", code="Escape", windowsVirtualKeyCode=27)
    wait_frames(page, 4)
    page.command("run 0.5")
    expect("QuitConfirmUI" in panels(page), "Esc on the main screen asks before quitting")
    for key in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=key, key="Escape", code="Escape", windowsVirtualKeyCode=27)
    wait_frames(page, 4)
    page.command("run 0.5")
    expect("QuitConfirmUI" not in panels(page), "Esc again closes the question")
    page.evaluate("history.back(); 1")
    page.wait_for("window.oxbeam.command('ui').indexOf('QuitConfirmUI') >= 0", 10)
    expect(True, "the browser's back asks too")
    page.evaluate("history.back(); 1")
    page.command("run 0.5")
    page.wait_for("window.oxbeam.command('ui').indexOf('QuitConfirmUI') < 0", 10)
    expect(page.evaluate("location.href") == url, "and the page stays where it is")


def check_two_tabs(chromium, url, work):
    first = open_game(chromium, url)
    second = chromium.open(url)
    second.wait_for("window.oxbeam && window.oxbeam.page.state !== 'loading'", 30)
    state = second.evaluate("window.oxbeam.page.state")
    expect(state == "refused", "the second tab refuses to start (%s)" % state)
    expect(second.evaluate("typeof Module === 'undefined'"), "the second tab never loaded the game")
    expect("another tab" in second.evaluate("document.getElementById('message').textContent"),
           "the second tab says the yard is open in another tab")
    second.screenshot(os.path.join(work, "web_second_tab.png"))
    expect(first.command("ui")["ok"], "the first tab plays on")


def open_with(chromium, url, script=None, blocked=None):
    """A tab whose page first runs script (before any of its own), or never gets blocked URLs."""
    page = chromium.open("about:blank")
    if script:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=script)
    if blocked:
        page.call("Network.setBlockedURLs", urls=blocked)
    page.call("Page.navigate", url=url)
    page.wait_for("window.oxbeam && window.oxbeam.page.state !== 'loading'", 60)
    return page


def check_bad_input(chromium, url, work):
    no_webgl2 = ("const get = HTMLCanvasElement.prototype.getContext; HTMLCanvasElement.prototype.getContext ="
                 " function (kind, ...rest) { return kind === 'webgl2' ? null : get.call(this, kind, ...rest); };")
    page = open_with(chromium, url, script=no_webgl2)
    text = page.evaluate("document.getElementById('message').textContent")
    expect(page.evaluate("window.oxbeam.page.state") == "no-webgl2" and "WebGL 2" in text,
           "a browser without WebGL 2 is told so: %s" % text)
    page.screenshot(os.path.join(work, "web_no_webgl2.png"))
    chromium.close_page(page)

    page = open_with(chromium, url, script="Object.defineProperty(window, 'indexedDB', {value: undefined});")
    expect(page.evaluate("window.oxbeam.page.state") == "running", "without storage the game still starts")
    warning = page.evaluate("getComputedStyle(document.getElementById('warning')).display !== 'none' &&"
                            " document.getElementById('warning').textContent")
    expect(warning and "not be kept" in warning, "and warns that progress will not be kept: %s" % warning)
    page.wait_for("window.oxbeam.command('ui').indexOf('UIDialog') >= 0", 30)
    expect(True, "the tutorial plays without storage")
    page.screenshot(os.path.join(work, "web_no_storage.png"))
    chromium.close_page(page)

    page = open_with(chromium, url, blocked=["*oxbeam.data"])
    text = page.evaluate("document.getElementById('message').textContent")
    retry = page.evaluate("getComputedStyle(document.getElementById('retry')).display")
    expect(page.evaluate("window.oxbeam.page.state") == "failed" and retry != "none",
           "a failed download shows an error with a retry: %s" % text)
    page.screenshot(os.path.join(work, "web_download_failed.png"))
    page.call("Network.setBlockedURLs", urls=[])
    page.evaluate("document.getElementById('retry').click(); 1")
    time.sleep(0.5)
    page.wait_for("window.oxbeam && window.oxbeam.page.state === 'running'", 60)
    expect(True, "the retry loads the game")


# Every language column and the CJK face its texts are drawn in (as the game chooses it).
COLUMNS = [("English", 2), ("Chinese", 2), ("ChineseTraditional", 3), ("German", 2), ("Spanish", 2),
           ("French", 2), ("Indonesian", 2), ("Italian", 2), ("Japanese", 0), ("Korean", 1),
           ("Portuguese", 2), ("Russian", 2), ("Thai", 2), ("Turkish", 2), ("Vietnamese", 2)]

GLYPH_CHECK = r"""
(() => {
  const t = Module.oxbeamText;
  const table = JSON.parse(new TextDecoder().decode(Module.FS.readFile('/assets/JsonData/Localization.json')));
  const columns = %s;
  const names = %s;
  const canvas = new OffscreenCanvas(64, 64);
  const c = canvas.getContext('2d', {willReadFrequently: true});
  const draw = (ch) => { c.clearRect(0, 0, 64, 64); c.font = t.context.font; c.fillText(ch, 8, 44);
                         return c.getImageData(0, 0, 64, 64).data.join(','); };
  const missing = {};
  let checked = 0;
  for (const [column, face] of columns) {
    t.face = face; t.setFont(32);
    // What a character no font has looks like in this face.
    const tofu = new Set([draw('\u{10FFFD}'), draw('\u{E0FFF}')]);
    const seen = new Set();
    const texts = table.map(r => r[column] || '').concat(names);
    for (const text of texts) {
      if (text) ++checked;
      for (const ch of text) {
        const cp = ch.codePointAt(0);
        if (cp < 0x21 || seen.has(ch) || (cp >= 0x200B && cp <= 0x200D) || cp === 0xFEFF ||
            (cp >= 0x0E31 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E) || (cp >= 0x300 && cp < 0x370)) continue;
        seen.add(ch);
        if (tofu.has(draw(ch))) (missing[column] = missing[column] || []).push('U+' + cp.toString(16).toUpperCase());
      }
    }
  }
  t.face = 2;
  return JSON.stringify({checked: checked, missing: missing});
})()
"""


def check_languages(chromium, url, work):
    page = open_game(chromium, url)
    # Every language's own name, as the language choice shows them.
    source = os.path.join(HERE, "..", "..", "src", "core", "LocalizationManager.cpp")
    with open(source, encoding="utf-8") as f:
        own_names = re.findall(r'\{LanguageCode::\w+, "([^"]+)"\}', f.read())
    expect(len(own_names) == len(COLUMNS), "%d languages' own names" % len(own_names))
    result = json.loads(page.evaluate(GLYPH_CHECK % (json.dumps(COLUMNS), json.dumps(own_names)), timeout=300))
    expect(result["checked"] > 1000, "%d texts checked" % result["checked"])
    expect(not result["missing"], "every character draws: %s" % json.dumps(result["missing"])[:400])
    for language, name in ((ENGLISH, "en"), (CHINESE, "zh")):
        page.command("store set Language string %d" % language)
        page.command("quit")
        page.command("launch")
        page.command("run 4")
        screenshot(page, os.path.join(work, "web_loaded_%s.png" % name))


def check_text_fit(chromium, url, work):
    page = chromium.open(url + "textfit.html")
    done = "window.textfitOutput.find(l => l.startsWith('text-fit finished'))"
    page.wait_for("window.textfitOutput && %s" % done, 540, poll=1)
    lines = page.evaluate("window.textfitOutput")
    for line in lines:
        if line.startswith("  ") or line.startswith("never shown") or line.startswith("texts that"):
            print("figure: " + line.strip())
    report = json.loads(page.evaluate("new TextDecoder().decode(Module.FS.readFile('/textfit.json'))"))
    with open(os.path.join(work, "textfit_web.json"), "w", encoding="utf-8") as f:
        json.dump(report, f, ensure_ascii=False, indent=1)
    for p in report["problems"][:20]:
        print("problem: %s %s %s \"%s\": %s" % (p["language"], p["kind"], p["widget"], p["text"], p["detail"]))
    expect(len(report["summary"]) == len(COLUMNS), "%d languages measured" % len(report["summary"]))
    counts = sorted({row["texts"] for row in report["summary"].values()})
    expect(len(counts) == 1 and counts[0] > 0, "every language shows the same texts (%s)" % counts)
    expect(not report["unseen"], "every panel and row template was shown: %s" % report["unseen"][:5])
    expect(not report["problems"], "every text fits with the browser's text (%d problems)" % len(report["problems"]))
    expect(any("status 0" in line for line in lines), "the check ends with status 0")


def check_transfer(chromium, url, work):
    """Export downloads the save; "Import save" opens the page's file chooser, whose file is
    checked, shown and loaded; a problem report downloads."""
    page = open_game(chromium, url)
    # What the page is asked to download (it still downloads it).
    page.evaluate("(() => { window.offered = []; const download = window.oxbeam.download; "
                  "window.oxbeam.download = (p, n) => { window.offered.push(p); download(p, n); }; })()")
    for line in ("store set 解锁所有建筑的点击区域 bool 1", "store set 任务阶段 int 5", "quit", "launch",
                 "run 4", "click UImain/Button_Setting", "run 1", "click UISetting/Bg/Transfer/btnExportSave",
                 "run 1"):
        page.command(line)
    offered = page.evaluate("window.offered")
    expect(len(offered) == 1 and offered[0].endswith(".oxsave"), "the export is downloaded: %s" % offered)
    exported = base64.b64decode(page.evaluate("window.oxbeam.readBase64(%s)" % json.dumps(offered[0])))
    expect(exported.startswith(b"OXBEAM-SAVE\n"), "the download is an export (%d bytes)" % len(exported))
    chosen = os.path.join(work, "chosen.oxsave")
    with open(chosen, "wb") as f:
        f.write(exported)
    page.command("store set 任务阶段 int 2")
    page.command("click SaveTransferUI/Bg/btnClose")
    page.command("run 1")
    # The page's chooser needs the player's gesture; the test answers it with the exported file.
    page.call("Page.setInterceptFileChooserDialog", enabled=True)
    page.call("Runtime.evaluate", userGesture=True,
              expression="window.oxbeam.command('click UISetting/Bg/Transfer/btnImportSave')")
    deadline = time.monotonic() + 20
    opened = None
    while opened is None and time.monotonic() < deadline:
        page.call("Runtime.evaluate", expression="0")
        opened = next((e for e in page.events if e["method"] == "Page.fileChooserOpened"), None)
        time.sleep(0.1)
    expect(opened is not None, "the import opens the page's file chooser")
    page.call("DOM.setFileInputFiles", files=[os.path.abspath(chosen)],
              backendNodeId=opened["params"]["backendNodeId"])
    preview = page.wait_for(
        "(() => { window.oxbeam.command('run 0.2'); const ui = JSON.parse(window.oxbeam.command('ui SaveTransferUI'));"
        " const des = (ui.widgets || []).find(w => w.name === 'Bg/Des'); return des && des.text.includes('Stage 5') && des.text; })()",
        20)
    expect("save.db.before-import" in preview, "the chosen file is checked and shown: %r" % preview)
    page.command("click SaveTransferUI/Bg/btnLoad")
    page.command("run 1")
    expect(page.command("store get 任务阶段 int").get("value") == 5, "the chosen save is loaded")
    page.command("run 4")
    page.command("click UImain/Button_Setting")
    page.command("run 1")
    page.command("click UISetting/Bg/Transfer/btnReport")
    page.command("run 1")
    offered = page.evaluate("window.offered")
    expect(len(offered) == 2 and "oxbeam-report-" in offered[1], "the problem report is downloaded: %s" % offered)


CHECKS = {"new-game": check_new_game, "reload": check_reload, "two-tabs": check_two_tabs,
          "bad-input": check_bad_input, "damaged": check_damaged, "input": check_input, "languages": check_languages,
          "downloads": check_downloads, "text-fit": check_text_fit, "transfer": check_transfer}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", choices=sorted(CHECKS), required=True)
    parser.add_argument("--site", required=True, help="the web build's folder (oxbeam.wasm and the page)")
    parser.add_argument("--work", required=True, help="where screenshots go")
    args = parser.parse_args()
    executable = browser.find_chromium()
    if not executable:
        print("skipped: no Chromium on this machine (set OXBEAM_CHROMIUM)")
        return SKIP
    os.makedirs(args.work, exist_ok=True)
    server, url = serve.start(args.site)
    chromium = browser.Chromium(executable)
    try:
        CHECKS[args.check](chromium, url, args.work)
    except (CheckFailed, browser.BrowserError) as e:
        print("FAILED: %s" % e)
        for page in chromium.pages:
            for event in page.events:
                if event["method"] == "Runtime.exceptionThrown":
                    print("page exception: %s" % event["params"]["exceptionDetails"].get("exception", {}).get("description"))
        return 1
    finally:
        chromium.close()
        server.shutdown()
    print("%s: passed" % args.check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
