#!/usr/bin/env python3
"""Save-safety campaign: the paths where a save used to be lost, each tried many times on a played
save (a full factory at task stage 19 with its rolling backup), and counted as lost when the
player's game does not come back.

  tools/reliability/saves.py --sim build/release/apps/oxbeam-sim [--trials 10] [--cases a,b]
                             [--tmpfs]

Cases:
  no-game         the save missing, its table dropped, renamed or emptied, another program's
                  database or an empty file in its place; the game is launched, played a little
                  and quit, then launched again. Lost: the second launch is not the played game.
  restore-window  a kill -9 at a random moment of a launch that restores a damaged save, and the
                  states a kill leaves between setting the damaged save aside and the backup's
                  copy taking its place. Lost as above.
  wal-damage      17 acknowledged writes, a kill -9, then the write-ahead log damaged. Lost: an
                  acknowledged write is gone with nothing in the log about it (writesGone
                  counts them all: what a damaged log held cannot be had back).
  absurd-values   values no play can give, one at a time. Lost: it loads with no log line, or
                  the main screen shows "inf" or a number of more than twelve digits.
  lock-symlink    the lock file a link to another file. Lost: that file changed.
  folder-removed  the save folder removed under a running game. Lost: a later write is claimed.
  lock-deleted    the lock file deleted under a running game and a second game started on the
                  folder, which writes its own value; then the first quits. Lost: the second
                  game's value is gone (the first wrote over it).
  read-only       the save folder made read-only (played as nobody where run as root). Lost: a
                  new game shows or the runner claims a write.
  clock-back      ten minutes of double income, the clock set back a day, ten more minutes.
                  Lost: more than twenty minutes left (the set-back time paid out).
  clock-ahead     the clock a year ahead and back (in play, or while the game was away): the
                  day's reward claimed on the jumped-to day, or an upgrade started then. Lost:
                  the calendar is still locked the next day, today's reward is open again, or
                  the upgrade has not counted the fifteen seconds since.
  newer-save      the save from newer content (a higher content revision). Lost: it is played
                  (no message), a write is claimed, or any of the save's files changed.
  hostile-index   a click whose row index is no row number (1e30, beyond 2^64, negative, a
                  fraction, hex, empty). Lost: it is answered ok, a panel opens, or the runner
                  fails.
  disk-launch     (--tmpfs, root) the save on a full disk at launch. Lost: a new game shows, a
                  write is claimed that was not made, or the save changed.
  disk-play       (--tmpfs, root) the disk fills up in play. Lost: an acknowledged write or the
                  money in play at the quit is missing after the disk has room again.

Prints one JSON line per trial and a summary per case; exits 1 if anything was lost."""

import argparse
import json
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Sim, full_factory  # noqa: E402

STAGE = 19
NO_GAME = ["missing", "table dropped", "table renamed", "table emptied", "another program",
           "empty file"]
ABSURD = [
    ("Money", "double", "-1000000000"), ("Money", "double", "1e308"),
    ("Money", "double", "-1e308"), ("Diamond", "double", "-5"), ("Diamond", "double", "1e300"),
    ("MoneyLimit", "double", "-100"), ("MoneyLimit", "double", "0"),
    ("木材采集区lv", "string", "3"), ("木材采集区lv", "float", "2.5"), ("木材采集区lv", "int", "-4"),
    ("钢铁采集区lv", "int", "99"), ("船坞lv", "string", "two"), ("玩家场景等级", "int", "-1"),
    ("玩家场景等级", "float", "3.5"), ("玩家经验值", "int", "-50"), ("建造等级", "int", "999"),
    ("玩家收益倍数", "int", "7"), ("玩家收益倍数", "int", "-2"), ("正在建造的建筑数量", "int", "5"),
    ("正在研究的项目数量", "int", "-1"), ("场景内生成的效率", "float", "0"),
    ("场景内生成的效率", "float", "-3"), ("订单里玩家需要完成建造船的数量", "int", "-2"),
    ("订单里玩家需要完成建造船的数量", "int", "2147483647"), ("玩家完成建造船的数量", "int", "-9"),
    ("玩家接取的订单编号", "int", "17"), ("CurOnline", "int", "999"), ("CurDay", "int", "-3"),
    ("OnlineTimes", "int", "-100"), ("GuideID新手引导", "int", "-7"), ("任务阶段", "int", "-5"),
    ("木材采集区车辆数量", "int", "-3"), ("木材采集区员工人数", "int", "100000"),
    ("木材采集区效率提升的百分比数值", "int", "150"), ("木材采集区增加单价的百分比数值", "int", "-80"),
    ("木材采集区成本降低", "float", "-1"), ("木材采集区员工减少升级的时间", "float", "0"),
    ("木材龙门架材料成品数量", "int", "-400"), ("船坞船已打造的零件数量", "int", "-1"),
    ("木船lv", "int", "-2"),
]


def run_script(sim, data_dir, lines, log_path, extra=()):
    """One launch of the runner on the save with the script; its answers."""
    with open(log_path, "ab") as log:
        done = subprocess.run([sim, "--data-dir", data_dir, "--clock", "2026-03-02 08:00:00",
                               "--script", "-", *extra], input="\n".join(lines) + "\n",
                              capture_output=False, stdout=subprocess.PIPE, stderr=log,
                              timeout=300, text=True)
    answers = []
    for line in done.stdout.splitlines():
        try:
            answers.append(json.loads(line))
        except ValueError:
            pass
    return answers


def stage_of(path):
    """The task stage a save file holds (None when it holds no game)."""
    if not os.path.exists(path):
        return None
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "s.db")
        shutil.copyfile(path, copy)
        if os.path.exists(path + "-wal"):
            shutil.copyfile(path + "-wal", copy + "-wal")
        try:
            con = sqlite3.connect(copy)
            row = con.execute("SELECT value FROM kv WHERE key = ?", ("任务阶段",)).fetchone()
            con.close()
            return row[0] if row else None
        except sqlite3.DatabaseError:
            return None


def make_played(sim, template, log_path):
    """A full factory at task stage 19, played and quit (so backed up)."""
    os.makedirs(template, exist_ok=True)
    lines = full_factory() + [f"store set 任务阶段 int {STAGE}", "run 5", "quit"]
    run_script(sim, template, lines, log_path)
    if stage_of(os.path.join(template, "save.db.backup")) != STAGE:
        raise SystemExit("the played save has no backup at stage 19")


def fresh_copy(template, work, name):
    d = os.path.join(work, name)
    shutil.rmtree(d, ignore_errors=True)
    shutil.copytree(template, d)
    return d


def sql(path, statement):
    con = sqlite3.connect(path)
    con.executescript(statement)
    con.close()


def spoil(save, variant):
    for suffix in ("-wal", "-shm"):
        if os.path.exists(save + suffix):
            os.remove(save + suffix)
    if variant == "missing":
        os.remove(save)
    elif variant == "table dropped":
        sql(save, "DROP TABLE kv;")
    elif variant == "table renamed":
        sql(save, "ALTER TABLE kv RENAME TO old;")
    elif variant == "table emptied":
        sql(save, "DELETE FROM kv;")
    elif variant == "another program":
        os.remove(save)
        sql(save, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); "
                  "INSERT INTO notes(body) VALUES ('groceries');")
    elif variant == "empty file":
        open(save, "wb").close()


def comes_back(sim, d, log_path):
    """Launch, play a little and quit (a new game's quit would replace the backup), launch
    again: the stage the player then finds."""
    run_script(sim, d, ["run 3", "quit"], log_path)
    answers = run_script(sim, d, ["store get 任务阶段 int"], log_path)
    return answers[0].get("value") if answers else None


def case_no_game(args, rng, template, work, log_path):
    for trial in range(args.trials):
        variant = NO_GAME[trial % len(NO_GAME)]
        d = fresh_copy(template, work, "no-game")
        spoil(os.path.join(d, "save.db"), variant)
        stage = comes_back(args.sim, d, log_path)
        yield {"variant": variant, "stage": stage, "lost": stage != STAGE}


def case_restore_window(args, rng, template, work, log_path):
    states = ["killed while restoring", "set aside, no copy yet", "second name, no copy yet",
              "copy half made"]
    for trial in range(args.trials):
        state = states[trial % len(states)]
        d = fresh_copy(template, work, "restore")
        save = os.path.join(d, "save.db")
        for suffix in ("-wal", "-shm"):
            if os.path.exists(save + suffix):
                os.remove(save + suffix)
        with open(save, "r+b") as f:
            f.truncate(rng.randrange(1, 500))
        if state == "killed while restoring":
            proc = subprocess.Popen([args.sim, "--data-dir", d, "--script", "-"],
                                    stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, 0.08))
            proc.kill()
            proc.wait()
        elif state == "set aside, no copy yet":
            os.rename(save, save + ".damaged-1")
        elif state == "second name, no copy yet":
            shutil.copyfile(save, save + ".damaged-1")
        else:
            with open(save + ".restoring", "wb") as f:
                f.write(b"SQLite format 3\0" + bytes(100))
        stage = comes_back(args.sim, d, log_path)
        yield {"state": state, "stage": stage, "lost": stage != STAGE}


def case_wal_damage(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "wal")
        runner = Sim(args.sim, d, log_path=log_path)
        acked = 0
        for i in range(1, 18):
            answer = runner.ask(f"store set kill.counter int {i}")
            if answer and answer.get("ok"):
                acked = i
        runner.kill()
        wal = os.path.join(d, "save.db-wal")
        size = os.path.getsize(wal) if os.path.exists(wal) else 0
        if size > 1024:
            with open(wal, "r+b") as f:
                f.seek(rng.randrange(32, size - 64))
                f.write(os.urandom(64))
        mark = os.path.getsize(log_path)
        answers = run_script(args.sim, d, ["store get kill.counter int"], log_path)
        with open(log_path, "rb") as f:
            f.seek(mark)
            log = f.read().decode("utf-8", "replace")
        value = answers[0].get("value") if answers else None
        # What a damaged log held cannot be had back; the fault is losing it without a word.
        gone = value is None or value < acked
        silently = gone and "its log lost" not in log
        yield {"acked": acked, "read": value, "walBytes": size, "writesGone": gone,
               "silently": silently, "lost": silently}


def shown_texts(answer):
    return [w.get("text") for w in answer.get("widgets", []) if isinstance(w.get("text"), str)]


def ui_panels(answer):
    """The names of the panels a `ui` answer lists."""
    return [p["name"] for p in answer.get("panels", [])] if answer else []


def case_absurd(args, rng, template, work, log_path):
    for trial in range(args.trials):
        key, kind, value = ABSURD[trial % len(ABSURD)]
        d = fresh_copy(template, work, "absurd")
        run_script(args.sim, d, [f"store set {key} {kind} {value}", "quit"], log_path)
        mark = os.path.getsize(log_path)
        answers = run_script(args.sim, d, ["run 4", "ui UImain"], log_path)
        with open(log_path, "rb") as f:
            f.seek(mark)
            log = f.read().decode("utf-8", "replace")
        logged = any(key in line for line in log.splitlines()
                     if "存档修正" in line or "数据不是数字" in line)
        texts = shown_texts(answers[1]) if len(answers) > 1 else []
        bad_text = [t for t in texts if "inf" in t.lower() or re.search(r"\d{13,}", t)]
        yield {"key": key, "value": value, "logged": logged, "shown": bad_text[:3],
               "lost": not logged or bool(bad_text)}


def case_lock_symlink(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "lock")
        precious = os.path.join(work, "precious.txt")
        with open(precious, "w") as f:
            f.write("the player's own words\n")
        lock = os.path.join(d, "oxbeam.lock")
        if os.path.exists(lock):
            os.remove(lock)
        os.symlink(precious, lock)
        run_script(args.sim, d, ["run 1", "quit"], log_path)
        with open(precious) as f:
            kept = f.read() == "the player's own words\n"
        yield {"lost": not kept}


def case_folder_removed(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "removed")
        runner = Sim(args.sim, d, log_path=log_path)
        runner.ask(f"run {rng.uniform(0.5, 3):.2f}")
        shutil.rmtree(d)
        claimed = []
        for i in range(3):
            runner.ask(f"run {rng.uniform(0.1, 2):.2f}")
            answer = runner.ask(f"store set kill.counter int {i}")
            claimed.append(bool(answer and answer.get("ok")))
        runner.ask("quit")
        runner.close()
        yield {"claimed": claimed, "lost": any(claimed)}


def case_lock_deleted(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "lock-deleted")
        first = Sim(args.sim, d, log_path=log_path)
        first.ask("run 2")
        os.remove(os.path.join(d, "oxbeam.lock"))
        second = Sim(args.sim, d, log_path=log_path)
        started = second.ask("store set second.game int 7")
        second.ask("quit")
        second.close()
        first.ask(f"run {rng.uniform(1, 4):.2f}")
        first.ask("store set second.game int 1")
        first.ask("quit")
        first.close()
        answers = run_script(args.sim, d, ["store get second.game int"], log_path)
        value = answers[0].get("value") if answers else None
        yield {"secondStarted": bool(started and started.get("ok")), "read": value,
               "lost": bool(started and started.get("ok")) and value != 7}


def case_read_only(args, rng, template, work, log_path):
    as_player = []
    if os.geteuid() == 0:
        as_player = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    for trial in range(args.trials):
        d = fresh_copy(template, work, "ro-folder")  # a name the message cannot borrow
        os.chmod(work, 0o755)
        for name in os.listdir(d):
            os.chmod(os.path.join(d, name), 0o644)
        os.chmod(d, 0o555)
        script = "run 4\nui\nstore set Money double 1\n"
        done = subprocess.run(as_player + [args.sim, "--data-dir", d, "--script", "-"],
                              input=script, capture_output=True, text=True, timeout=120)
        os.chmod(d, 0o755)
        answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        panels = ui_panels(answers[1]) if len(answers) > 1 else []
        new_game = any(p in panels for p in ("UIDialog", "UIGuideMask", "LoadingUI"))
        claimed = len(answers) > 2 and answers[2].get("ok") is True
        said = "folder is read-only" in done.stderr
        yield {"panels": panels, "claimedWrite": claimed, "saidReadOnly": said,
               "lost": new_game or claimed or not said}


def case_clock_back(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "clock")
        runner = Sim(args.sim, d, log_path=log_path)
        runner.ask("run 1")
        # Ten minutes of double income as the reward grants them, then the clock a day back.
        now = runner.ask("clock +0").get("now")
        runner.ask("store set 玩家收益倍数 int 2")
        runner.ask(f"store set 玩家双倍奖励结束时间 double {ole_of(now) + 600 / 86400:.10f}")
        runner.ask(f"run {rng.uniform(1, 60):.2f}")
        runner.ask(f"clock -{86400 + rng.randrange(0, 3600)}")
        runner.ask("run 1")
        now = runner.ask("clock +0").get("now")
        value = runner.ask("store get 玩家双倍奖励结束时间 double").get("value")
        runner.ask("quit")
        runner.close()
        left = (value - ole_of(now)) * 86400 if value is not None else None
        yield {"secondsLeft": round(left, 1) if left is not None else None,
               "lost": left is None or left > 600}


def case_clock_ahead(args, rng, template, work, log_path):
    variants = ["calendar, back in play", "calendar, back while away", "upgrade, back in play",
                "upgrade, back while away"]
    for trial in range(args.trials):
        variant = variants[trial % len(variants)]
        away = variant.endswith("away")
        d = fresh_copy(template, work, "clock-ahead")
        runner = Sim(args.sim, d, log_path=log_path)
        runner.ask("run 1")
        year = 365 * 86400 + rng.randrange(0, 86400)
        runner.ask(f"clock +{year}")
        runner.ask("run 1")
        if variant.startswith("calendar"):
            # Today's reward claimed on the jumped-to day, as the reward panel records it.
            runner.ask(f"store set daily_{runner.ask('store get CurDay int').get('value') or 1}"
                       " int 1")
            runner.ask("store set DateNowHasGet int 1")
        else:
            # The wood area's upgrade started as its panel starts one.
            now = runner.ask("clock +0").get("now")
            runner.ask("store set 木材采集区Upgradeing bool true")
            runner.ask("store set 正在建造的建筑数量 int 0")
            runner.ask("store set 正在研究的建筑ID string 木材采集区")
            runner.ask(f"store set 木材采集区BeginUpGradeTime double {ole_of(now):.10f}")
        runner.ask("run 5")
        if away:
            # Closed as the desktop closes (through the background); the next launch is at the
            # runner's usual date, a year before the jump.
            runner.ask("background")
            runner.ask("quit")
            runner.close()
            runner = Sim(args.sim, d, log_path=log_path)
            runner.ask("run 10")
        else:
            runner.ask(f"clock -{year}")
            runner.ask("run 10")
        if variant.startswith("calendar"):
            again = runner.ask("store get DateNowHasGet int").get("value")
            runner.ask("clock +86400")
            runner.ask("run 2")
            tomorrow = runner.ask("store get DateNowHasGet int").get("value")
            record = {"claimedToday": again, "claimedTomorrow": tomorrow,
                      "lost": again != 1 or tomorrow != 0}
        else:
            now = runner.ask("clock +0").get("now")
            begun = runner.ask("store get 木材采集区BeginUpGradeTime double").get("value")
            ran = (ole_of(now) - begun) * 86400 if begun is not None else None
            # Fifteen seconds ran; an upgrade still dated a year ahead has not begun to count.
            record = {"secondsRun": round(ran, 1) if ran is not None else None,
                      "lost": ran is None or not 10 <= ran <= 20}
        runner.ask("quit")
        runner.close()
        record["variant"] = variant
        yield record


def case_newer_save(args, rng, template, work, log_path):
    for trial in range(args.trials):
        d = fresh_copy(template, work, "newer")
        save = os.path.join(d, "save.db")
        sql(save, "UPDATE kv SET value = %d WHERE key = 'ContentRevision';" % rng.randrange(2, 99))
        files = sorted(f for f in os.listdir(d) if f.startswith("save.db"))
        before = {f: open(os.path.join(d, f), "rb").read() for f in files}
        answers = run_script(args.sim, d, ["run 4", "ui", "store set Money double 1",
                                           "run 2", "quit"], log_path)
        after = {f: open(os.path.join(d, f), "rb").read()
                 for f in sorted(os.listdir(d)) if f.startswith("save.db")}
        panels = ui_panels(answers[1]) if len(answers) > 1 else []
        claimed = len(answers) > 2 and answers[2].get("ok") is True
        changed = sorted(f for f in set(before) | set(after) if before.get(f) != after.get(f))
        yield {"panels": panels, "claimedWrite": claimed, "changed": changed,
               "lost": claimed or bool(changed) or "SaveProblemUI" not in panels}


HOSTILE_INDEX = ["1e30", "18446744073709551616", "-1", "1.5", "0x0", "+0", " 0", "nan", "inf",
                 "9" * 40, ""]
HOSTILE_PATHS = ["UImain/Top[{}]/GoldBar/Add_money", "UImain/Right[{}]/Button_Reward",
                 "UImain/Left[{}]/Button_order", "UImain/Stats[{}]/Add_earn"]


def case_hostile_index(args, rng, template, work, log_path):
    for trial in range(args.trials):
        index = HOSTILE_INDEX[trial % len(HOSTILE_INDEX)]
        path = HOSTILE_PATHS[(trial // len(HOSTILE_INDEX)) % len(HOSTILE_PATHS)].format(index)
        d = fresh_copy(template, work, "hostile")
        runner = Sim(args.sim, d, log_path=log_path)
        runner.ask("run 4")
        before = ui_panels(runner.ask("ui"))
        answer = runner.ask(f"click {path}")
        runner.ask("run 1")
        after = ui_panels(runner.ask("ui"))
        runner.ask("quit")
        code = runner.close()
        accepted = bool(answer and answer.get("ok"))
        yield {"path": path, "accepted": accepted, "opened": sorted(set(after) - set(before)),
               "exit": code, "lost": accepted or after != before or code != 0}


def ole_of(text):
    """The OLE Automation date of a local time "YYYY-MM-DD HH:MM:SS"."""
    import datetime
    t = datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S")
    return (t - datetime.datetime(1899, 12, 30)).total_seconds() / 86400


class SmallDisk:
    """A size-limited tmpfs holding a copy of the played save (in .save), unmounted on leaving;
    fill() takes all its room, free() gives it back."""

    def __init__(self, work, template, size):
        self.mnt = os.path.join(work, "disk")
        self.size = size
        self.template = template

    def __enter__(self):
        os.makedirs(self.mnt, exist_ok=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={self.size}", "tmpfs", self.mnt],
                       check=True)
        self.save = os.path.join(self.mnt, "save")
        shutil.copytree(self.template, self.save)
        return self

    def fill(self):
        try:
            with open(os.path.join(self.mnt, "filler"), "ab") as f:
                while True:
                    f.write(b"x" * 1024)
                    f.flush()
        except OSError:
            pass

    def free(self):
        os.remove(os.path.join(self.mnt, "filler"))

    def __exit__(self, *exc):
        subprocess.run(["umount", self.mnt])


def case_disk_launch(args, rng, template, work, log_path):
    for trial in range(args.trials):
        with SmallDisk(work, template, "3m") as disk:
            d = disk.save
            before = stage_of(os.path.join(d, "save.db"))
            disk.fill()
            answers = run_script(args.sim, d, ["run 4", "ui", "store get 任务阶段 int",
                                               "store set Money double 1", "quit"], log_path)
            disk.free()
            panels = ui_panels(answers[1]) if len(answers) > 1 else []
            new_game = any(p in panels for p in ("UIDialog", "UIGuideMask", "LoadingUI"))
            claimed = len(answers) > 3 and answers[3].get("ok") is True
            after = run_script(args.sim, d, ["store get 任务阶段 int", "store get Money double"],
                               log_path)
            kept = bool(after) and after[0].get("value") == before and \
                after[1].get("value") != 1
            yield {"panels": panels, "claimedWrite": claimed, "stageAfter": after[0].get("value")
                   if after else None, "lost": new_game or claimed or not kept}


def case_disk_play(args, rng, template, work, log_path):
    for trial in range(args.trials):
        with SmallDisk(work, template, "4m") as disk:
            d = disk.save
            runner = Sim(args.sim, d, log_path=log_path)
            runner.ask("run 2")
            disk.fill()
            acked = {}
            for i in range(1, 13):
                runner.ask(f"run {rng.uniform(2, 8):.2f}")
                answer = runner.ask(f"store set kill.counter int {i}")
                if answer and answer.get("ok"):
                    acked["kill.counter"] = i
            money = runner.ask("store get Money double").get("value")
            runner.ask("quit")
            runner.close()
            disk.free()
            after = run_script(args.sim, d, ["store get Money double",
                                             "store get kill.counter int"], log_path)
            counter = after[1].get("value") if len(after) > 1 else None
            lost_ack = "kill.counter" in acked and (counter is None or
                                                    counter < acked["kill.counter"])
            money_after = after[0].get("value") if after else None
            yield {"acked": acked.get("kill.counter"), "read": counter, "moneyInPlay": money,
                   "moneyAfter": money_after, "lost": lost_ack or money_after != money}


CASES = {
    "no-game": case_no_game,
    "restore-window": case_restore_window,
    "wal-damage": case_wal_damage,
    "absurd-values": case_absurd,
    "lock-symlink": case_lock_symlink,
    "folder-removed": case_folder_removed,
    "lock-deleted": case_lock_deleted,
    "read-only": case_read_only,
    "clock-back": case_clock_back,
    "clock-ahead": case_clock_ahead,
    "newer-save": case_newer_save,
    "hostile-index": case_hostile_index,
    "disk-launch": case_disk_launch,
    "disk-play": case_disk_play,
}
NEEDS_TMPFS = {"disk-launch", "disk-play"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", required=True)
    parser.add_argument("--trials", type=int, default=10, help="trials per case")
    parser.add_argument("--cases", default=",".join(CASES), help="comma-separated cases")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tmpfs", action="store_true",
                        help="also the full-disk cases, on size-limited tmpfs mounts (root)")
    parser.add_argument("--keep", help="keep the saves and the log here")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = args.keep or tempfile.mkdtemp(prefix="oxbeam-saves-")
    os.makedirs(work, exist_ok=True)
    log_path = os.path.join(work, "runner.log")
    open(log_path, "wb").close()
    template = os.path.join(work, "played")
    make_played(args.sim, template, log_path)
    summary = {}
    for name in args.cases.split(","):
        if name in NEEDS_TMPFS and not (args.tmpfs and os.geteuid() == 0):
            summary[name] = "skipped (needs --tmpfs as root)"
            continue
        tried = lost = gone = 0
        for record in CASES[name](args, rng, template, work, log_path):
            tried += 1
            lost += bool(record["lost"])
            gone += bool(record.get("writesGone"))
            record["case"] = name
            print(json.dumps(record, ensure_ascii=False), flush=True)
        summary[name] = {"tried": tried, "lost": lost}
        if name == "wal-damage":
            summary[name]["writesGone"] = gone  # lost counts those gone without a word
    print(json.dumps({"summary": summary, "work": work}, ensure_ascii=False))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    lost_any = any(isinstance(v, dict) and v["lost"] for v in summary.values())
    return 1 if lost_any else 0


if __name__ == "__main__":
    sys.exit(main())
