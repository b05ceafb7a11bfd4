#!/usr/bin/env python3
"""Runs the desktop client under a virtual X server and checks what it drew.

Two runs: a new game, and a save with the wood chain built. Each takes screenshots through the
client's script command and checks them as a player would see them: the picture is not blank;
on the loading panel its texts show glyph pixels and its bar is filled part way; in the scene,
at the screen position of each site in view (projected with the camera the client reports) the
pixel has the colour of one of the site's looks, lit by the white sun. A third run watches an
advertisement of the local ad service: the screen lies above every panel and counts down, and
the double income it paid shows in the offer panel afterwards. The frame time the client
reports is printed; it is a figure, not a pass mark.

Exit 0 when every check holds, 1 on a failed check, 77 (skipped) when no X server can be run.
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "scene"))
import scene_math  # noqa: E402

SKIP = 77
WOOD_CHAIN = ["木材采集区", "木材分拣", "木材流水线1", "木材龙门架", "船坞"]
# The site components that show a built site's look; until they exist either look will do.
WOOD_CHAIN_COMPONENTS = ["WoodCollect", "WoodSort", "WoodLine1", "WoodTransport", "ShipMake"]
SITES = WOOD_CHAIN + ["钢铁采集区", "钢铁分拣", "木材流水线2", "钢铁流水线1", "钢铁流水线2",
                      "钢材龙门架", "金库"]


def read_png(path):
    """8-bit RGB or RGBA PNG without interlace: (width, height, rows of (r, g, b))."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB(A) is read here")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                cur[i] = (cur[i] + a) & 255
            elif kind == 2:
                cur[i] = (cur[i] + b) & 255
            elif kind == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(cur[x * channels:x * channels + 3]) for x in range(width)])
        prev = cur
    return width, height, rows


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def lit_match(pixel, colour):
    """True when pixel is colour under white light: one brightness factor for all channels."""
    num = sum(p * c for p, c in zip(pixel, colour))
    den = sum(c * c for c in colour) or 1
    k = num / den
    if not 0.4 <= k <= 1.15:
        return False
    return all(abs(min(255, k * c) - p) <= 14 for p, c in zip(pixel, colour))


def site_looks(scene):
    """For each site, per look (Lv0, Lv1): the top-centre and colour of the tallest still part.

    A look is the site's fixed equipment plus that look's object. Moving parts (under an
    animator) and thin ones are left out, so the chosen top face is in plain view from above.
    """
    looks = {}
    for root in scene["roots"]:
        if root["name"] not in SITES:
            continue
        parts = {"Lv0": [], "Lv1": [], "fixed": []}

        def walk(obj, parent, group, top_level):
            if not obj.get("active", True) and not top_level:
                return
            tf = scene_math.compose(parent, scene_math.trs(
                obj.get("position", (0, 0, 0)), obj.get("rotation", (0, 0, 0)),
                obj.get("scale", (1, 1, 1))))
            if any(c["type"] == "Animator" for c in obj.get("components", [])):
                return
            for c in obj.get("components", []):
                if c["type"] != "Mesh":
                    continue
                size, off = c.get("size", [1, 1, 1]), c.get("offset", [0, 0, 0])
                if abs(size[0] * size[2]) < 0.6 or min(abs(size[0]), abs(size[2])) < 0.5:
                    continue
                y = off[1] + size[1] / 2
                # The top face's centre and four points part way to its corners: equipment
                # standing on a floor plate hides some of them, not all.
                tops = [scene_math.apply(tf, [off[0] + fx * size[0], y, off[2] + fz * size[2]])
                        for fx, fz in ((0, 0), (-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3, 0.3))]
                parts[group].append((tops, hex_colour(c["color"]), obj["name"]))
            for ch in obj.get("children", []):
                walk(ch, tf, group, False)

        tf_root = scene_math.trs(root.get("position", (0, 0, 0)), root.get("rotation", (0, 0, 0)),
                                 root.get("scale", (1, 1, 1)))
        for i, ch in enumerate(root.get("children", [])):
            if i < 2:
                walk(ch, tf_root, ch["name"], True)
            else:
                walk(ch, tf_root, "fixed", False)
        # Per look, its parts from the tallest down: the check takes the tallest ones in view
        # (a site at the screen's edge may show only its lower parts).
        candidates = []
        for look in ("Lv0", "Lv1"):
            pool = parts.get(look, []) + parts["fixed"]
            for top, colour, name in sorted(pool, key=lambda part: -part[0][0][1]):
                candidates.append((look, top, colour, name))
        looks[root["name"]] = candidates
    return looks


def project(camera, point, width, height):
    p, r, u, f = (camera[k] for k in ("position", "right", "up", "forward"))
    d = [a - b for a, b in zip(point, p)]
    half_h = camera["viewSize"]
    half_w = half_h * width / height
    x = sum(a * b for a, b in zip(d, r)) / half_w
    y = sum(a * b for a, b in zip(d, u)) / half_h
    return (x * 0.5 + 0.5) * width, (0.5 - y * 0.5) * height  # image rows run downwards


def check_not_blank(name, rows, failures):
    counts = {}
    for row in rows[::8]:
        for px in row[::8]:
            key = tuple(v // 16 for v in px)
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    if len(counts) < 8 or max(counts.values()) > 0.9 * total:
        failures.append(f"{name}: the picture is nearly one colour ({len(counts)} shades)")


def check_sites(name, shot, rows, looks, failures, require_lv1=()):
    width, height, camera = shot["width"], shot["height"], shot["camera"]
    seen = 0
    for site, candidates in looks.items():
        in_view = False
        matched = None
        # A site that must look built is judged by its built look only (with the parts both
        # looks share); the unbuilt look's plain foundation could pass for a road.
        order = [c for c in candidates if c[0] == "Lv1"] if site in require_lv1 else candidates
        judged = {}
        for look, tops, colour, obj in order:
            if judged.get(look, 0) >= 3:
                continue
            visible = False
            for top in tops:
                sx, sy = project(camera, top, width, height)
                if not (4 <= sx < width - 4 and 4 <= sy < height - 4):
                    continue
                in_view = visible = True
                around = [rows[int(sy) + dy][int(sx) + dx] for dy in (-2, 0, 2) for dx in (-2, 0, 2)]
                if any(lit_match(px, colour) for px in around):
                    matched = look
                    break
            if visible:
                # The three tallest parts of a look in view are judged (one may be covered).
                judged[look] = judged.get(look, 0) + 1
            if matched:
                break
        if not in_view:
            continue
        seen += 1
        if matched is None:
            failures.append(f"{name}: {site} does not show the colour of any of its looks "
                            f"at its place on the screen")
        elif site in require_lv1 and matched != "Lv1":
            failures.append(f"{name}: {site} should show its built look")
    if seen < 3:
        failures.append(f"{name}: only {seen} sites in view; the camera looks elsewhere")
    return seen


# The colours of the wood area's agents in their templates: the workers' shirts and the
# vehicles' cabs (the hats are too close to the gold of the pay effects to tell apart).
AGENT_COLOURS = {"worker shirt": "#EF6C00", "vehicle cab": "#E53935"}
# The running factory seen whole: the forklifts on their rounds, both cranes' arms, and the
# ship in the dock with its deck and sides placed (the crane ship's deck grey and side yellow).
FACTORY_COLOURS = {"forklift": "#FFB300", "wood crane": "#F4B400", "steel crane": "#E65100",
                   "ship deck": "#616161", "ship side": "#F9A825"}


def check_agents(name, rows, failures, colours=AGENT_COLOURS):
    """Workers and vehicles at work show their colours: each in a fair number of pixels."""
    counts = {}
    for what, colour in colours.items():
        c = hex_colour(colour)
        counts[what] = sum(1 for row in rows[::2] for px in row[::2] if lit_match(px, c))
        if counts[what] < 15:
            failures.append(f"{name}: hardly any {what} pixels ({counts[what]}); the agents "
                            f"are not drawn")
    return counts


def to_rows(rect, height):
    """A bottom-left-origin pixel rectangle as image columns and rows (top-down)."""
    x0, y0, x1, y1 = rect
    return int(max(0, x0)), int(max(0, height - y1)), int(x1), int(height - y0)


def check_panel(name, shot, rows, failures, tolerance=40):
    """Texts of the open panels show glyph pixels (within tolerance of the text's colour);
    horizontal fills are filled part way."""
    width, height = len(rows[0]), len(rows)
    checked = 0
    for t in shot.get("texts", []):
        if t["alpha"] < 0.5:
            continue
        x0, y0, x1, y1 = to_rows(t["rect"], height)
        x1, y1 = min(x1, width), min(y1, height)
        if x1 - x0 < 8 or y1 - y0 < 8:
            continue
        colour = [round(255 * c) for c in t["color"]]
        area = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
        ink = sum(1 for px in area if all(abs(a - b) <= tolerance for a, b in zip(px, colour)))
        if ink < max(20, 0.002 * len(area)) or ink > 0.7 * len(area):
            failures.append(f"{name}: text {t['text']!r} on {t['object']} shows {ink} of "
                            f"{len(area)} pixels in its colour; no glyphs drawn there")
        checked += 1
    for f in shot.get("fills", []):
        if f["method"] != "Horizontal" or not 0.1 <= f["amount"] <= 0.9:
            continue
        x0, y0, x1, y1 = to_rows(f["rect"], height)
        y = (y0 + y1) // 2
        filled = rows[y][int(x0 + (x1 - x0) * f["amount"] * 0.5)]
        empty = rows[y][int(x0 + (x1 - x0) * (f["amount"] + 1) * 0.5)]
        if max(abs(a - b) for a, b in zip(filled, empty)) < 30:
            failures.append(f"{name}: the fill of {f['object']} at {f['amount']:.2f} looks the "
                            f"same on both sides ({filled} and {empty})")
        checked += 1
    if checked == 0:
        failures.append(f"{name}: panels {shot.get('panels')} are open but show no text or fill")
    return checked


def check_ad(name, shot, rows, failures):
    """The advertisement screen: drawn last, its own texts show, the panels under it do not;
    after it, the offer panel shows the double income it paid."""
    height = len(rows)
    panels = shot.get("panels", [])
    if name == "ad_running.png":
        if not panels or panels[-1] != "AdScreen":
            failures.append(f"{name}: the advertisement screen should lie above {panels}")
            return
        own = dict(shot, texts=[t for t in shot["texts"] if t.get("panel") == "AdScreen"],
                   fills=[])
        check_panel(name, own, rows, failures)
        numbers = [t["text"] for t in own["texts"] if t["object"] == "Num"]
        if numbers != ["4"]:
            failures.append(f"{name}: one second in, the countdown shows {numbers}, not 4")
    else:
        if "AdScreen" in panels or "DoubleRewardUI" not in panels:
            failures.append(f"{name}: after the advertisement the offer panel should be open "
                            f"alone, not {panels}")
            return
        own = dict(shot, texts=[t for t in shot["texts"] if t.get("panel") == "DoubleRewardUI"],
                   fills=[f for f in shot["fills"] if f.get("panel") == "DoubleRewardUI"])
        check_panel(name, own, rows, failures)
        left = [t["text"] for t in own["texts"] if t["object"] == "Text_jd"]
        if not left or not left[0].startswith("09m"):
            failures.append(f"{name}: the double income left reads {left}, not 9 minutes")


def check_ad_covers(after, after_rows, running_rows, failures):
    """The offer panel's texts, the same before and after the advertisement, look different
    while the advertisement screen shows: it covers them."""
    height = len(after_rows)
    for t in after.get("texts", []):
        if t.get("panel") != "DoubleRewardUI" or t["object"] not in ("Title", "Des", "Label"):
            continue
        x0, y0, x1, y1 = to_rows(t["rect"], height)
        pairs = [(after_rows[y][x], running_rows[y][x]) for y in range(y0, y1)
                 for x in range(x0, x1)]
        changed = sum(1 for a, b in pairs if max(abs(p - q) for p, q in zip(a, b)) > 40)
        if pairs and changed < 0.3 * len(pairs):
            failures.append(f"ad_running.png: {t['text']!r} of the panel under the "
                            f"advertisement shows through ({changed} of {len(pairs)} pixels "
                            f"differ)")


def run_client(args, data_dir, script, log_name):
    os.makedirs(data_dir, exist_ok=True)
    script_path = os.path.join(args.work, log_name + ".script")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", args.oxbeam, "--assets", args.assets,
           "--data-dir", data_dir, "--script", script_path, "--screenshot-dir", args.work]
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=400, env=env)
    with open(os.path.join(args.work, log_name + ".log"), "w", encoding="utf-8") as f:
        f.write(done.stdout + "\n--- stderr ---\n" + done.stderr)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    frame_line = [line for line in done.stderr.splitlines() if line.startswith("oxbeam: frames:")]
    return done.returncode, answers, frame_line, done.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--oxbeam", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()
    if not shutil.which("xvfb-run") or not shutil.which("Xvfb"):
        print("window check skipped: no Xvfb on this machine")
        return SKIP
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    with open(os.path.join(args.assets, "Scenes", "Main.json"), encoding="utf-8") as f:
        looks = site_looks(json.load(f))

    shots = {}
    # A new player: the loading panel, then the guide's first dialog over the timber yard.
    new_game = "".join([
        "run 0.5\n", f"screenshot {args.work}/new_start.png\n",
        "run 4\n", f"screenshot {args.work}/new_play.png\n"])
    # A player past the tutorial: the loading panel hands over to the main screen.
    wood = "".join([f"store set {site}lv int 1\n" for site in WOOD_CHAIN] + [
        "store set 解锁所有建筑的点击区域 bool true\n", "quit\n", "launch\n", "run 4\n", f"screenshot {args.work}/wood_chain.png\n"])
    # A returning player watches an advertisement for double income.
    ads = "".join([
        "store set 解锁所有建筑的点击区域 bool true\n", "quit\n", "launch\n", "run 3.5\n",
        "click UImain/Boosts/Button_DoubleM\n", "run 0.6\n", "click DoubleRewardUI/Bg/Button_AD\n",
        "run 1\n", f"screenshot {args.work}/ad_running.png\n", "run 4.5\n",
        "click AdScreen/CloseBtn\n", "run 0.6\n", f"screenshot {args.work}/ad_after.png\n"])
    # The task panel and the level panel over the yard: their texts and bars must be drawn.
    panels = "".join([
        "store set 解锁所有建筑的点击区域 bool true\n", "store set 木材采集区lv int 1\n",
        "store set 玩家经验值 int 60\n", "quit\n", "launch\n", "run 3.5\n",
        "click UImain/Bottom/Button_Task\n", "run 1\n", f"screenshot {args.work}/panel_tasks.png\n",
        "click UITask/Bg/CloseBtn\n", "run 0.6\n", "click UImain/Level/LvBtn\n", "run 0.8\n",
        f"screenshot {args.work}/panel_level.png\n"])
    # The wood area at work: four workers and three vehicles, a few cycles in, seen close up.
    agents = "".join([f"store set {site}lv int 1\n" for site in WOOD_CHAIN] + [
        "store set 解锁所有建筑的点击区域 bool true\n", "store set 引导玩家完成任务 bool true\n",
        "store set 木材采集区员工人数 int 4\n", "store set 木材采集区车辆数量 int 3\n", "quit\n",
        "launch\n", "run 40\n", "camera 木材采集区 14\n", "run 0.2\n",
        f"screenshot {args.work}/wood_agents.png\n", "find 木材采集区\n"])
    # The order panel of a player past the tutorial, with an order accepted.
    orders = "".join([f"store set {site}lv int 1\n" for site in WOOD_CHAIN] + [
        "store set 解锁所有建筑的点击区域 bool true\n", "store set 接受引导订单 bool true\n",
        "store set 引导完成领取订单奖励 bool true\n", "quit\n", "launch\n", "run 3.5\n",
        "click UImain/Left/Button_order\n", "run 1\n",
        "click ShipOrderUI/Bg/Orders/Order1/AcceptBtn\n", "run 0.5\n",
        f"screenshot {args.work}/panel_orders.png\n"])
    # Every site built with its crew, both cranes stocked and a crane ship half built: pieces
    # ride the belts, forklifts drive, the hooks set parts, seen whole.
    factory = "".join([f"store set {site}lv int 1\n" for site in SITES if site != "金库"] + [
        "store set 解锁所有建筑的点击区域 bool true\n", "store set 引导玩家完成任务 bool true\n",
        "store set 船坞船ID string 起重船\n", "store set 船坞是否在造船期间 bool true\n",
        "store set 船坞船已打造的零件数量 int 12\n", "store set 木材龙门架材料成品数量 int 40\n",
        "store set 钢材龙门架材料成品数量 int 40\n", "store set 订单里玩家需要完成建造船的数量 int 2\n",
        "store set 玩家是否接取订单 bool true\n", "quit\n", "launch\n", "run 20\n",
        "camera 钢铁流水线2 55\n", "run 0.1\n", f"screenshot {args.work}/factory_running.png\n",
        "find 船坞\n"])
    failures = []
    built_look_required = {}
    for label, script in (("new", new_game), ("wood", wood), ("ads", ads), ("panels", panels),
                          ("agents", agents), ("orders", orders), ("factory", factory)):
        rc, answers, frame_line, stderr = run_client(args, os.path.join(args.work, label), script,
                                                     label)
        if rc != 0 and "no display" in stderr:
            print("window check skipped: the X server did not start\n" + stderr[-400:])
            return SKIP
        if rc != 0:
            failures.append(f"{label}: oxbeam exited with {rc}: {stderr[-600:]}")
        for a in answers:
            if not a.get("ok"):
                failures.append(f"{label}: command {a.get('cmd')} failed: {a.get('error')}")
            if a.get("cmd") == "screenshot" and a.get("ok"):
                shots[os.path.basename(a["file"])] = a
        for line in frame_line:
            print(f"{label}: {line}")
        if label == "wood" and not any(f"unknown component type '{c}'" in stderr
                                       for c in WOOD_CHAIN_COMPONENTS):
            built_look_required["wood_chain.png"] = WOOD_CHAIN

    for file, shot in sorted(shots.items()):
        width, height, rows = read_png(os.path.join(args.work, file))
        if (width, height) != (int(shot["width"]), int(shot["height"])):
            failures.append(f"{file}: image is {width}x{height}, the client said "
                            f"{shot['width']}x{shot['height']}")
            continue
        check_not_blank(file, rows, failures)
        if file == "factory_running.png":
            counts = check_agents(file, rows, failures, FACTORY_COLOURS)
            print(f"{file}: {width}x{height}, factory pixels {counts}")
            continue
        if file == "wood_agents.png":
            counts = check_agents(file, rows, failures)
            print(f"{file}: {width}x{height}, agent pixels {counts}")
            continue
        if file.startswith("ad_"):
            check_ad(file, shot, rows, failures)
            print(f"{file}: {width}x{height}, panels {shot.get('panels')}")
            continue
        if file.startswith("panel_") or file == "new_play.png":
            # A pop-up (in a new game, the guide's first dialog) covers much of the yard: only
            # its own texts and bars are checked, and its small antialiased figures get a wider
            # colour tolerance.
            top = shot.get("panels", [""])[-1]
            own = dict(shot, texts=[t for t in shot.get("texts", []) if t.get("panel") == top],
                       fills=[f for f in shot.get("fills", []) if f.get("panel") == top])
            checked = check_panel(file, own, rows, failures, tolerance=90)
            print(f"{file}: {width}x{height}, panels {shot.get('panels')}: {checked} texts and "
                  "fills")
            continue
        if "LoadingUI" in shot.get("panels", []):
            # The loading panel covers the whole window; the scene is checked after it.
            checked = check_panel(file, shot, rows, failures)
            print(f"{file}: {width}x{height}, loading panel: {checked} texts and fills")
            continue
        seen = check_sites(file, shot, rows, looks, failures,
                           require_lv1=built_look_required.get(file, ()))
        if shot.get("panels"):
            check_panel(file, shot, rows, failures)
        # The same picture mirrored left to right must fail: otherwise this view cannot tell a
        # renderer that flips the scene from a right one, and the check above proves little.
        mirrored_failures = []
        check_sites(file, shot, [row[::-1] for row in rows], looks, mirrored_failures)
        if not mirrored_failures:
            failures.append(f"{file}: the site check also passes on the mirrored picture")
        print(f"{file}: {width}x{height}, {seen} sites in view")
    if "ad_running.png" in shots and "ad_after.png" in shots:
        check_ad_covers(shots["ad_after.png"], read_png(os.path.join(args.work, "ad_after.png"))[2],
                        read_png(os.path.join(args.work, "ad_running.png"))[2], failures)
    for expected in ("new_start.png", "new_play.png", "wood_chain.png", "ad_running.png",
                     "ad_after.png", "panel_tasks.png", "panel_level.png", "wood_agents.png"):
        if expected not in shots:
            failures.append(f"no screenshot {expected}")
    if "LoadingUI" not in shots.get("new_start.png", {}).get("panels", []):
        failures.append("new_start.png: a new game should start on the loading panel")
    if "UIDialog" not in shots.get("new_play.png", {}).get("panels", []):
        failures.append("new_play.png: the guide should greet a new player with its dialog")
    if "UImain" not in shots.get("wood_chain.png", {}).get("panels", []):
        failures.append("wood_chain.png: after the tutorial the main screen should be open")
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
