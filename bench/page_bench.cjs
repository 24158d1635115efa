// The page's run of the program in headless Chromium, in its Web Worker:
// the best of some runs of ?n=<n>, as the page's own status line gives the
// time, from the worker's start to the program's exit.
//   page_bench.cjs <site> <runs> <n>...
// Prints a line a number, tab-separated: "page", n, the best time in
// seconds and its candidates a second. Needs NODE_PATH to hold
// puppeteer-core, as the wasm build's web-parts/npm/node_modules does.
'use strict';

const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serve, chromium } = require(path.join(__dirname, '../tests/web/serve.cjs'));

async function main() {
  const [site, runs, ...numbers] = process.argv.slice(2);
  const browser = await chromium(puppeteer);
  if (browser === null) {
    console.error('page_bench.cjs: no Chromium (set CHROMIUM to one)');
    process.exitCode = 1;
    return;
  }
  const server = await serve(site);
  try {
    const page = await browser.newPage();
    for (const n of numbers) {
      let best = Infinity;
      for (let run = 0; run < Number(runs); ++run) {
        await page.goto(`http://127.0.0.1:${server.address().port}/?n=${n}`);
        const status = await page.waitForFunction(() => {
          const text = document.getElementById('status').textContent;
          return / in [0-9.]+ ms/.test(text) && text;
        }, { timeout: 120000 });
        best = Math.min(best, Number((await status.jsonValue()).match(/ in ([0-9.]+) ms/)[1]) / 1000);
      }
      console.log(`page\t${n}\t${best.toFixed(4)}\t${(Number(n) / best).toPrecision(3)}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
