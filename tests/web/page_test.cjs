// The web page in headless Chromium, Firefox and WebKit (engines.cjs),
// against a static server on 127.0.0.1 that this test starts and stops:
//   page_test.cjs <site> <runner> [screenshot.png]
// What the page shows must be the bytes that the Node runner writes for
// the same input, in every engine; each engine says which module it chose.
// DIVISORS_ENGINES, a comma-separated list, names fewer engines. With a
// third argument the test saves Chromium's screenshot there. An engine
// that is not installed fails the test, with the package to install.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const engines = require('./engines.cjs');
const { serve } = require('./serve.cjs');

const [site, runner, screenshot] = process.argv.slice(2);
const wanted = process.env.DIVISORS_ENGINES ? process.env.DIVISORS_ENGINES.split(',') : engines.names;

// What the program writes for this input, through the Node runner.
const runs = new Map();
function expected(text) {
  if (!runs.has(text)) {
    runs.set(text, childProcess.spawnSync(runner, { input: `${text}\n` }).stdout.toString());
  }
  return runs.get(text);
}

const shown = (tab) => tab.evaluate(() => ({
  output: document.getElementById('output').textContent,
  errors: document.getElementById('errors').textContent,
  status: document.getElementById('status').textContent,
}));

// Waits until the run has ended: the status no longer says it is running.
async function finished(tab) {
  await tab.waitFor(() => {
    const status = document.getElementById('status').textContent;
    return status !== '' && status !== 'Running…';
  });
  return shown(tab);
}

function count(output) {
  const lines = (output.match(/\n/g) || []).length;
  return `${lines} ${lines === 1 ? 'divisor' : 'divisors'} in `;
}

// Typed into the page, then Enter or the button.
const cases = [
  { name: 'typed with Enter', text: '60', submit: 'enter' },
  { name: 'typed with the button', text: '720720', submit: '#run' },
  { name: 'typed again, with Enter', text: '360', submit: 'enter' },
  { name: 'empty input', text: '', submit: 'enter' },
  { name: 'a negative number', text: '-12', submit: '#run' },
  { name: 'hexadecimal', text: '0x1C', submit: 'enter' },
  { name: 'leading text', text: 'abc12', submit: 'enter' },
  { name: 'many divisors', text: '2095133040', submit: '#run' },
];

// The cases of one engine, in tabs of its own, on its own server, whose
// log of requests is checked at the end.
async function test(engine, origin, server, check, log) {
  const tab = await engine.newTab();
  const messages = [];  // console errors and uncaught exceptions
  tab.page?.on('console', (message) => {
    if (message.type() === 'error') {
      messages.push(message.text());
    }
  });
  tab.page?.on('pageerror', (error) => messages.push(error.message));
  const from = server.requests.length;
  await tab.goto(`${origin}/`);
  for (const c of cases) {
    await check(c.name, async () => {
      await tab.type('#number', c.text, c.submit);
      const got = await finished(tab);
      assert.equal(got.output, expected(c.text));
      assert.equal(got.errors, '');
      assert.ok(got.status.startsWith(count(got.output)), got.status);
      // The address now holds the number, as a link to share.
      assert.equal(new URL(await tab.url()).searchParams.get('n'), c.text);
    });
  }
  const modules = server.requests.slice(from).map((r) => r.path).filter((p) => p.endsWith('.wasm'));
  log(`# ${engine.name} (${engine.version}) chose ${modules.join(', ')}`);
  await check('a ?n= link fills the input and runs', async () => {
    await tab.goto(`${origin}/?n=${encodeURIComponent('0x1C')}`);
    const got = await finished(tab);
    assert.equal(got.output, '1\n2\n4\n7\n14\n');
    assert.equal(await tab.evaluate(() => document.getElementById('number').value), '0x1C');
    if (screenshot && engine.name === 'chromium') {
      await tab.page.screenshot({ path: screenshot });
    }
  });
  await check('the page stays responsive while 2147483647 runs', async () => {
    await tab.goto(`${origin}/`);
    // The run starts and, before it can have ended, the page draws a frame
    // and takes a key, whose handler notes what the status said then: the
    // scan is not on the page's thread.
    const during = await tab.evaluate(() => new Promise((resolve) => {
      const input = document.getElementById('number');
      const status = document.getElementById('status');
      input.addEventListener('keydown', () => {
        window.statusAtKey = status.textContent;
      }, { once: true });
      input.value = '2147483647';
      input.focus();
      document.getElementById('form').requestSubmit();
      requestAnimationFrame(() => resolve(status.textContent));
    }));
    assert.equal(during, 'Running…');
    await tab.press('End');
    const got = await finished(tab);
    assert.equal(await tab.evaluate(() => window.statusAtKey), 'Running…');
    assert.equal(got.output, '1\n');
    assert.ok(got.status.startsWith('1 divisor in '), got.status);
  });
  await tab.close();
  if (!tab.page) {
    log(`# ${engine.name}: the cases below need a script before the page's own and a request`
      + ' answered by the driver, which classic WebDriver has not; Chromium and Firefox run them');
  } else {
    await check('a browser without SIMD128 gets the scalar module', async () => {
      const older = await engine.newTab();
      // As an engine without SIMD128 answers the loader's probe.
      await older.page.evaluateOnNewDocument(() => {
        WebAssembly.validate = () => false;
      });
      const start = server.requests.length;
      await older.goto(`${origin}/?n=2095133040`);
      const got = await finished(older);
      assert.equal(got.output, expected('2095133040'));
      const fetched = server.requests.slice(start).map((r) => r.path);
      assert.ok(fetched.includes('/divisors-scalar.wasm'), fetched.join(' '));
      assert.ok(!fetched.includes('/divisors.wasm'), fetched.join(' '));
      await older.close();
    });
    await check('a module that cannot be fetched is shown as an error', async () => {
      const broken = await engine.newTab();
      await broken.page.setRequestInterception(true);
      broken.page.on('request', (request) => (request.url().endsWith('.wasm')
        ? request.respond({ status: 404, body: '' }) : request.continue()));
      await broken.goto(`${origin}/?n=12`);
      await broken.waitFor(() => !document.getElementById('errors').hidden);
      const got = await shown(broken);
      assert.match(got.errors, /^divisors: divisors(-scalar)?\.wasm: 404/);
      assert.equal(got.output, '');
      await broken.close();
    });
  }
  await check('no request failed, and no script failed or logged an error', async () => {
    assert.deepEqual(server.requests.slice(from).filter((r) => r.status !== 200), []);
    assert.deepEqual(messages, []);
  });
}

// Each engine runs its cases beside the others, against a server of its
// own, and its lines are printed together once it is done. Every request
// that an engine makes for a page goes to its server: the others have no
// name to resolve (engines.cjs), and the server sees them all, the
// worker's included.
async function main() {
  let failed = 0;
  const each = async (name) => {
    const lines = [];
    const check = async (what, body) => {
      try {
        await body();
        lines.push(`ok ${name}: ${what}`);
      } catch (error) {
        failed += 1;
        lines.push(`not ok ${name}: ${what}\n${error.stack}`);
      }
    };
    const server = await serve(site);
    const origin = `http://127.0.0.1:${server.address().port}`;
    let engine;
    await check('starts', async () => {
      engine = await engines.open(name);
    });
    try {
      if (engine) {
        await test(engine, origin, server, check, (line) => lines.push(line));
      }
    } finally {
      await engine?.close();
      server.close();
      console.log(lines.join('\n'));
    }
  };
  await Promise.all(wanted.map(each));
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
