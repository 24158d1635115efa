// The page's run of the program in each headless engine (Chromium,
// Firefox, WebKit; tests/web/engines.cjs), with each module: the time from
// the run's start, as the page's own status line gives it, to the
// program's exit, the best of some runs. A first run is a link's, ?n=<n>,
// in a page just loaded: the module's fetch and compilation and the
// worker's start are in it. Another is the number typed again with Enter
// into that page, whose worker is then made and waiting.
//   page_bench.cjs <site> <runs> <n>...
// Prints a line an engine, module and number, tab-separated: the engine,
// the module (simd128 or scalar), n, and the best first and other run in
// seconds. DIVISORS_ENGINES names fewer engines. Needs NODE_PATH to hold
// puppeteer-core, as the wasm build's web-parts/npm/node_modules does.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const engines = require(path.join(__dirname, '../tests/web/engines.cjs'));
const { serve } = require(path.join(__dirname, '../tests/web/serve.cjs'));

const wanted = process.env.DIVISORS_ENGINES ? process.env.DIVISORS_ENGINES.split(',') : engines.names;

// The loader as the site has it, and as an engine without SIMD128 runs it.
function loaders(site) {
  const simd128 = fs.readFileSync(path.join(site, 'modules.js'), 'utf8');
  const scalar = simd128.replace('WebAssembly.validate(probe)', 'false');
  if (scalar === simd128) {
    throw new Error('modules.js: no WebAssembly.validate(probe) to answer');
  }
  return { simd128, scalar };
}

// The page's own time for the run that has just been asked for, in
// seconds, once it has ended.
async function measured(tab) {
  const status = await tab.waitFor(() => {
    const text = document.getElementById('status').textContent;
    return / in [0-9.]+ ms/.test(text) && text;
  }, { timeout: 120000 });
  return Number(status.match(/ in ([0-9.]+) ms/)[1]) / 1000;
}

async function main() {
  const [site, runs, ...numbers] = process.argv.slice(2);
  for (const [module, loader] of Object.entries(loaders(site))) {
    const server = await serve(site, { '/modules.js': loader });
    const origin = `http://127.0.0.1:${server.address().port}`;
    try {
      for (const name of wanted) {
        const engine = await engines.open(name);
        try {
          const tab = await engine.newTab();
          for (const n of numbers) {
            let first = Infinity;
            let again = Infinity;
            for (let run = 0; run < Number(runs); ++run) {
              await tab.goto(`${origin}/?n=${n}`);
              first = Math.min(first, await measured(tab));
              // Time for the worker made after the first run to be ready,
              // as it is while a user types.
              await new Promise((resolve) => setTimeout(resolve, 200));
              await tab.type('#number', n, 'enter');
              again = Math.min(again, await measured(tab));
            }
            console.log([name, module, n, first.toFixed(4), again.toFixed(4)].join('\t'));
          }
        } finally {
          await engine.close();
        }
      }
    } finally {
      server.close();
    }
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
