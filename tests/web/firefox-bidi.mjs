// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Firefox for the browser tests (browser.py's FirefoxBrowser): launches Debian's Firefox ESR,
// headless, with puppeteer-core over WebDriver BiDi, and drives its page. Reads one command a
// line, as JSON ({"command": "click", "x": 10, "y": 20}), and answers each with a line,
// {"value": ...} or {"error": "..."}, in the order asked. Ends at "close", or when its input
// ends, closing Firefox.
//   node firefox-bidi.mjs     with puppeteer-core in node_modules beside it (npm ci)

import readline from "node:readline";
import puppeteer from "puppeteer-core";

let browser = null;
let page = null;
const messages = [];

const commands = {
  async launch({ executable, language, width, height, scale, webassembly }) {
    browser = await puppeteer.launch({
      browser: "firefox",
      protocol: "webDriverBiDi",
      executablePath: executable,
      headless: true,
      extraPrefsFirefox: {
        // The page's languages, navigator.languages, which Qt reads as the system's locale.
        "intl.accept_languages": language,
        "javascript.options.wasm": webassembly,
      },
    });
    [page] = await browser.pages();
    // The page's viewport, as a phone's screen is: puppeteer's defaultViewport sizes only the
    // pages that it opens, not the one that Firefox starts with.
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    page.on("console", (message) => messages.push([message.type(), message.text()]));
    page.on("pageerror", (error) => messages.push(["error", `uncaught: ${error.message}`]));
    return browser.version();
  },
  async go({ address }) {
    await page.goto(address, { waitUntil: "load" });
  },
  // The body of a function, which reads its arguments as arguments[i], in the page's own
  // realm. Handed over as an expression, it is evaluated by the browser's driver, which no
  // Content-Security-Policy of the page's forbids, as Selenium's scripts are.
  async script({ body, arguments: values }) {
    return page.evaluate(`(function () {\n${body}\n}).apply(null, ${JSON.stringify(values)})`);
  },
  async click({ x, y }) {
    await page.mouse.click(x, y);
  },
  async type({ text }) {
    await page.keyboard.type(text);
  },
  async press({ keys }) {
    for (const key of keys) await page.keyboard.down(key);
    for (const key of [...keys].reverse()) await page.keyboard.up(key);
  },
  async screenshot({ path }) {
    await page.screenshot({ path });
  },
  async console() {
    return messages.splice(0);
  },
  async close() {
    await browser?.close();
    browser = null;
  },
};

for await (const line of readline.createInterface({ input: process.stdin })) {
  const { command, ...parameters } = JSON.parse(line);
  let answer;
  try {
    if (!Object.hasOwn(commands, command)) throw new Error(`no command ${command}`);
    answer = { value: (await commands[command](parameters)) ?? null };
  } catch (error) {
    answer = { error: String(error?.stack ?? error) };
  }
  process.stdout.write(JSON.stringify(answer) + "\n");
  if (command === "close") break;
}
await browser?.close();
