// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the quiz's page in the system's headless Chromium, as a pupil would: mouse, keyboard and touch on the
// canvas, the results read from the page's live region (what a screen reader hears) and, where only the
// picture shows it, from the canvas's pixels. Each case gets a server of its own on 127.0.0.1 and pages of its
// own, in one browser.
//   node play.js PAGE_FOLDER SHIPPED_FLESS_TXT SCREENSHOT_FOLDER
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const {launch} = require('./chromium.js');
const {serve} = require('./serve.js');

const [pageFolder, shippedFile, shotFolder] = process.argv.slice(2);

// The window's own geometry (window/tavrino.ui), below a menu bar whose height the canvas tells.
const ClientHeight = 275;
const at = {
    button: [528, 247],
    answerBox: [320, 142],
    answerArrow: [392, 142],
    // The first entry of the answer list, which opens above the answer box, as the window has no room below.
    firstListEntry: [280, 15],
    flag: [[30, 90], [77, 118], [77, 145]],
    title: [15, 10, 568, 41],
    judgement: [189, 176, 211, 25],
};
const Title = "D'Flëss zu Lëtzebuerg";
const Questions = 15;

// The records of a data file, by river: its six lines.
function records(text) {
    const lines = text.split(/\r?\n/);
    const byRiver = new Map();
    for (let i = 0; i + 6 <= lines.length; i += 6)
        byRiver.set(lines[i], lines.slice(i, i + 6));
    return byRiver;
}
const shipped = fs.readFileSync(shippedFile, 'utf8');

// What an Android tablet's Chrome says it is, which is what Qt asks to choose how it opens the on-screen keyboard.
const AndroidTablet = {
    userAgent:
        'Mozilla/5.0 (Linux; Android 13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36',
    platform: 'Linux armv8l',
};

// Opens the page served with `answers` (see serve.js) in a page of its own, `languages` as the browser's; `touch`
// gives it a touch screen, `tablet` that of an Android tablet.
async function open(browser, answers = {}, {languages = ['en-US'], touch = false, tablet = false} = {}) {
    const server = await serve(path.resolve(pageFolder), answers);
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({width: 800, height: 450, hasTouch: touch || tablet, isMobile: false});
    if (tablet) {
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
        await cdp.send('Emulation.setUserAgentOverride', AndroidTablet);
    }
    await page.evaluateOnNewDocument((languages) => {
        Object.defineProperty(navigator, 'languages', {get: () => languages});
        // Every announcement, in order, as the live region got it.
        window.heard = [];
        document.addEventListener('DOMContentLoaded', () => {
            const news = document.getElementById('news');
            new MutationObserver((changes) => {
                for (const change of changes)
                    for (const line of change.addedNodes)
                        window.heard.push(line.textContent);
            }).observe(news, {childList: true});
        });
    }, languages);
    const started = Date.now();
    await page.goto(server.url + 'tavrino.html');
    const q = {page, server, errors, started};
    q.canvas = await page.$('#quiz');
    await page.waitForFunction(() => document.getElementById('quiz').style.width !== '', {timeout: 30000});
    q.box = await q.canvas.boundingBox();
    q.menuBar = q.box.height - ClientHeight;
    q.close = async () => {
        await page.close();
        server.close();
    };
    return q;
}

// A point of the window's client area on the page.
function point(q, [x, y]) {
    return [q.box.x + x, q.box.y + q.menuBar + y];
}

// The pointer first rests over the place, as a hand's would, so Qt knows what it is over.
async function click(q, place) {
    const [x, y] = point(q, place);
    await q.page.mouse.move(x, y);
    await settled(q);
    await q.page.mouse.down();
    await q.page.mouse.up();
}

async function tap(q, place) {
    const [x, y] = point(q, place);
    await q.page.touchscreen.tap(x, y);
    await settled(q);
}

async function heard(q) {
    return q.page.evaluate(() => window.heard.slice());
}

// Waits for the live region to get `count` more announcements than `before` had, and returns the new ones.
async function newsAfter(q, before, count = 1) {
    await q.page.waitForFunction((n) => window.heard.length >= n, {timeout: 10000}, before.length + count)
        .catch(async (error) => {
            throw new Error(`${error.message}; the last news: ${JSON.stringify((await heard(q)).slice(-3))}`);
        });
    return (await heard(q)).slice(before.length);
}

// Does something and returns what it made the live region say (one announcement unless told).
async function saying(q, action, count = 1) {
    const before = await heard(q);
    await action();
    return newsAfter(q, before, count);
}

// The canvas's pixels in a rectangle of the client area, as [r, g, b] triples.
async function pixels(q, [x, y, width, height]) {
    const clip = {x: q.box.x + x, y: q.box.y + q.menuBar + y, width, height};
    const shot = await q.page.screenshot({clip, encoding: 'base64'});
    return q.page.evaluate(async (data, width, height) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + data;
        await image.decode();
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const bytes = context.getImageData(0, 0, width, height).data;
        const triples = [];
        for (let i = 0; i < bytes.length; i += 4)
            triples.push([bytes[i], bytes[i + 1], bytes[i + 2]]);
        return triples;
    }, shot, width, height);
}

async function hasColour(q, rectangle, colour) {
    return (await pixels(q, rectangle)).some((p) => p.every((value, i) => value === colour[i]));
}

// Waits until the canvas shows the same picture on two frames in a row: a menu or a list has finished opening
// or closing.
async function settled(q) {
    let last;
    for (let frames = 0; frames < 100; ++frames) {
        // The page took the canvas away: nothing is left to draw.
        if (await q.page.$eval('#quiz', (canvas) => canvas.style.display === 'none'))
            return;
        const shot = await q.canvas.screenshot({encoding: 'base64'});
        if (shot === last)
            return;
        last = shot;
    }
    throw new Error('the canvas never stops changing');
}

// The menu bar from the keyboard: F10 selects it, Right moves along it, Down opens a menu, Down moves in it.
// Each key waits for the picture it makes, as a key pressed before the page has drawn can be lost.
async function chooseFromMenu(q, menuIndex, itemIndex) {
    const keys = ['F10', ...Array(menuIndex).fill('ArrowRight'), 'ArrowDown', ...Array(itemIndex).fill('ArrowDown'),
        'Enter'];
    for (const key of keys) {
        await q.page.keyboard.press(key);
        await settled(q);
    }
}

// What one press of the button said, taken apart.
function asked(news) {
    const match = /Floss (.+), Fro (\d+)(, Äntwert)?$/.exec(news);
    assert.ok(match, `no question in ${JSON.stringify(news)}`);
    return {river: match[1], number: Number(match[2])};
}
function judged(news) {
    const match =
        /^(Richteg!|Falsch! Richteg = ([^,]+))(, Richteg (\d+))?, Erfolleg ([0-9]+)(?:([.,])([0-9]+))? %/.exec(news);
    assert.ok(match, `no judgement in ${JSON.stringify(news)}`);
    return {right: match[1] === 'Richteg!', expected: match[2], count: Number(match[4] || 0),
        rate: Number(match[5] + '.' + (match[7] || '0')), decimal: match[6]};
}

// Plays a whole quiz: right answers to odd questions, wrong ones to even; `answer` enters one.
async function playQuiz(q, field, answer, {decimal = '.'} = {}) {
    const data = records(shipped);
    let right = 0;
    let [news] = await saying(q, () => click(q, at.button));
    for (let number = 1; number <= Questions; ++number) {
        const question = asked(news);
        assert.equal(question.number, number, news);
        if (number === 1)
            assert.ok(news.startsWith(`${Title}: `), news);
        assert.ok(news.endsWith(', Äntwert'), news);
        const expected = data.get(question.river)[field];
        const wanted = number % 2 === 1 ? expected : '';
        await answer(wanted);
        const last = number === Questions;
        // The last press also opens the end-of-quiz box, which is announced after the judgement it follows.
        const said = await saying(q, () => click(q, at.button), last ? 2 : 1);
        if (last)
            assert.equal(said.at(-1), 'De Quiz ass elo fäerdech');
        const judgement = judged(said[0]);
        right += number % 2;
        assert.equal(judgement.right, number % 2 === 1, said[0]);
        if (!judgement.right)
            assert.equal(judgement.expected, expected);
        assert.equal(judgement.count, right, said[0]);
        assert.ok(Math.abs(judgement.rate - Math.floor(10000 * right / number) / 100) < 0.001, said[0]);
        if (judgement.rate % 1 !== 0)
            assert.equal(judgement.decimal, decimal, said[0]);
        assert.ok(await hasColour(q, at.judgement, judgement.right ? [0, 255, 0] : [255, 0, 0]),
            `the judgement is not drawn in ${judgement.right ? 'lime' : 'red'}`);
        if (last) {
            assert.ok(!said[0].endsWith('Nächst Fro'), said[0]);
            break;
        }
        assert.ok(said[0].endsWith(', Nächst Fro'), said[0]);
        if (number === 1)
            await q.page.screenshot({path: path.join(shotFolder, 'web-first-answer.png')});
        [news] = await saying(q, () => click(q, at.button));
    }
}

// Types text key by key as a keyboard of its letters would, ë and é included, which Puppeteer's own layout
// would insert without a key event, unseen by Qt.
async function typeKeys(q, text) {
    q.cdp ??= await q.page.createCDPSession();
    for (const key of text) {
        await q.cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', key, text: key, unmodifiedText: key});
        await q.cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key});
    }
}

// Types into the answer box: a click there, everything selected, the text typed.
function typing(q) {
    return async (text) => {
        await click(q, at.answerBox);
        await q.page.keyboard.down('Control');
        await q.page.keyboard.press('a');
        await q.page.keyboard.up('Control');
        await q.page.keyboard.press('Backspace');
        await typeKeys(q, text);
    };
}

// The list of the kind "Mündung (Floss)" as the answer box offers it: the tests' own account.
const RiverNames = ['Äisch', 'Atert', 'Gander', 'Klierf', 'Kuer', 'Mamer', 'Musel', 'Our', 'Sauer', 'Schwaarz Ernz',
    'Sir', 'Uelzecht', 'Waark', 'Wäiss Ernz', 'Wiltz', 'Meuse', 'Rhäin'];

// Picks from the answer list with the arrow keys in the answer box, which move from the entry last picked (none
// in a new quiz); the wrong answer is the box left empty.
function choosing(q) {
    let current = -1;
    return async (text) => {
        await typing(q)('');
        if (text === '')
            return;
        const index = RiverNames.indexOf(text);
        assert.ok(index >= 0, `${text} is not in the list`);
        // The box was emptied: the entry already current is taken again from its neighbour.
        if (current === index) {
            current += index > 0 ? -1 : 1;
            await q.page.keyboard.press(index > 0 ? 'ArrowUp' : 'ArrowDown');
        }
        for (; current !== index; current += Math.sign(index - current)) {
            await q.page.keyboard.press(index > current ? 'ArrowDown' : 'ArrowUp');
            await settled(q);
        }
    };
}

// The shipped file with every river flowing into the Äisch, the answer list's first entry, which none does there.
const intoTheFirst = shipped.split('\n').map((line, i) => (i % 6 === 5 ? RiverNames[0] : line)).join('\n');

const cases = [
    ['the first frame: the title and the flag drawn, the caption and the icon on the page', async (open) => {
        const q = await open();
        await q.page.waitForFunction(() => document.getElementById('quiz').style.display === 'block');
        assert.equal(await q.page.title(), Title);
        assert.equal(await q.page.$eval('link[rel=icon]', (link) => new URL(link.href).pathname), '/flag.jpg');
        const box = q.box;
        const viewport = q.page.viewport();
        assert.ok(Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 1, 'the window is not centred');
        assert.equal(box.width, 582);
        const flag = [];
        for (const place of at.flag)
            flag.push((await pixels(q, [...place, 1, 1]))[0]);
        const [red, white, blue] = flag;
        assert.ok(red[0] > 200 && red[1] < 80 && white.every((v) => v > 230) && blue[2] > 200 && blue[0] < 60,
            `the flag is not drawn: ${JSON.stringify(flag)}`);
        const dark = (await pixels(q, at.title)).filter((p) => p[0] < 80).length;
        assert.ok(dark > 500, `the title is not drawn (${dark} dark pixels)`);
        await q.page.screenshot({path: path.join(shotFolder, 'web-start.png')});
        const named = await q.page.$$eval('#controls li', (items) => items.map((item) => item.textContent));
        assert.deepEqual(named.slice().sort(), ['Erfolleg', 'Floss', 'Fro', 'Froën', 'Mündung', 'Quiz', 'Richteg',
            'Start', 'Äntwerten'].sort());
    }],
    ['a whole quiz, chosen from the list', async (open) => {
        const q = await open();
        await playQuiz(q, 5, choosing(q));
    }],
    ['a whole quiz, typed, of another kind, with the decimal comma of lb; the end box, Fäerdech and Neie Quiz',
        async (open) => {
        const q = await open({}, {languages: ['lb-LU']});
        const kind = await saying(q, () => chooseFromMenu(q, 1, 1));
        assert.deepEqual(kind, [`${Title}: Quell (Uertschaft)`]);
        // A mode is heard by its name too.
        assert.deepEqual(await saying(q, () => chooseFromMenu(q, 2, 1)), [`${Title}: Quell (Uertschaft), Aginn`]);
        await playQuiz(q, 1, typing(q), {decimal: ','});
        // Enter takes the end box's OK; then Fäerdech does nothing, and Neie Quiz starts over, which is heard.
        await q.page.keyboard.press('Enter');
        await settled(q);
        const before = await heard(q);
        await click(q, at.button);
        await chooseFromMenu(q, 0, 0);
        const [first] = await saying(q, () => click(q, at.button));
        assert.deepEqual((await heard(q)).slice(before.length), [`${Title}: Quell (Uertschaft), Start`, first],
            'Fäerdech said something, or Neie Quiz not the new quiz');
        assert.equal(asked(first).number, 1, first);
        assert.ok(first.startsWith(`${Title}: Quell (Uertschaft), `), first);
    }],
    ['a missing fless.txt: the report as on the desktop, OK, then the window', async (open) => {
        const q = await open({'/fless.txt': 404});
        const [report] = await newsAfter(q, []);
        assert.ok(report.startsWith('File not found.\r\n\r\nPress OK to ignore'), JSON.stringify(report));
        await settled(q);
        await q.page.keyboard.press('Enter');
        await settled(q);
        const [news] = await saying(q, () => click(q, at.button));
        assert.ok(news.startsWith(`${Title}: Mündung (Floss)`), news);
    }],
    ['a fless.txt the server refuses: Access denied, as an unreadable file on the desktop; Abort ends the quiz, ' +
        'and the page says so', async (open) => {
        const q = await open({'/fless.txt': 403});
        const [report] = await newsAfter(q, []);
        assert.ok(report.startsWith('Access denied.'), JSON.stringify(report));
        // OK comes first and has the focus; Tab moves it to Abort.
        await settled(q);
        await q.page.keyboard.press('Tab');
        await q.page.keyboard.press('Space');
        await q.page.waitForFunction(() => document.getElementById('state').textContent.includes('Code 1'),
            {timeout: 10000});
        // The ended program's last instruction traps once the page has been told; the browser reports it.
        assert.deepEqual(q.errors.splice(0), ['unreachable']);
        assert.equal(await q.page.$eval('#quiz', (canvas) => canvas.style.display), 'none');
    }],
    ['an edited fless.txt beside the page is the one read', async (open) => {
        const q = await open({'/fless.txt': intoTheFirst});
        await saying(q, () => click(q, at.button));
        await typing(q)('Äisch');
        const [news] = await saying(q, () => click(q, at.button));
        assert.ok(news.startsWith('Richteg!'), news);
    }],
    ['Zoumaachen leaves a page that says the quiz is closed and offers to start again', async (open) => {
        const q = await open();
        await chooseFromMenu(q, 0, 1);
        await q.page.waitForFunction(() => document.getElementById('state').textContent === 'De Quiz ass zou.',
            {timeout: 10000});
        assert.equal(await q.page.$eval('#quiz', (canvas) => canvas.style.display), 'none');
        assert.equal(await q.page.$eval('#restart', (button) => button.hidden), false);
    }],
    ['touch taps in list mode: Start, the list opened and its first entry taken, the answer', async (open) => {
        // Every river flows into the list's first entry here, so only that tap makes the answer right.
        const q = await open({'/fless.txt': intoTheFirst}, {touch: true});
        const [news] = await saying(q, () => tap(q, at.button));
        assert.equal(asked(news).number, 1, news);
        await tap(q, at.answerArrow);
        await tap(q, at.firstListEntry);
        const [said] = await saying(q, () => tap(q, at.button));
        assert.ok(judged(said).right, said);
    }],
    ["an Android tablet: a tap in the answer box gives the focus to a text field of the page, which opens the " +
        'on-screen keyboard, and the letters typed there are the answer', async (open) => {
        const q = await open({'/fless.txt': intoTheFirst}, {tablet: true});
        await saying(q, () => tap(q, at.button));
        await tap(q, at.answerBox);
        assert.deepEqual(await q.page.evaluate(() => [document.activeElement.tagName, document.activeElement.type]),
            ['INPUT', 'text'], 'nothing the on-screen keyboard opens for has the focus');
        // An on-screen keyboard inserts its letters into the field without a key event.
        q.cdp ??= await q.page.createCDPSession();
        for (const letter of RiverNames[0]) {
            await q.cdp.send('Input.insertText', {text: letter});
            await settled(q);
        }
        const [said] = await saying(q, () => tap(q, at.button));
        assert.ok(judged(said).right, said);
    }],
];

async function main() {
    fs.mkdirSync(shotFolder, {recursive: true});
    const chromium = await launch();
    const browser = chromium.browser;
    let passed = 0;
    let failed = 0;
    try {
        for (const [name, run] of cases) {
            const opened = [];
            try {
                await run(async (...how) => {
                    const q = await open(browser, ...how);
                    opened.push(q);
                    return q;
                });
                for (const q of opened)
                    assert.deepEqual(q.errors, [], 'the page threw');
                console.log(`ok: ${name}`);
                ++passed;
            } catch (error) {
                console.log(`FAIL (web): ${name}: ${error.stack || error}`);
                ++failed;
            } finally {
                for (const q of opened)
                    await q.close();
            }
        }
    } finally {
        await chromium.close();
    }
    console.log(`web: ${passed} passed, ${failed} failed`);
    process.exitCode = failed === 0 ? 0 : 1;
}

main();
