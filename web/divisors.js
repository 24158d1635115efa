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

// The worker: one run of the module it is sent, with the text on standard
// input; each write to standard output and standard error is passed to the
// page as it happens, then the exit status.
function runInWorker() {
  self.onmessage = async ({ data: { module, input } }) => {
    const { WASI, File, OpenFile, ConsoleStdout } = await import('./wasi/index.js');
    const stream = (fd) => new ConsoleStdout((bytes) => self.postMessage({ fd, bytes }));
    const stdin = new OpenFile(new File(new TextEncoder().encode(input)));
    const wasi = new WASI(['divisors'], [], [stdin, stream(1), stream(2)]);
    const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
    let status;
    try {
      status = wasi.start(instance);
    } catch (error) {
      self.postMessage({ fd: 2, bytes: new TextEncoder().encode(`divisors: ${error}\n`) });
      status = 1;
    }
    self.postMessage({ status });
  };
}

function runOnPage() {
  const form = document.getElementById('form');
  const number = document.getElementById('number');
  const output = document.getElementById('output');
  const errors = document.getElementById('errors');
  const status = document.getElementById('status');
  // The module for this browser, fetched and compiled once; each run gets a
  // worker of its own, and a new run ends the one before.
  const compiled = import('./modules.js').then(({ moduleName }) =>
    fetch(moduleName).then((response) => {
      if (!response.ok) {
        throw new Error(`${moduleName}: ${response.status} ${response.statusText}`);
      }
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes)));
  let worker = null;

  const run = async (text) => {
    worker?.terminate();
    output.textContent = '';
    errors.textContent = '';
    errors.hidden = true;
    status.textContent = 'Running…';
    let module;
    try {
      module = await compiled;
    } catch (error) {
      status.textContent = '';
      errors.textContent = `divisors: ${error.message}`;
      errors.hidden = false;
      return;
    }
    const decoders = { 1: new TextDecoder(), 2: new TextDecoder() };
    const started = performance.now();
    const current = new Worker(new URL(import.meta.url), { type: 'module' });
    worker = current;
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
    };
    current.postMessage({ module, input: `${text}\n` });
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
