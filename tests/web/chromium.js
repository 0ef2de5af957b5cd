// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the system's Chromium (the one on PATH; nothing is downloaded) headless through puppeteer-core, with a
// new empty profile and none of its own network traffic. The sandbox is off only for root, which Chromium
// refuses it to.
//   const chromium = await launch(); chromium.browser ...; await chromium.close()
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

async function launch() {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrino-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0)
        args.push('--no-sandbox');
    const browser =
        await puppeteer.launch({executablePath, headless: true, args, ignoreDefaultArgs: ['--headless=new']});
    return {
        browser,
        close: async () => {
            await browser.close();
            fs.rmSync(profile, {recursive: true, force: true});
        },
    };
}

module.exports = {launch};
