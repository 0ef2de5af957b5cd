// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the page in the system's headless Chromium on loopback: the time from navigation to the first frame
// the quiz draws (its canvas shown at the window's size) and to a Start button that answers (the first press's
// news in the live region), and the time of one press of the button (click to news), each the median of RUNS
// fresh loads. Prints one line of JSON.
//   node bench/web.js PAGE_FOLDER RUNS
'use strict';
const path = require('path');
const {launch} = require('../tests/web/chromium.js');
const {serve} = require('../tests/web/serve.js');

const [folder, runs] = [process.argv[2], Number(process.argv[3] || 11)];
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
    const chromium = await launch();
    const browser = chromium.browser;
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
        await chromium.close();
    }
    console.log(JSON.stringify({runs, firstFrameMs: median(firstFrame), interactiveMs: median(interactive),
        pressMs: median(press)}));
}

main();
