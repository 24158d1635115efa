// The web page in headless Chromium, against a static server on 127.0.0.1
// that this test starts and stops, with no other name resolved (serve.cjs):
//   page_test.cjs <site> <runner> [screenshot.png]
// What the page shows must be the bytes that the Node runner writes for
// the same input. With a third argument it saves a screenshot there. The
// browser is Debian's Chromium, or the one that CHROMIUM names.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const puppeteer = require('puppeteer-core');
const { serve, chromium } = require('./serve.cjs');

const [site, runner, screenshot] = process.argv.slice(2);

// What the program writes for this input, through the Node runner.
function expected(text) {
  const run = childProcess.spawnSync(runner, { input: `${text}\n` });
  return run.stdout.toString();
}

const shown = (page) => page.evaluate(() => ({
  output: document.getElementById('output').textContent,
  errors: document.getElementById('errors').textContent,
  status: document.getElementById('status').textContent,
}));

// Waits until the run has ended: the status no longer says it is running.
async function finished(page) {
  await page.waitForFunction(() => {
    const status = document.getElementById('status').textContent;
    return status !== '' && status !== 'Running…';
  }, { timeout: 60000 });
  return shown(page);
}

async function type(page, text, submit) {
  await page.click('#number', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#number', text);
  if (submit === 'enter') {
    await page.keyboard.press('Enter');
  } else {
    await page.click('#run');
  }
  return finished(page);
}

function count(output) {
  const lines = (output.match(/\n/g) || []).length;
  return `${lines} ${lines === 1 ? 'divisor' : 'divisors'} in `;
}

const cases = [
  { name: 'typed with Enter', text: '60', submit: 'enter' },
  { name: 'typed with the button', text: '12', submit: 'button' },
  { name: 'empty input', text: '', submit: 'enter' },
  { name: 'a negative number', text: '-12', submit: 'button' },
  { name: 'hexadecimal', text: '0x1C', submit: 'enter' },
  { name: 'leading text', text: 'abc12', submit: 'enter' },
  { name: 'many divisors', text: '2095133040', submit: 'button' },
];

async function main() {
  const browser = await chromium(puppeteer);
  if (browser === null) {
    console.log('skipped: no Chromium (set CHROMIUM to one)');
    process.exitCode = 77;
    return;
  }
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const refused = [];  // requests for anything but the site
  let failed = 0;
  const check = async (name, body) => {
    try {
      await body();
      console.log(`ok ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`not ok ${name}\n${error.stack}`);
    }
  };
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 720, height: 560 });
    // Every request goes to the site's own server. (Intercepting them
    // instead would hold up the worker's own, which it does not see.)
    page.on('request', (request) => {
      if (!request.url().startsWith(`${origin}/`)) {
        refused.push(request.url());
      }
    });
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.message));
    await page.goto(`${origin}/`);
    for (const c of cases) {
      await check(c.name, async () => {
        const got = await type(page, c.text, c.submit);
        assert.equal(got.output, expected(c.text));
        assert.equal(got.errors, '');
        assert.ok(got.status.startsWith(count(got.output)), got.status);
        // The address now holds the number, as a link to share.
        assert.equal(new URL(page.url()).searchParams.get('n'), c.text);
      });
    }
    await check('a ?n= link fills the input and runs', async () => {
      await page.goto(`${origin}/?n=${encodeURIComponent('0x1C')}`);
      const got = await finished(page);
      assert.equal(got.output, '1\n2\n4\n7\n14\n');
      assert.equal(await page.$eval('#number', (input) => input.value), '0x1C');
      if (screenshot) {
        await page.screenshot({ path: screenshot });
      }
    });
    await check('the page stays responsive while 2147483647 runs', async () => {
      await page.goto(`${origin}/`);
      // The run starts and, before it can have ended, the page draws a frame
      // and takes keys: the scan is not on the page's thread.
      const during = await page.evaluate(() => new Promise((resolve) => {
        const input = document.getElementById('number');
        input.value = '2147483647';
        document.getElementById('form').requestSubmit();
        requestAnimationFrame(() => resolve(document.getElementById('status').textContent));
      }));
      assert.equal(during, 'Running…');
      await page.focus('#number');
      await page.keyboard.press('End');
      assert.equal((await shown(page)).status, 'Running…');
      const got = await finished(page);
      assert.equal(got.output, '1\n');
      assert.ok(got.status.startsWith('1 divisor in '), got.status);
    });
    await check('a browser without SIMD128 gets the scalar module', async () => {
      const older = await browser.newPage();
      // As an engine without SIMD128 answers the loader's probe.
      await older.evaluateOnNewDocument(() => {
        WebAssembly.validate = () => false;
      });
      const fetched = [];
      older.on('request', (request) => fetched.push(new URL(request.url()).pathname));
      await older.goto(`${origin}/?n=2095133040`);
      const got = await finished(older);
      assert.equal(got.output, expected('2095133040'));
      assert.ok(fetched.includes('/divisors-scalar.wasm'), fetched.join(' '));
      assert.ok(!fetched.includes('/divisors.wasm'), fetched.join(' '));
      await older.close();
    });
    await check('a module that cannot be fetched is shown as an error', async () => {
      const broken = await browser.newPage();
      await broken.setRequestInterception(true);
      broken.on('request', (request) => (request.url().endsWith('.wasm')
        ? request.respond({ status: 404, body: '' }) : request.continue()));
      await broken.goto(`${origin}/?n=12`);
      await broken.waitForFunction(() => !document.getElementById('errors').hidden);
      const got = await shown(broken);
      assert.match(got.errors, /^divisors: divisors(-scalar)?\.wasm: 404/);
      assert.equal(got.output, '');
      await broken.close();
    });
    await check('nothing but the site was asked for, and no script failed', async () => {
      assert.deepEqual(refused, []);
      assert.deepEqual(pageErrors, []);
    });
  } finally {
    await browser.close();
    server.close();
  }
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
