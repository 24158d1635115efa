// The page's one script, loaded twice: on the page it reads the number and
// shows what the program writes; in a Web Worker, where it is loaded again,
// it runs the program's module with the browser WASI layer, so that the
// page stays responsive while a long scan runs. The number reaches the
// program on standard input, as a line, as if typed in a terminal.

if (typeof document === 'undefined') {
  runInWorker();
} else {
  runOnPage();
}

// The worker: one run of the module it is sent first, with the text that
// it is sent next on standard input; each write to standard output and
// standard error is passed to the page as it happens, then the exit
// status. A worker is made before its number is known (runOnPage), so it
// readies itself as soon as it has the module: it takes the browser WASI
// layer and runs the program once on a small number, on an instance of its
// own whose output goes nowhere, so that the engine has compiled the
// program's code and the layer's by the time the number comes. (Without
// that, Chromium and WebKit took 6 to 10 ms more to list 360's divisors.)
function runInWorker() {
  const shim = import('./wasi/index.js');
  let module = null;
  let ready = null;
  // Runs the program on a new instance, with input on standard input, and
  // resolves to its exit status; write(fd, bytes) takes what it writes.
  const execute = async (input, write) => {
    try {
      const { WASI, File, OpenFile, ConsoleStdout } = await shim;
      const stream = (fd) => new ConsoleStdout((bytes) => write(fd, bytes));
      const stdin = new OpenFile(new File(new TextEncoder().encode(input)));
      const wasi = new WASI(['divisors'], [], [stdin, stream(1), stream(2)]);
      const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
      return wasi.start(instance);
    } catch (error) {
      write(2, new TextEncoder().encode(`divisors: ${error}\n`));
      return 1;
    }
  };
  self.onmessage = async ({ data }) => {
    if (data.module) {
      module = data.module;
      // What fails here fails again, and is shown, in the run itself.
      ready = execute('12\n', () => {});
      return;
    }
    await ready;
    const status = await execute(data.input, (fd, bytes) => self.postMessage({ fd, bytes }));
    self.postMessage({ status });
  };
}

function runOnPage() {
  const form = document.getElementById('form');
  const number = document.getElementById('number');
  const output = document.getElementById('output');
  const errors = document.getElementById('errors');
  const status = document.getElementById('status');
  // The module for this browser, fetched and compiled once.
  const compiled = import('./modules.js').then(({ moduleName }) =>
    fetch(moduleName).then((response) => {
      if (!response.ok) {
        throw new Error(`${moduleName}: ${response.status} ${response.statusText}`);
      }
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
  // Each run has a worker of its own, since a run that a new one cancels
  // can only be stopped by ending its worker. The next one is made, and
  // given the module, once a run has ended, while the page waits for a
  // number, so that the next run starts at once; a run that cancels
  // another makes its own.
  const prepare = (module) => {
    const made = new Worker(new URL(import.meta.url), { type: 'module' });
    made.postMessage({ module });
    return made;
  };
  let spare = null;
  compiled.then((module) => {
    spare ??= prepare(module);
  }, () => {});
  let worker = null;

  const run = async (text) => {
    worker?.terminate();
    worker = null;
    output.textContent = '';
    errors.textContent = '';
    errors.hidden = true;
    status.textContent = 'Running…';
    const started = performance.now();
    let module;
    try {
      module = await compiled;
    } catch (error) {
      status.textContent = '';
      errors.textContent = `divisors: ${error.message}`;
      errors.hidden = false;
      return;
    }
    const current = spare ?? prepare(module);
    spare = null;
    worker = current;
    const decoders = { 1: new TextDecoder(), 2: new TextDecoder() };
    current.onmessage = ({ data }) => {
      if (data.bytes) {
        const text = decoders[data.fd].decode(data.bytes, { stream: true });
        if (data.fd === 1) {
          output.append(text);
        } else {
          errors.append(text);
          errors.hidden = false;
        }
        return;
      }
      const elapsed = performance.now() - started;
      const count = (output.textContent.match(/\n/g) || []).length;
      const noun = count === 1 ? 'divisor' : 'divisors';
      const failed = data.status === 0 ? '' : `, exit status ${data.status}`;
      status.textContent = `${count} ${noun} in ${elapsed.toFixed(1)} ms${failed}`;
      current.terminate();
      if (worker === current) {
        worker = null;
      }
      // The next run's worker, made once this one has shown all it wrote.
      spare ??= prepare(module);
    };
    current.postMessage({ input: `${text}\n` });
  };

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const url = new URL(location.href);
    url.searchParams.set('n', number.value);
    history.replaceState(null, '', url);
    run(number.value);
  });
  // ?n=<text> fills the input and runs it: a link that can be shared.
  const shared = new URLSearchParams(location.search).get('n');
  if (shared !== null) {
    number.value = shared;
    run(shared);
  }
}
