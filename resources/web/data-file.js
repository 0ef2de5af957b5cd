// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into tavrino.js ahead of Emscripten's code. Before main() runs, the fless.txt of the page's folder is
// put where the quiz reads it, its current folder, so the quiz's own reader reads it as on the desktop. A file
// the server does not have stays missing; one it refuses to give, or that cannot be fetched, is there but
// unreadable, as a file without read permission is on the desktop.
Module['thisProgram'] = './tavrino';
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    const name = '@TAVRINO_DATA_FILE@';
    addRunDependency(name);
    const fetched = globalThis.tavrinoDataFile || fetch(name, {cache: 'no-cache'});
    fetched
        .then(function (response) {
            if (response.status === 404)
                return null;
            if (!response.ok)
                throw new Error(response.status + ' ' + response.statusText);
            return response.arrayBuffer();
        })
        .then(function (bytes) {
            if (bytes !== null)
                FS.writeFile(name, new Uint8Array(bytes));
        }, function () {
            FS.writeFile(name, '');
            FS.chmod(name, 0);
        })
        .finally(function () {
            removeRunDependency(name);
        });
});
