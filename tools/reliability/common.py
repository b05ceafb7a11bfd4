"""What the reliability campaigns share: the headless runner driven through a pipe, the full
factory every campaign starts from, and the save's own integrity check."""

import json
import os
import queue
import shutil
import sqlite3
import subprocess
import tempfile
import threading

SITES = ["木材采集区", "木材分拣", "木材流水线1", "木材流水线2", "木材龙门架", "钢铁采集区",
         "钢铁分拣", "钢铁流水线1", "钢铁流水线2", "钢材龙门架", "船坞"]

# Values the game only ever raises: a save that holds less than a completed frame wrote has
# lost progress.
RISING = [(site + "lv", "int") for site in SITES] + [
    ("任务阶段", "int"), ("玩家场景等级", "int"), ("建造等级", "int")]


def full_factory(level=3):
    """Script lines that turn a new game into a running full factory: every site built, both
    cranes stocked, an order of wooden ships under way and the tutorial behind."""
    lines = [f"store set {site}lv int {level}" for site in SITES]
    lines += [f"store set {crane}材料成品数量 int 400" for crane in ("木材龙门架", "钢材龙门架")]
    lines += [
        "store set 金库lv int 2",
        "store set MoneyLimit double 100000",
        "store set Money double 20000",
        "store set 解锁所有建筑的点击区域 bool true",
        "store set 接受引导订单 bool true",
        "store set 引导完成领取订单奖励 bool true",
        "store set 玩家是否接取订单 bool true",
        "store set 订单里玩家需要完成建造船的数量 int 5",
        "store set 玩家完成建造船的数量 int 0",
        "store set 船坞船ID string 木船",
        "store set 船坞是否在造船期间 bool true",
    ]
    return lines


class Sim:
    """oxbeam-sim reading commands from a pipe; answers() yields the JSON answers of commands
    (the bot's progress lines, which carry no "cmd", are kept apart)."""

    def __init__(self, sim, data_dir, seed=1, extra=(), log_path=None, env=None):
        self.log = open(log_path, "ab") if log_path else subprocess.DEVNULL
        self.proc = subprocess.Popen(
            [sim, "--data-dir", str(data_dir), "--seed", str(seed), "--clock",
             "2026-03-02 08:00:00", "--script", "-", *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=env)
        self.answers = queue.Queue()
        self.progress = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.proc.stdout:
            try:
                answer = json.loads(raw)
            except ValueError:
                continue
            if "cmd" in answer:
                self.answers.put(answer)
            else:
                self.progress.append(answer)
        self.answers.put(None)

    def send(self, line):
        try:
            self.proc.stdin.write((line + "\n").encode())
            self.proc.stdin.flush()
            return True
        except (BrokenPipeError, OSError):
            return False

    def ask(self, line, timeout=600):
        """Sends one command and waits for its answer (None if the runner ended)."""
        if not self.send(line):
            return None
        try:
            return self.answers.get(timeout=timeout)
        except queue.Empty:
            return None

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        self.reader.join(timeout=10)

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        code = self.proc.wait()
        self.reader.join(timeout=10)
        if self.log is not subprocess.DEVNULL:
            self.log.close()
        return code


def integrity(save):
    """SQLite's integrity check of the save as the disk holds it (with its write-ahead log),
    run on a copy so that the check itself changes nothing."""
    if not os.path.exists(save):
        return "missing"
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "save.db")
        for suffix in ("", "-wal"):
            if os.path.exists(save + suffix):
                shutil.copyfile(save + suffix, copy + suffix)
        try:
            con = sqlite3.connect(copy)
            result = con.execute("PRAGMA integrity_check").fetchone()[0]
            con.close()
            return result
        except sqlite3.DatabaseError as e:
            return f"not a database: {e}"


def read_values(sim, data_dir, keys, log_path=None):
    """Launches the game on the save and reads keys; (values, launch_ok)."""
    runner = Sim(sim, data_dir, log_path=log_path)
    values = {}
    ok = True
    for key, kind in keys:
        answer = runner.ask(f"store get {key} {kind}")
        if answer is None or not answer.get("ok"):
            ok = False
            break
        values[key] = answer.get("value")
    runner.ask("quit")
    runner.close()
    return values, ok
