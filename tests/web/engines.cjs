// The three browser engines that the page is tested and measured in, each
// driven headless through one small interface, so that a case is written
// once for all of them:
//   chromium  Debian's Chromium, through puppeteer-core (CDP)
//   firefox   Debian's Firefox ESR, through puppeteer-core (WebDriver BiDi)
//   webkit    WebKitGTK's MiniBrowser, through WebKitWebDriver (classic
//             WebDriver), on an Xvfb display of its own, since it has no
//             headless mode
// open(name) resolves to { name, version, newTab(), close() }; a tab has
// goto(url), evaluate(fn, ...args) (fn may return a promise), waitFor(fn),
// type(selector, text, submit) (submit: 'enter', a button's selector or
// null), press(key) (a key such as 'End' to the focused element), url() and
// close(), and, for the puppeteer
// engines, page: puppeteer's own page, for what classic WebDriver cannot do.
// Nothing is downloaded: an engine that is not installed fails with the
// Debian package that brings it. No name resolves but 127.0.0.1's own.
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');

const names = ['chromium', 'firefox', 'webkit'];

function installed(file, packages, setting) {
  const found = process.env[setting] || file;
  if (!fs.existsSync(found)) {
    throw new Error(`${found} not found: apt-get install ${packages} (or set ${setting})`);
  }
  return found;
}

// Waits, polling every 10 ms, until fn (in the page) returns a truthy
// value, and resolves to it.
async function poll(evaluate, fn, args, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await evaluate(fn, ...args);
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out after ${timeout} ms waiting for ${fn}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// A puppeteer page as a tab.
function puppeteerTab(page) {
  const evaluate = (fn, ...args) => page.evaluate(fn, ...args);
  return {
    page,
    goto: (url) => page.goto(url),
    evaluate,
    waitFor: (fn, options = {}, ...args) => poll(evaluate, fn, args, options.timeout ?? 60000),
    async type(selector, text, submit) {
      await page.$eval(selector, (input) => {
        input.value = '';
        input.focus();
      });
      await page.type(selector, text);
      if (submit === 'enter') {
        await page.keyboard.press('Enter');
      } else if (submit) {
        await page.click(submit);
      }
    },
    press: (key) => page.keyboard.press(key),
    url: () => page.url(),
    close: () => page.close(),
  };
}

async function puppeteerEngine(name, options) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({ headless: true, ...options });
  return {
    name,
    version: await browser.version(),
    newTab: async () => {
      const page = await browser.newPage();
      await page.setViewport({ width: 720, height: 560 });
      return puppeteerTab(page);
    },
    close: () => browser.close(),
  };
}

function chromium() {
  const executablePath = installed('/usr/bin/chromium', 'chromium', 'CHROMIUM');
  return puppeteerEngine('chromium', {
    executablePath,
    args: ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
      // Its sandbox refuses to run as root, which CI is.
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
}

function firefox() {
  const executablePath = installed('/usr/bin/firefox-esr', 'firefox-esr', 'FIREFOX');
  return puppeteerEngine('firefox', {
    browser: 'firefox',
    executablePath,
    // Everything but the loopback goes through a proxy at a port where
    // nothing listens: the network is as good as cut, as in Chromium.
    extraPrefsFirefox: {
      'network.proxy.type': 1,
      'network.proxy.http': '127.0.0.1',
      'network.proxy.http_port': 9,
      'network.proxy.ssl': '127.0.0.1',
      'network.proxy.ssl_port': 9,
      'network.proxy.no_proxies_on': '127.0.0.1',
    },
  });
}

// One classic WebDriver command: resolves to its value, or rejects with
// the driver's own error.
function command(port, method, path, body) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? '' : JSON.stringify(body);
    const request = http.request({
      host: '127.0.0.1', port, method, path,
      headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) },
    }, (response) => {
      let text = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => {
        const { value } = JSON.parse(text || '{}');
        if (response.statusCode !== 200) {
          reject(new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`));
        } else {
          resolve(value);
        }
      });
    });
    request.on('error', reject);
    request.end(data);
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Starts Xvfb on a display that it chooses, and resolves to
// { display, process }.
function xvfb() {
  const binary = installed('/usr/bin/Xvfb', 'xvfb', 'XVFB');
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn(binary, ['-displayfd', '3', '-nolisten', 'tcp',
      '-screen', '0', '1024x768x24'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb exited with status ${code}`)));
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        resolve({ display: `:${text.trim()}`, process: server });
      }
    });
  });
}

// Waits until the driver answers on its port.
async function ready(port) {
  for (let tries = 0; ; ++tries) {
    try {
      return await command(port, 'GET', '/status');
    } catch (error) {
      if (tries > 200) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }
}

// Classic WebDriver's codes of the keys that press() takes.
const keys = { End: '\uE010', Enter: '\uE007' };

async function webkit() {
  const driver = installed('/usr/bin/WebKitWebDriver', 'webkit2gtk-driver', 'WEBKIT_WEBDRIVER');
  // Debian keeps it in the folder of the machine's multiarch triplet.
  const triplet = { x64: 'x86_64', arm64: 'aarch64', riscv64: 'riscv64' }[process.arch] ?? process.arch;
  const browser = installed(`/usr/lib/${triplet}-linux-gnu/webkit2gtk-4.1/MiniBrowser`,
    'webkit2gtk-driver', 'WEBKIT_BROWSER');
  const screen = await xvfb();
  const port = await freePort();
  const server = childProcess.spawn(driver, [`--port=${port}`], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: screen.display },
  });
  const stop = () => {
    server.kill();
    screen.process.removeAllListeners('exit');
    screen.process.kill();
  };
  const sessions = [];
  try {
    await ready(port);
    const open = async () => {
      const { sessionId, capabilities } = await command(port, 'POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browser, args: ['--automation'] } } },
      });
      sessions.push(sessionId);
      return { at: `/session/${sessionId}`, version: capabilities.browserVersion };
    };
    const first = await open();
    let unused = first;
    return {
      name: 'webkit',
      version: `MiniBrowser/${first.version}`,
      // Each tab is a session of its own: a window with nothing shared.
      async newTab() {
        const { at } = unused ?? await open();
        unused = null;
        const call = (method, path, body) => command(port, method, `${at}${path}`, body);
        const evaluate = (fn, ...args) => call('POST', '/execute/async', {
          script: `const done = arguments[arguments.length - 1];
            Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
              .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
          args,
        }).then((result) => {
          if (result.error) {
            throw new Error(result.error);
          }
          return result.value ?? null;
        });
        const element = async (selector) => Object.values(
          await call('POST', '/element', { using: 'css selector', value: selector }))[0];
        await call('POST', '/timeouts', { script: 120000 });
        return {
          goto: (url) => call('POST', '/url', { url }),
          evaluate,
          waitFor: (fn, options = {}, ...args) => poll(evaluate, fn, args, options.timeout ?? 60000),
          async type(selector, text, submit) {
            const input = await element(selector);
            await call('POST', `/element/${input}/clear`, {});
            if (submit === 'enter') {
              await call('POST', `/element/${input}/value`, { text: `${text}\uE007` });
            } else {
              await call('POST', `/element/${input}/value`, { text });
              if (submit) {
                await call('POST', `/element/${await element(submit)}/click`, {});
              }
            }
          },
          press: (key) => call('POST', '/actions', {
            actions: [{
              type: 'key',
              id: 'keyboard',
              actions: [{ type: 'keyDown', value: keys[key] }, { type: 'keyUp', value: keys[key] }],
            }],
          }),
          url: () => call('GET', '/url'),
          close: () => call('DELETE', ''),
        };
      },
      async close() {
        await Promise.allSettled(sessions.map((id) => command(port, 'DELETE', `/session/${id}`)));
        stop();
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}

const engines = { chromium, firefox, webkit };

// The engine of that name, started.
function open(name) {
  if (!engines[name]) {
    throw new Error(`no engine ${name}: one of ${names.join(', ')}`);
  }
  return engines[name]();
}

module.exports = { names, open };
