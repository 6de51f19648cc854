# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web build's page in a real Chromium, for its tests and its benchmark: served from the
build's folder on 127.0.0.1 as a web server would serve it (buildhelpers/web_server.py), driven
through Debian's chromium-driver with Selenium. The program's controls are found in Qt's mirror of
them in the page, which names each by the objectName path of its widget, and are clicked and
typed at as a student would, with the pointer and the keyboard. Every wait is on the page's state,
with a time limit, never for a fixed time.
"""

import contextlib
import os
import pathlib
import shutil
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import WebDriverWait

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "buildhelpers"))
import web_server  # noqa: E402 - found through the path above

# Long enough for a slow machine to compile the WebAssembly; a hang fails well inside the
# group's time limit (tests/web/CMakeLists.txt).
WAIT_SECONDS = 30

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


def chromium_path():
    """Chromium as the user's PATH or STAVELLO_CHROMIUM finds it."""
    path = os.environ.get("STAVELLO_CHROMIUM") or shutil.which("chromium")
    if not path:
        raise RuntimeError("no chromium on PATH: install Debian's chromium "
                           "(script/bootstrap browser does), or set STAVELLO_CHROMIUM")
    return path


@contextlib.contextmanager
def served(folder):
    """The address of the folder's page, served on a free port while the block runs."""
    server = web_server.serve(folder, 0)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/stavello.html"
    finally:
        server.shutdown()
        server.server_close()


class Browser:
    """One Chromium, with its own empty profile, in the language given."""

    def __init__(self, language="en-US", width=1280, height=800, scale=1):
        self.profile = tempfile.TemporaryDirectory(prefix="stavello-chromium-")
        options = Options()
        options.binary_location = chromium_path()
        for argument in (
                "--headless", "--disable-gpu", "--no-first-run", "--disable-quic",
                # Chromium's own connections, which a closed network refuses many at a time.
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", f"--user-data-dir={self.profile.name}",
                f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
                f"--lang={language}"):
            options.add_argument(argument)
        # Chromium's sandbox needs a user namespace that root is not given.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        # The page's languages, navigator.languages, which Qt reads as the system's locale.
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.console = []

    def close(self):
        self.driver.quit()
        self.profile.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def script(self, text, *arguments):
        return self.driver.execute_script(text, *arguments)

    def wait(self, condition, what):
        """Waits until the condition holds, or fails saying what was awaited."""
        try:
            return WebDriverWait(self.driver, WAIT_SECONDS, poll_frequency=0.02).until(
                lambda _: condition())
        except TimeoutException:
            raise AssertionError(f"waited {WAIT_SECONDS} s for {what}; the console said:\n"
                                 + "\n".join(self.read_console())) from None

    def read_console(self):
        """Everything the page has written to the console so far, as LEVEL text lines."""
        self.console += [f"{entry['level']} {entry['message']}"
                         for entry in self.driver.get_log("browser")]
        return self.console

    def open(self, address):
        """Loads the page and waits for Stavello's first frame, or for its end."""
        self.driver.get(address)
        self.wait(lambda: self.state() != "loading", "the page to load")

    def state(self):
        return self.script("return document.body.dataset.state")

    def first_frame_ms(self):
        """Milliseconds from the start of the page's load to the program's first frame."""
        return self.script("return performance.getEntriesByName('stavello-first-frame')"
                           "[0].startTime")

    def enable_accessibility(self):
        """Asks Qt for its mirror of the controls, as a screen reader's user does with the
        page's first button."""
        self.script(ALL_ELEMENTS + """
            const button = all.find((e) => e.tagName === "BUTTON" &&
                                           e.textContent === "Enable Screen Reader");
            if (button) button.click();""")
        self.wait(lambda: self.controls("frmMain.mnuMainMenu"), "Qt's accessibility mirror")

    def controls(self, name):
        """Every control shown in Qt's mirror whose objectName path ends with the name given, as
        (element, its place on the page) in the order of their places, top to bottom. Qt marks
        each element of its mirror shown or hidden as its widget is; one it has never shown it
        leaves unmarked, where its widget would be."""
        found = self.script(ALL_ELEMENTS + """
            return all.filter((e) => e.id && (e.id === arguments[0] ||
                                              e.id.endsWith("." + arguments[0])) &&
                                     e.getAttribute("aria-hidden") === "false")
                      .map((e) => [e, e.getBoundingClientRect().toJSON()]);""", name)
        return sorted(found, key=lambda pair: (pair[1]["top"], pair[1]["left"]))

    def control(self, name, index=-1):
        """One control by its name; where several windows have it, the one in the window
        opened last, which cascades below and right of the others: the last in place."""
        found = self.wait(lambda: self.controls(name), f"a control named {name}")
        return found[index][0]

    def page_element(self, element_id):
        """One of the page's own elements, around the program, by its id."""
        return self.wait(lambda: self.driver.find_elements("id", element_id),
                         f"the page's {element_id}")[0]

    def click(self, element):
        """A click of the pointer at the middle of the control, as the student's."""
        ActionChains(self.driver).move_to_element(element).click().perform()

    def type(self, keys):
        """Keys typed at whatever has the keyboard's focus."""
        ActionChains(self.driver).send_keys(keys).perform()

    def press(self, modifier, key):
        """A key pressed while a modifier, such as Keys.ALT, is held down."""
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def text(self, name, index=-1):
        """A label's or a text box's text, as Qt's mirror of it holds it: in the element's
        content, whatever its kind."""
        return self.script("return arguments[0].textContent", self.control(name, index))
