// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the page in the system's headless Chromium on loopback: the time from navigation to the first frame
// the quiz draws (its canvas shown at the window's size) and to a Start button that answers (the first press's
// news in the live region), and the time of one press of the button (click to news), each the median of RUNS
// fresh loads. Prints one line of JSON.
//   node bench/web.js PAGE_FOLDER RUNS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');
const {serve} = require('../tests/web/serve.js');

const [folder, runs] = [process.argv[2], Number(process.argv[3] || 11)];
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrino-bench-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0)
        args.push('--no-sandbox');
    const chromium = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const browser = await puppeteer.launch({executablePath: chromium, headless: true, args, ignoreDefaultArgs: ['--headless=new']});
    const server = await serve(path.resolve(folder));
    const firstFrame = [], interactive = [], press = [];
    try {
        for (let run = 0; run < runs; ++run) {
            const page = await browser.newPage();
            await page.setCacheEnabled(false);
            await page.setViewport({width: 800, height: 450});
            await page.goto(server.url + 'tavrino.html', {waitUntil: 'domcontentloaded'});
            // Both marks are read from the page's own clock, from its navigation.
            await page.waitForFunction(() => document.getElementById('quiz').style.width !== '', {polling: 'raf'});
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
            firstFrame.push(await page.evaluate(() => performance.now()));
            const box = await (await page.$('#quiz')).boundingBox();
            const button = [box.x + 528, box.y + box.height - 275 + 247];
            const newsCount = () => page.evaluate(() => document.getElementById('news').childElementCount);
            const clickAndWait = async () => {
                const before = await newsCount();
                const started = await page.evaluate(() => performance.now());
                await page.mouse.click(...button);
                await page.waitForFunction((n) => document.getElementById('news').childElementCount > n,
                    {polling: 'raf'}, before);
                return [started, await page.evaluate(() => performance.now())];
            };
            interactive.push((await clickAndWait())[1]);
            const [started, ended] = await clickAndWait();
            press.push(ended - started);
            await page.close();
        }
    } finally {
        server.close();
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
    console.log(JSON.stringify({runs, firstFrameMs: median(firstFrame), interactiveMs: median(interactive),
        pressMs: median(press)}));
}

main();
