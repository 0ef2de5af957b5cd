// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static web server on 127.0.0.1 for the page's folder, as a school's server serves it. `answers` overrides
// what a path gives: a status without a body, or other bytes.
//   const server = await serve(folder, {'/fless.txt': 404}); server.url; server.close()
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.jpg': 'image/jpeg',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
};

function serve(folder, answers = {}) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        const answer = answers[name];
        if (typeof answer === 'number') {
            response.writeHead(answer).end();
            return;
        }
        const file = path.join(folder, path.normalize(name));
        if (answer === undefined && (!file.startsWith(folder + path.sep) || !fs.existsSync(file))) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(name)] || 'application/octet-stream'});
        response.end(answer === undefined ? fs.readFileSync(file) : answer);
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()});
        });
    });
}

module.exports = {serve};
