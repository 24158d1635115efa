// A plain static server of a folder on 127.0.0.1, at a port of its own, as
// any static server would serve the site: for the page's tests and its
// benchmark. serve(folder, overrides) resolves to the listening server;
// overrides maps a path to the text served there instead of the file's.
// server.requests lists every request, { path, status }, in order, so that
// a test can tell what each engine asked for and whether any failed.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

function serve(folder, overrides = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    const answer = (status, headers) => {
      requests.push({ path: name, status });
      response.writeHead(status, headers);
    };
    if (!file.startsWith(root + path.sep) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
      answer(404);
      response.end();
      return;
    }
    answer(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    if (name in overrides) {
      response.end(overrides[name]);
    } else {
      fs.createReadStream(file).pipe(response);
    }
  });
  server.requests = requests;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
