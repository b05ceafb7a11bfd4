"""Headless Chromium for the web tests, driven through the DevTools protocol.

Chromium comes from the machine (PATH, or $OXBEAM_CHROMIUM); it draws WebGL 2 with SwiftShader
in a fresh, empty profile, and reaches nothing but the loopback server the tests start. Every
wait has a time limit, so a test can fail but never hang.
"""
import base64
import ctypes
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket


class BrowserError(Exception):
    pass


def find_chromium():
    for name in (os.environ.get("OXBEAM_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def _die_with_parent():
    """The browser ends when the test does, even when the test is killed for taking too long."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, 15)  # PR_SET_PDEATHSIG, SIGTERM


class Page:
    """One tab: commands by name, events kept for whoever asks."""

    def __init__(self, ws_url, timeout):
        self.ws = websocket.create_connection(ws_url, timeout=timeout, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.timeout = timeout

    def call(self, method, timeout=None, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("%s: no answer in time" % method)
            self.ws.settimeout(left)
            message = json.loads(self.ws.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, timeout=None):
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError("page: %s" % result["exceptionDetails"].get("exception", {}).get(
                "description", result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout, poll=0.1):
        """The expression's value once it is truthy; BrowserError after timeout seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(poll)
        raise BrowserError("waited %.0f s for %s" % (timeout, expression))

    def command(self, line):
        """One script line through window.oxbeam.command, its answer parsed."""
        text = self.evaluate("window.oxbeam.command(%s)" % json.dumps(line))
        return json.loads(text) if text else None

    def tap(self, x, y, hold=0.08):
        """A finger's press and release at a point of the page (CSS pixels from the top-left)."""
        point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(hold)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass


class Chromium:
    """A headless Chromium with SwiftShader; pages open at a phone's size, touch enabled."""

    def __init__(self, executable, timeout=30, width=540, height=960):
        self.profile = tempfile.mkdtemp(prefix="oxbeam-chromium-")
        self.timeout = timeout
        self.width, self.height = width, height
        flags = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic",
                 "--disable-features=Translate,MediaRouter,OptimizationHints",
                 "--autoplay-policy=user-gesture-required", "--remote-debugging-port=0",
                 "--remote-allow-origins=*", "--user-data-dir=" + self.profile,
                 "--window-size=%d,%d" % (width, height), "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen([executable] + flags, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise BrowserError("Chromium did not start")
            time.sleep(0.1)
        self.port = int(open(port_file).read().split()[0])
        self.pages = []
        self.browser = None

    def allow_downloads(self, folder):
        """Every tab's downloads go to folder, under the names the pages give them."""
        with urllib.request.urlopen("http://127.0.0.1:%d/json/version" % self.port,
                                    timeout=self.timeout) as r:
            self.browser = Page(json.load(r)["webSocketDebuggerUrl"], self.timeout)
        self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder,
                          eventsEnabled=True)

    def open(self, url):
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?%s" % (self.port, url),
                                         method="PUT")
        with urllib.request.urlopen(request, timeout=self.timeout) as r:
            target = json.load(r)
        page = Page(target["webSocketDebuggerUrl"], self.timeout)
        page.target = target["id"]
        page.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=1, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Network.enable")
        page.call("Page.enable")
        page.call("Runtime.enable")
        page.call("Page.navigate", url=url)
        self.pages.append(page)
        return page

    def close_page(self, page):
        page.close()
        urllib.request.urlopen("http://127.0.0.1:%d/json/close/%s" % (self.port, page.target),
                               timeout=self.timeout).read()
        self.pages.remove(page)

    def close(self):
        for page in list(self.pages):
            page.close()
        if self.browser:
            self.browser.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
