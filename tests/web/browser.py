# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web build's page in a real browser of each engine that browsers are built on, for its tests
and its benchmark, served from the build's folder on 127.0.0.1 as a web server would serve it
(buildhelpers/web_server.py):

  chromium   Debian's Chromium, headless, through chromium-driver with Selenium;
  firefox    Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi, which
             runs in Node (firefox-bidi.mjs) and takes its commands as JSON lines;
  webkitgtk  WebKitGTK's MiniBrowser, through webkit2gtk-driver with Selenium, on an Xvfb
             display of its own.

Each is driven the same way, as a student would drive the page: the program's controls are found
in Qt's mirror of them in the page, which names each by the objectName path of its widget, and a
control is clicked with the pointer at the middle of its box; keys go to the page's focus; scripts
take and give plain values. Every wait is on the page's state, with a time limit, never for a
fixed time.
"""

import contextlib
import glob
import json
import os
import pathlib
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.options import Options as ChromiumOptions
from selenium.webdriver.chrome.service import Service as ChromiumService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk import options as webkit_options
from selenium.webdriver.webkitgtk.service import Service as WebKitService

sys.dont_write_bytecode = True
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "buildhelpers"))
import web_server  # noqa: E402 - found through the path above

# Long enough for a slow machine to compile the WebAssembly; a hang fails well inside the
# group's time limit (tests/web/CMakeLists.txt).
WAIT_SECONDS = 30
# How long one command of the Firefox bridge, or the start of a display, may take: a page's
# load, which waits for the WebAssembly's download, takes the longest.
COMMAND_SECONDS = 60

# Every element of the document, those inside shadow roots too, where Qt keeps its windows.
ALL_ELEMENTS = """
const all = [];
const walk = (node) => {
  all.push(node);
  if (node.shadowRoot) walk(node.shadowRoot);
  for (const child of node.children || []) walk(child);
};
walk(document.documentElement);
"""

# Every control shown in Qt's mirror whose objectName path ends with the name given, top to
# bottom, then left to right. Qt marks each element of its mirror shown or hidden as its widget
# is; one it has never shown it leaves unmarked, where its widget would be.
FOUND = (
    ALL_ELEMENTS
    + """
const found = (name) => all
  .filter((e) => e.id && (e.id === name || e.id.endsWith("." + name)) &&
                 e.getAttribute("aria-hidden") === "false")
  .map((e) => [e, e.getBoundingClientRect()])
  .sort(([, a], [, b]) => a.top - b.top || a.left - b.left)
  .map(([e]) => e);
"""
)

# A box as plain values, which every engine's script gives back alike.
BOX = (
    "const box = (e) => { const r = e.getBoundingClientRect(); "
    "return {left: r.left, top: r.top, width: r.width, height: r.height}; };"
)

# The element that has the keyboard's focus, inside the shadow roots where Qt keeps its windows,
# as plain values: whether it takes text, as an on-screen keyboard opens for, and its text.
FOCUSED = """
let e = document.activeElement;
while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
if (!e || e === document.body) return null;
const takesText = e.isContentEditable || e.tagName === "TEXTAREA" ||
                  (e.tagName === "INPUT" && !e.readOnly && !e.disabled);
return {tag: e.tagName, takesText: takesText, inputMode: e.inputMode || "",
        value: e.value ?? null,
        attributes: Object.fromEntries([...e.attributes].map((a) => [a.name, a.value]))};
"""


def program(setting, name, package, task):
    """A program as STAVELLO_<setting> or the user's PATH finds it."""
    path = os.environ.get(f"STAVELLO_{setting}") or shutil.which(name)
    if not path:
        raise RuntimeError(
            f"no {name} on PATH: install Debian's {package} (script/bootstrap "
            f"{task} does), or set STAVELLO_{setting}"
        )
    return path


@contextlib.contextmanager
def served(folder, port=0, host="127.0.0.1"):
    """The address of the folder's page, served while the block runs on the machine's address
    given and the port given, or on a free one: a page served again at its address is the same
    site to the browser."""
    server = web_server.serve(folder, port, host)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://{host}:{server.server_address[1]}/stavello.html"
    finally:
        server.shutdown()
        server.server_close()


class Browser:
    """One browser, with its own empty profile, in the language given. An engine gives the
    primitives: script, go, click_at, type, press, read_console, screenshot and close; the rest is
    the same in every engine."""

    engine = None

    def __init__(self):
        self.console = []  # what said() has read of the console so far

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def script(self, text, *arguments):
        """Runs the text as a function's body, which reads its plain arguments as arguments[i]
        and returns a plain value."""
        raise NotImplementedError

    def go(self, address):
        """Loads the page, as far as its load event."""
        raise NotImplementedError

    def click_at(self, x, y):
        """A click of the pointer at a point of the page's window."""
        raise NotImplementedError

    def type(self, text):
        """Characters typed at whatever has the keyboard's focus."""
        raise NotImplementedError

    def press(self, *keys):
        """Keys, named as KeyboardEvent.key names them ("Alt", "End", "ArrowLeft", "f"), pressed
        in turn and held, then let go in the other order: a chord, such as Alt+F."""
        raise NotImplementedError

    def read_console(self):
        """What the page has written to the console since the last call, as (level, text), the
        level "error" for an error; None where the engine's driver cannot read the console."""
        raise NotImplementedError

    def screenshot(self, path):
        """Saves what the page's viewport shows, as PNG, to the path given."""
        raise NotImplementedError

    def cdp(self, method, params=None):
        """A command of the Chrome DevTools Protocol, which Chromium alone speaks: elsewhere the
        test that sends one is skipped, saying so."""
        raise unittest.SkipTest(f"{self.engine} speaks no Chrome DevTools Protocol ({method})")

    def close(self):
        raise NotImplementedError

    def emulate_touch_screen(self, width, height, scale):
        """Makes the page a phone's or a tablet's, before it loads: a screen of width x height
        CSS px with scale device pixels to each, held by a finger, with no mouse and no
        keyboard."""
        self.cdp(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True},
        )
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def tap_at(self, x, y):
        """A finger's tap at a point of the page."""
        self.cdp(
            "Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]}
        )
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap(self, name, index=-1, across=0.5):
        """A tap on the control, at the share of its width given, half-way down."""
        box = self.control(name, index)
        self.tap_at(box["left"] + box["width"] * across, box["top"] + box["height"] / 2)

    def insert_text(self, text):
        """Text that an on-screen keyboard commits, with no key event, as a swipe or a
        suggestion does."""
        self.cdp("Input.insertText", {"text": text})

    def compose(self, text):
        """An on-screen keyboard's composition, shown underlined until the keyboard commits it:
        the whole of it as it now stands."""
        self.cdp(
            "Input.imeSetComposition",
            {"text": text, "selectionStart": len(text), "selectionEnd": len(text)},
        )

    def focused(self):
        """The element with the keyboard's focus, as FOCUSED gives it, or None."""
        return self.script(FOCUSED)

    def wait(self, condition, what, seconds=WAIT_SECONDS):
        """Waits until the condition holds, and returns what it gave, or fails saying what was
        awaited and what the page said meanwhile."""
        try:
            return WebDriverWait(self, seconds, poll_frequency=0.02).until(lambda _: condition())
        except TimeoutException:
            raise AssertionError(
                f"{self.engine} waited {seconds} s for {what}; the page "
                "said:\n" + "\n".join(self.said())
            ) from None

    def said(self):
        """Everything the page has said so far: the console, where it can be read, and the
        page's own record of errors, as lines."""
        self.console += [f"console {level}: {text}" for level, text in self.read_console() or []]
        return self.console + [f"page's record: {error}" for error in self.recorded_errors()]

    def recorded_errors(self):
        return self.script("return window.stavelloErrors || []")

    def errors(self):
        """The page's errors: those it recorded itself, and the console's, where the engine's
        driver reads it, of the page's whole life in this browser."""
        return [line for line in self.said() if line.startswith(("console error", "page's record"))]

    def open(self, address):
        """Loads the page and waits for Stavello's first frame, or for its end."""
        self.go(address)
        self.wait(lambda: self.state() != "loading", "the page to load")

    def state(self):
        """How far the page is; "loading" too while a document that is loading has no body yet,
        as after the page's restart reloads it."""
        return self.script("return document.body ? document.body.dataset.state : 'loading'")

    def first_frame_ms(self):
        """Milliseconds from the start of the page's load to the program's first frame."""
        return self.script(
            "return performance.getEntriesByName('stavello-first-frame')" "[0].startTime"
        )

    def enable_accessibility(self):
        """Asks Qt for its mirror of the controls, as a screen reader's user does with the
        page's first button."""
        self.script(
            ALL_ELEMENTS
            + """
            const button = all.find((e) => e.tagName === "BUTTON" &&
                                           e.textContent === "Enable Screen Reader");
            if (button) button.click();"""
        )
        self.wait(lambda: self.controls("frmMain.mnuMainMenu"), "Qt's accessibility mirror")

    def controls(self, name):
        """The boxes of every control shown whose objectName path ends with the name given, top
        to bottom, then left to right, each as {left, top, width, height}."""
        return self.script(FOUND + BOX + "return found(arguments[0]).map(box);", name)

    def control(self, name, index=-1):
        """The box of one control by its name and index among those of the name; where several
        windows have it, the last is the one in the window opened last, which cascades below
        and right of the others."""
        found = self.wait(lambda: self.controls(name), f"a control named {name}")
        return found[index]

    def click(self, name, index=-1):
        """A click of the pointer at the middle of the control, as the student's."""
        box = self.control(name, index)
        self.click_at(box["left"] + box["width"] / 2, box["top"] + box["height"] / 2)

    def text(self, name, index=-1):
        """A label's or a text box's text, as Qt's mirror of it holds it: in the element's
        content, whatever its kind."""
        self.control(name, index)
        return self.script(
            FOUND + "return found(arguments[0]).at(arguments[1]).textContent;", name, index
        )

    def page_element(self, element_id):
        """One of the page's own elements, around the program, by its id, once it is there: its
        text as shown, whether it is shown, and its box."""
        return self.wait(
            lambda: self.script(
                BOX
                + """
            const e = document.getElementById(arguments[0]);
            return e && {text: e.innerText, shown: e.getClientRects().length > 0,
                         box: box(e)};""",
                element_id,
            ),
            f"the page's {element_id}",
        )

    def click_page_element(self, element_id):
        box = self.page_element(element_id)["box"]
        self.click_at(box["left"] + box["width"] / 2, box["top"] + box["height"] / 2)


class SeleniumBrowser(Browser):
    """The primitives of an engine whose driver Selenium speaks to, self.driver."""

    # Selenium's codes for the keys that are no characters.
    KEYS = {
        "Alt": Keys.ALT,
        "Control": Keys.CONTROL,
        "Shift": Keys.SHIFT,
        "Enter": Keys.ENTER,
        "Tab": Keys.TAB,
        "Escape": Keys.ESCAPE,
        "Backspace": Keys.BACKSPACE,
        "Home": Keys.HOME,
        "End": Keys.END,
        "PageUp": Keys.PAGE_UP,
        "PageDown": Keys.PAGE_DOWN,
        "ArrowLeft": Keys.LEFT,
        "ArrowRight": Keys.RIGHT,
        "ArrowUp": Keys.UP,
        "ArrowDown": Keys.DOWN,
        "F4": Keys.F4,
        "F6": Keys.F6,
    }

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def go(self, address):
        self.driver.get(address)

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def press(self, *keys):
        actions = ActionChains(self.driver)
        codes = [self.KEYS.get(key, key) for key in keys]
        for code in codes:
            actions.key_down(code)
        for code in reversed(codes):
            actions.key_up(code)
        actions.perform()

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))


class ChromiumBrowser(SeleniumBrowser):
    """Debian's Chromium, headless. STAVELLO_CHROMIUM names another than the one on PATH."""

    engine = "chromium"

    def __init__(self, language="en-US", width=1280, height=800, scale=1, webassembly=True):
        super().__init__()
        self.profile = tempfile.TemporaryDirectory(prefix="stavello-chromium-")
        options = ChromiumOptions()
        options.binary_location = program("CHROMIUM", "chromium", "chromium", "chromium")
        for argument in (
            "--headless",
            "--disable-gpu",
            "--no-first-run",
            "--disable-quic",
            # Chromium's own connections, which a closed network refuses many at a time.
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={self.profile.name}",
            f"--window-size={width},{height}",
            f"--force-device-scale-factor={scale}",
            f"--lang={language}",
        ):
            options.add_argument(argument)
        # Chromium's sandbox needs a user namespace that root is not given.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        # The page's languages, navigator.languages, which Qt reads as the system's locale.
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=ChromiumService(driver), options=options)
        # The window's size is the page's viewport with Chromium's frame around it, never less
        # than 500 px wide: the page is given the size asked for, as a phone's screen is.
        self.cdp(
            "Emulation.setDeviceMetricsOverride",
            {
                "width": width,
                "height": height,
                "deviceScaleFactor": scale,
                "screenWidth": width,
                "screenHeight": height,
                "mobile": False,
            },
        )
        if not webassembly:
            self.cdp(
                "Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"}
            )

    def cdp(self, method, params=None):
        """A command of the Chrome DevTools Protocol, which Chromium alone speaks."""
        return self.driver.execute_cdp_cmd(method, params or {})

    def read_console(self):
        return [
            ("error" if entry["level"] == "SEVERE" else entry["level"].lower(), entry["message"])
            for entry in self.driver.get_log("browser")
        ]

    def close(self):
        self.driver.quit()
        self.profile.cleanup()


class FirefoxBrowser(Browser):
    """Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core in Node,
    which script/bootstrap firefox installs beside this file: firefox-bidi.mjs takes each command
    as a line of JSON and answers with one. STAVELLO_FIREFOX names another Firefox than
    firefox-esr on PATH."""

    engine = "firefox"

    def __init__(self, language="en-US", width=1280, height=800, scale=1, webassembly=True):
        super().__init__()
        if not (HERE / "node_modules" / "puppeteer-core").is_dir():
            raise RuntimeError(
                f"no puppeteer-core in {HERE / 'node_modules'}: "
                "script/bootstrap firefox installs it"
            )
        node = program("NODE", "node", "nodejs", "firefox")
        self.bridge = subprocess.Popen(
            [node, str(HERE / "firefox-bidi.mjs")],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
        )
        try:
            self.version = self.command(
                "launch",
                executable=program("FIREFOX", "firefox-esr", "firefox-esr", "firefox"),
                language=language,
                width=width,
                height=height,
                scale=scale,
                webassembly=webassembly,
            )
        except BaseException:
            self.bridge.kill()
            self.bridge.wait()
            raise

    def command(self, name, **parameters):
        """Sends the bridge a command, and returns its answer."""
        self.bridge.stdin.write(json.dumps({"command": name, **parameters}) + "\n")
        self.bridge.stdin.flush()
        ready, _, _ = select.select([self.bridge.stdout], [], [], COMMAND_SECONDS)
        if not ready:
            raise AssertionError(
                f"firefox-bidi.mjs did not answer {name} in " f"{COMMAND_SECONDS} s"
            )
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError(f"firefox-bidi.mjs ended, with {self.bridge.wait()}, " f"at {name}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"firefox-bidi.mjs failed at {name}: {answer['error']}")
        return answer["value"]

    def script(self, text, *arguments):
        return self.command("script", body=text, arguments=arguments)

    def go(self, address):
        self.command("go", address=address)

    def click_at(self, x, y):
        self.command("click", x=x, y=y)

    def type(self, text):
        self.command("type", text=text)

    def press(self, *keys):
        self.command("press", keys=keys)

    def read_console(self):
        return [tuple(entry) for entry in self.command("console")]

    def screenshot(self, path):
        self.command("screenshot", path=str(path))

    def close(self):
        if self.bridge.poll() is None:
            try:
                self.command("close")
            finally:
                self.bridge.stdin.close()
                self.bridge.wait(COMMAND_SECONDS)
        self.bridge.stdout.close()


class Display:
    """A private X display of Xvfb's, on the first free number, for as long as the object."""

    def __init__(self, width, height):
        read, write = os.pipe()
        try:
            self.server = subprocess.Popen(
                [
                    program("XVFB", "Xvfb", "xvfb", "webkitgtk"),
                    "-displayfd",
                    str(write),
                    "-nolisten",
                    "tcp",
                    "-screen",
                    "0",
                    f"{width}x{height}x24",
                ],
                pass_fds=[write],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            os.close(write)
            write = None
            # Xvfb writes the display's number once it takes connections.
            number = b""
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read], [], [], COMMAND_SECONDS)
                chunk = os.read(read, 16) if ready else b""
                if not chunk:
                    self.close()
                    raise RuntimeError(f"Xvfb gave no display in {COMMAND_SECONDS} s")
                number += chunk
            self.name = f":{number.decode().strip()}"
        finally:
            os.close(read)
            if write is not None:
                os.close(write)

    def close(self):
        self.server.terminate()
        self.server.wait(COMMAND_SECONDS)


class Locales:
    """The locales a WebKitGTK browser runs in, compiled once for each language with glibc's
    localedef into a folder of the process's own: WebKitGTK takes its language, and so the
    page's, from the locale it runs in, and a system need not have the locale of a test's
    language."""

    folder = None

    @classmethod
    def of(cls, language):
        """The folder to give as LOCPATH, and the locale's name, for a language as de-DE."""
        if cls.folder is None:
            cls.folder = tempfile.TemporaryDirectory(prefix="stavello-locales-")
        name = language.replace("-", "_")
        if not (pathlib.Path(cls.folder.name) / f"{name}.UTF-8").is_dir():
            subprocess.run(
                ["localedef", "-i", name, "-f", "UTF-8", f"{cls.folder.name}/{name}.UTF-8"],
                check=True,
            )
        return cls.folder.name, f"{name}.UTF-8"


class WebKitOptions(webkit_options.Options):
    """MiniBrowser's options, with W3C's capabilities alone: Debian 12's Selenium adds the old
    "platform" of its own, and warns of it."""

    @property
    def default_capabilities(self):
        return {"browserName": "MiniBrowser"}


class WebKitBrowser(SeleniumBrowser):
    """WebKitGTK's MiniBrowser, through WebKitWebDriver, on an Xvfb display of its own so that
    browsers run side by side. STAVELLO_MINIBROWSER names another MiniBrowser."""

    engine = "webkitgtk"

    def __init__(self, language="en-US", width=1280, height=800, scale=1, webassembly=True):
        super().__init__()
        # GTK scales its windows by whole numbers alone (GDK_SCALE).
        if scale != int(scale):
            raise unittest.SkipTest(f"WebKitGTK scales by whole numbers alone, not {scale}")
        minibrowser = os.environ.get("STAVELLO_MINIBROWSER") or next(
            iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser"))), None
        )
        if not minibrowser:
            raise RuntimeError(
                "no WebKitGTK MiniBrowser: install Debian's webkit2gtk-driver "
                "(script/bootstrap webkitgtk does), or set STAVELLO_MINIBROWSER"
            )
        locales, locale = Locales.of(language)
        self.display = Display(width * int(scale), height * int(scale))
        environment = dict(
            os.environ,
            DISPLAY=self.display.name,
            LOCPATH=locales,
            LC_ALL=locale,
            GDK_SCALE=str(int(scale)),
        )
        # JavaScriptCore's own setting, which takes WebAssembly out of the page.
        if not webassembly:
            environment["JSC_useWasm"] = "false"
        options = WebKitOptions()
        options.binary_location = minibrowser
        options.add_argument("--automation")
        # The driver is started here, with the display and the locale, rather than by
        # webdriver.WebKitGTK, which in Debian 12's Selenium gives it no environment of ours.
        self.service = WebKitService(
            program("WEBKITWEBDRIVER", "WebKitWebDriver", "webkit2gtk-driver", "webkitgtk"),
            env=environment,
        )
        self.driver = None
        try:
            self.service.start()
            self.driver = webdriver.Remote(self.service.service_url, options=options)
            self.size_viewport(width, height)
        except BaseException:
            self.close()
            raise

    def size_viewport(self, width, height):
        """Sizes the window so that the page's viewport is of the size given: the window's
        size is MiniBrowser's with its frame, which MiniBrowser keeps at least 447 px wide."""
        self.driver.set_window_rect(0, 0, width, height)
        viewport = lambda: self.script("return [innerWidth, innerHeight]")  # noqa: E731
        inner_width, inner_height = viewport()
        self.driver.set_window_rect(0, 0, 2 * width - inner_width, 2 * height - inner_height)
        if viewport() != [width, height]:
            raise unittest.SkipTest(
                f"MiniBrowser gives no viewport of {width}x{height}, but "
                f"{'x'.join(map(str, viewport()))}"
            )

    def read_console(self):
        return None  # WebKitWebDriver has no log to read

    def close(self):
        """Closes the browser; a second call, as a case's cleanup after it closed its browser
        itself, does nothing."""
        if self.display is None:
            return
        try:
            if self.driver:
                self.driver.quit()
            self.service.stop()
        finally:
            # MiniBrowser outlives its driver, but not its display.
            self.display.close()
            self.display = None


# The engines by name, in the order the tests and the documents give them.
ENGINES = {browser.engine: browser for browser in (ChromiumBrowser, FirefoxBrowser, WebKitBrowser)}


def launch(engine, language="en-US", width=1280, height=800, scale=1, webassembly=True):
    """A browser of the engine named, in the language given, whose page has a viewport of the
    width and height given in CSS pixels, each of `scale` device pixels, and WebAssembly or
    not."""
    return ENGINES[engine](
        language=language, width=width, height=height, scale=scale, webassembly=webassembly
    )
