// The game's web page beside the floor's (a bare Qt window built the same
// way against the same Qt, behind the same page) and, given one, beside
// the page of a base commit, in Debian's chromium, headless, each load in a
// fresh browser context with no service worker, so that nothing is cached:
//  - the bytes sent until the window is drawn, compressed with gzip and with
//    brotli;
//  - navigation to the window's first frame on the bench's own line, on a
//    desktop's screen, and on a phone's line (9 Mbit/s down, 60 ms, a CPU 4
//    times slower, 390 x 844 at ratio 3);
//  - the renderer's CPU, as % of a core, in 3 s of play with no key pressed,
//    from 1 s after the window shows, on the desktop's screen and on the
//    phone's (its CPU at full speed: Chrome's slowing keeps a core busy);
//  - on the phone, CPU 4 times slower, the timer ticks of 10 s of play late
//    by more than a frame (1/60 s).
// A game whose chaser caught the player meanwhile is played again. The
// pages take turns, in every order. Prints one line a measure, and whether
// the game meets its goals.
//
//   node bench/web_probe.mjs floor=<folder> [base=<folder>] game=<folder> [starts] [phone starts] [plays]
import { launchChromium, serve } from "../tests/web/browser.mjs";

const named = process.argv.slice(2).filter((a) => a.includes("=")).map((a) => a.split("="));
const [starts = 24, phoneStarts = 5, plays = 6] = process.argv.slice(2).filter((a) => !a.includes("=")).map(Number);
if (!named.some(([name]) => name === "floor") || !named.some(([name]) => name === "game")) {
    console.error("usage: web_probe.mjs floor=<folder> [base=<folder>] game=<folder> [starts] [phone starts] [plays]");
    process.exit(2);
}
const frameMs = 1000 / 60;
const desktop = { viewport: { width: 1000, height: 720 } };
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneLine = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8 };

const browser = await launchChromium();
const pages = {};
for (const [name, folder] of named) {
    const sent = { gzip: 0, br: 0 };
    const { server, site, address } = await serve(folder, (path, bytes) => (sent[site.encoding] += bytes));
    pages[name] = { server, site, address, sent, figures: {} };
}
const names = Object.keys(pages);
const record = (name, figure, value) => (pages[name].figures[figure] ??= []).push(value);

// A fresh page of one of them, loaded until its window is first drawn.
async function load(name, screen, { line = null, slower = 1, encoding = "gzip" } = {}) {
    const target = pages[name];
    target.site.encoding = encoding;
    target.sent[encoding] = 0;
    const context = await browser.newContext({ ...screen, serviceWorkers: "block" });
    const page = await context.newPage();
    // Each timer's lateness: when its callback runs, beside when it was due.
    await page.addInitScript(() => {
        const setTimeout = window.setTimeout;
        window.croquelLate = [];
        window.setTimeout = (callback, delay = 0, ...rest) => {
            const due = performance.now() + Number(delay);
            return setTimeout((...args) => {
                window.croquelLate.push(performance.now() - due);
                callback(...args);
            }, delay, ...rest);
        };
    });
    const cdp = await context.newCDPSession(page);
    if (line) {
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions", line);
    }
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slower });
    await page.goto(target.address, { timeout: 300_000 });
    await page.waitForFunction(() => window.croquelField, null, { timeout: 300_000 });
    const shownAt = await page.evaluate(() => window.croquelField.shownAt);
    return { context, page, cdp, shownAt, bytes: target.sent[encoding] };
}

// Plays with no key pressed; null where the chaser ended the game.
async function play(name, screen, slower, measure) {
    const { context, page, cdp } = await load(name, screen, { slower });
    await page.waitForTimeout(1000);
    const value = await measure(page, cdp);
    const caught = await page.evaluate(() => document.getElementById("said").textContent !== "");
    await context.close();
    return caught ? null : value;
}

async function cpuInPlay(page, cdp) {
    await cdp.send("Performance.enable");
    const processTime = async () => (await cdp.send("Performance.getMetrics")).metrics
        .find((metric) => metric.name === "ProcessTime").value;
    const before = await processTime();
    const startedAt = Date.now();
    await page.waitForTimeout(3000);
    return ((await processTime()) - before) / ((Date.now() - startedAt) / 1000) * 100;
}

async function lateTicks(page) {
    await page.evaluate(() => (window.croquelLate = []));
    await page.waitForTimeout(10_000);
    const late = await page.evaluate(() => window.croquelLate);
    return [late.filter((ms) => ms > frameMs).length, late.length];
}

// Each turn in the next of every order of the pages.
const orders = names.length === 3 ? [[0, 1, 2], [1, 2, 0], [2, 0, 1], [0, 2, 1], [2, 1, 0], [1, 0, 2]]
    : [[0, 1], [1, 0]];
const inTurn = (turn) => orders[turn % orders.length].map((i) => names[i]);

// A load of each first, not counted: the server compresses its files then.
for (const name of names) {
    for (const encoding of ["gzip", "br"]) {
        await (await load(name, desktop, { encoding })).context.close();
    }
}
for (let turn = 0; turn < starts; turn += 1) {
    for (const name of inTurn(turn)) {
        const { context, shownAt, bytes } = await load(name, desktop);
        await context.close();
        record(name, "shown", shownAt);
        record(name, "gzip", bytes);
    }
}
for (let turn = 0; turn < phoneStarts; turn += 1) {
    for (const name of inTurn(turn)) {
        const { context, shownAt, bytes } = await load(name, phone, { line: phoneLine, slower: 4, encoding: "br" });
        await context.close();
        record(name, "phoneShown", shownAt);
        record(name, "br", bytes);
    }
}
for (const [figure, screen, slower, measure] of [["cpu", desktop, 1, cpuInPlay], ["phoneCpu", phone, 1, cpuInPlay],
    ["late", phone, 4, lateTicks]]) {
    for (let turn = 0; names.some((name) => (pages[name].figures[figure]?.length ?? 0) < plays); turn += 1) {
        if (turn > 3 * plays) {
            console.error(`too few plays in the browser (${figure}): the chaser ended most of them`);
            process.exit(2);
        }
        for (const name of inTurn(turn)) {
            const value = await play(name, screen, slower, measure);
            if (value !== null && (pages[name].figures[figure]?.length ?? 0) < plays) {
                record(name, figure, value);
            }
        }
    }
}
await browser.close();
for (const { server } of Object.values(pages)) {
    server.close();
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => {
    const s = sorted(values);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const spread = (values, digits, unit = "") => `${median(values).toFixed(digits)}${unit} `
    + `(${sorted(values)[0].toFixed(digits)}–${sorted(values).at(-1).toFixed(digits)})`;
const each = (figure, show) => names.map((name) => `${name} ${show(pages[name].figures[figure])}`).join(", ");
const megabytes = (values) => `${(median(values) / 1e6).toFixed(3)} MB`;
const ofFloor = (figure, name = "game") => median(pages[name].figures[figure]) / median(pages.floor.figures[figure]);
const lateShare = (name) => {
    const counts = pages[name].figures.late;
    return counts.reduce((sum, [late]) => sum + late, 0) / counts.reduce((sum, [, all]) => sum + all, 0);
};

const added = (median(pages.game.figures.gzip) - median(pages.floor.figures.gzip)) / 1e6;
const ofBase = (figure) => median(pages.game.figures[figure]) / median(pages.base.figures[figure]);
const goals = [
    [`the game adds ${added.toFixed(3)} MB to the floor's download`, added <= 0.3, "at most 0.3"],
    [`the game's first frame ${ofFloor("shown").toFixed(3)} times the floor's`, ofFloor("shown") <= 1.10, "at most 1.10"],
    [`the game's ticks ${(lateShare("game") * 100).toFixed(1)} % late on a slow phone`, lateShare("game") <= 0.01,
        "at most 1 %"],
    [`the game sends ${(median(pages.game.figures.br) / 1e6).toFixed(3)} MB with brotli`,
        median(pages.game.figures.br) <= 2.5e6, "at most 2.5"],
    [`and ${(median(pages.game.figures.gzip) / 1e6).toFixed(3)} MB with gzip`, median(pages.game.figures.gzip) <= 3.2e6,
        "at most 3.2"],
    ...(pages.base ? [
        [`the field on a phone's line in ${ofBase("phoneShown").toFixed(3)} times its base's time`,
            ofBase("phoneShown") <= 0.5, "at most 0.5"],
        [`the renderer's CPU in play ${ofBase("cpu").toFixed(3)} times its base's`, ofBase("cpu") <= 0.5, "at most 0.5"],
    ] : []),
];
console.log(`web, bytes sent until the window shows, gzip: ${each("gzip", megabytes)}`);
console.log(`web, bytes sent until the window shows, brotli: ${each("br", megabytes)}`);
console.log(`web, navigation to first frame on the bench's line, ms: ${each("shown", (v) => spread(v, 0))}`);
console.log(`web, navigation to first frame on a phone's line, ms: ${each("phoneShown", (v) => spread(v, 0))}`);
console.log(`web, renderer CPU in play, % of a core: ${each("cpu", (v) => spread(v, 1))}`);
console.log(`web, renderer CPU in play on the phone's screen, % of a core: ${each("phoneCpu", (v) => spread(v, 1))}`);
console.log(`web, timer ticks late by more than a frame on a phone with a CPU 4 times slower: `
    + names.map((name) => `${name} ${(lateShare(name) * 100).toFixed(1)} %`).join(", "));
for (const [what, met, goal] of goals) {
    console.log(`web goal ${met ? "met" : "NOT met"}: ${what} (goal: ${goal})`);
}
console.log(`web: the goals are ${goals.every(([, met]) => met) ? "all met" : "not all met"}`);
