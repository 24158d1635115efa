#!/usr/bin/env node
// The WebAssembly program as a command, under Node's WASI: its standard
// streams are the process's, its arguments are passed on, and its exit
// status is the process's. It runs the module that modules.mjs picks for
// this engine, from the folder that holds this script, or the one named
// by DIVISORS_WASM_MODULE.
'use strict';

// Node announces its WASI as experimental on standard error; the program's
// standard error is its own.
process.removeAllListeners('warning');

const fs = require('node:fs');
const path = require('node:path');
const { WASI } = require('node:wasi');

function fail(what) {
  process.stderr.write(`divisors: ${what}\n`);
  process.exit(1);
}

async function main() {
  const { moduleName } = await import('./modules.mjs');
  const file = process.env.DIVISORS_WASM_MODULE || path.join(__dirname, moduleName);
  let bytes;
  try {
    bytes = fs.readFileSync(file);
  } catch (error) {
    fail(`${file}: ${error.message}`);
  }
  const wasi = new WASI({
    version: 'preview1',
    args: ['divisors', ...process.argv.slice(2)],
    env: process.env,
    returnOnExit: true,
  });
  const module = await WebAssembly.compile(bytes);
  const instance = await WebAssembly.instantiate(module,
    { wasi_snapshot_preview1: wasi.wasiImport });
  process.exitCode = wasi.start(instance);
}

main().catch((error) => fail(error.message));
