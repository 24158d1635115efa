// Runs a test module under Node's WASI:
//   wasi_host.cjs <runner> <module> [args...]
// The module sees the process's environment, arguments and standard
// streams, and the folders below under their own names. It starts the program through the import divisors_test
// (child_wasi.cpp): the Node runner runs it, as a user would, with the
// program's module named in DIVISORS_WASM_MODULE (unless the host was
// given one there itself); a start that is one of a series runs the same
// module in this process instead (runHere below).
'use strict';

process.removeAllListeners('warning');

// Node 20.20.2's WASI, called through V8's fast API calls, crashes when
// one module has run in many instances, as in a series of starts below:
// 2000 runs in one process ended in SIGSEGV in 5 of 8 tries with them, in
// none of 16 without. Debian's Node 18 takes the flag as well.
require('node:v8').setFlagsFromString('--no-turbo-fast-api-calls');

const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { WASI } = require('node:wasi');

const [runner, file, ...args] = process.argv.slice(2);
const tmp = process.env.TMPDIR || '/tmp';
// The module may open files under the folder for temporary files, under
// any folder that it is given as an argument, such as a corpus, and in the
// folder of GoogleTest's report (--gtest_output=json:<file>, or xml:): CMake
// 4.3's gtest_discover_tests lists the tests into such a file in the
// build tree, and reads the list from it.
const preopens = { [tmp]: tmp };
for (const arg of args) {
  const report = /^--gtest_output=\w+:(\/.*)$/.exec(arg)?.[1];
  const folder = report && (report.endsWith('/') ? path.resolve(report) : path.dirname(report));
  for (const named of [arg, folder]) {
    if (named && path.isAbsolute(named) &&
        fs.statSync(named, { throwIfNoEntry: false })?.isDirectory()) {
      preopens[named] = named;
    }
  }
}
const wasi = new WASI({
  version: 'preview1',
  args: [path.basename(file), ...args],
  env: process.env,
  preopens,
  returnOnExit: true,
});

let memory = null;
let reply = Buffer.alloc(0);

function fields(bytes) {
  const out = [];
  for (let at = 0; at + 4 <= bytes.length;) {
    const length = bytes.readUInt32LE(at);
    out.push(bytes.subarray(at + 4, at + 4 + length));
    at += 4 + length;
  }
  return out;
}

function encode(parts) {
  return Buffer.concat(parts.flatMap((part) => {
    const bytes = Buffer.from(part);
    const length = Buffer.alloc(4);
    length.writeUInt32LE(bytes.length);
    return [length, bytes];
  }));
}

// The program's modules, compiled once for the runs in this process.
const compiled = new Map();

// Runs the program's module in this process, in an instance of its own,
// its standard input, output and error files of their own: for a series
// of many starts, each of which through the runner would start a Node,
// which takes most of a start's time (0.2 s under Node 20, 0.3 to 0.5 s
// under Debian's Node 18, on a Zen 1). The runner does no more than this
// with the process's own descriptors, and every other start goes through
// it, as a user's does.
function runHere(file, input, args, env) {
  if (!compiled.has(file)) {
    compiled.set(file, new WebAssembly.Module(fs.readFileSync(file)));
  }
  const folder = fs.mkdtempSync(path.join(tmp, 'divisors-run-'));
  const name = (stream) => path.join(folder, stream);
  const opened = [];
  try {
    fs.writeFileSync(name('in'), input);
    const wasi = new WASI({
      version: 'preview1',
      args: ['divisors', ...args],
      env,
      stdin: openKept(opened, name('in'), 'r'),
      stdout: openKept(opened, name('out'), 'w'),
      stderr: openKept(opened, name('err'), 'w'),
      returnOnExit: true,
    });
    let status;
    let trap = '';
    try {
      status = wasi.start(new WebAssembly.Instance(compiled.get(file),
        { wasi_snapshot_preview1: wasi.wasiImport }));
    } catch (error) {
      // A trap ends the program as a signal would end a process; its
      // message follows what the program wrote on standard error.
      status = -1;
      trap = `${error.stack}\n`;
    }
    // The program closes its standard streams, and Node's WASI closes
    // their descriptors then; the rest are closed before anything here
    // opens another, which could take a closed one's number.
    closeAll(opened);
    return encode([String(status), '0', fs.readFileSync(name('out')),
      fs.readFileSync(name('err')) + trap]);
  } finally {
    closeAll(opened);
    fs.rmSync(folder, { recursive: true });
  }
}

// Opens a file, its descriptor kept in the list for closeAll.
function openKept(descriptors, file, flags) {
  const fd = fs.openSync(file, flags);
  descriptors.push(fd);
  return fd;
}

// Closes the descriptors that are still open, and empties the list.
function closeAll(descriptors) {
  for (const fd of descriptors.splice(0)) {
    try {
      fs.closeSync(fd);
    } catch (error) {
      if (error.code !== 'EBADF') {
        throw error;
      }
    }
  }
}

// Starts the program as the request says and waits for it.
function run(request) {
  const [program, input, source, sink, how, count, ...rest] = fields(request);
  const argc = Number(count.toString());
  const args = rest.slice(0, argc).map(String);
  const env = { ...process.env };
  // Node reads the extra certificates named here at every start, and the
  // program makes no TLS connection: with a whole bundle named, that was
  // two thirds of each start's 0.2 s (Node 20 on a Zen 1).
  delete env.NODE_EXTRA_CA_CERTS;
  for (const entry of rest.slice(argc)) {
    const text = entry.toString();
    const equals = text.indexOf('=');
    env[text.slice(0, equals)] = text.slice(equals + 1);
  }
  env.DIVISORS_WASM_MODULE = process.env.DIVISORS_WASM_MODULE || program.toString();
  // (Input from a directory, or output to the full device, goes through
  // the runner even in a series: runHere has files alone.)
  if (how.toString() === 'series' && source.toString() === 'text' &&
      sink.toString() === 'file') {
    return runHere(env.DIVISORS_WASM_MODULE, input, args, env);
  }
  const opened = [];
  const stdin = source.toString() === 'directory' ? openKept(opened, tmp, 'r') : 'pipe';
  const stdout = sink.toString() === 'devfull' ? openKept(opened, '/dev/full', 'w') : 'pipe';
  try {
    const child = childProcess.spawnSync(process.execPath, [runner, ...args], {
      input: stdin === 'pipe' ? input : undefined,
      stdio: [stdin, stdout, 'pipe'],
      env,
      maxBuffer: 1 << 30,
    });
    if (child.error) {
      return encode([child.error.message]);
    }
    const signal = child.signal ? os.constants.signals[child.signal] : 0;
    return encode([String(child.status ?? -1), String(signal),
      child.stdout ?? '', child.stderr ?? '']);
  } finally {
    closeAll(opened);
  }
}

const host = {
  run(pointer, length) {
    reply = run(Buffer.from(memory.buffer, pointer, length));
    return reply.length;
  },
  reply(pointer) {
    reply.copy(Buffer.from(memory.buffer, pointer, reply.length));
  },
};

(async () => {
  const module = await WebAssembly.compile(fs.readFileSync(file));
  const instance = await WebAssembly.instantiate(module,
    { wasi_snapshot_preview1: wasi.wasiImport, divisors_test: host });
  memory = instance.exports.memory;
  process.exitCode = wasi.start(instance);
})().catch((error) => {
  process.stderr.write(`${file}: ${error.stack}\n`);
  process.exitCode = 1;
});
