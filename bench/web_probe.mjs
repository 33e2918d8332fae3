// The game's web page beside the floor's (a bare Qt window built the same
// way against the same Qt, behind the same page), in Debian's chromium,
// headless, each load in a fresh browser context so that nothing is cached:
//  - the bytes the server sends, gzipped, until the window is drawn;
//  - the time from navigation to the window's first frame;
//  - the renderer's CPU, as % of a core, in 3 s of play with no key
//    pressed, from 1 s after the window shows; a game whose chaser caught
//    the player meanwhile is played again.
// The two take turns, first one then the other. Prints one line a measure,
// and whether the game meets its goals beside the floor.
//
//   node bench/web_probe.mjs <floor's page folder> <game's page folder> [starts] [plays]
import { launchChromium, serve } from "../tests/web/browser.mjs";

const [floorFolder, gameFolder, starts = "12", plays = "6"] = process.argv.slice(2);
if (!gameFolder) {
    console.error("usage: web_probe.mjs <floor's page folder> <game's page folder> [starts] [plays]");
    process.exit(2);
}
const goals = { addedMegabytes: 0.3, startRatio: 1.05 };

const browser = await launchChromium();
const pages = {};
for (const [name, folder] of [["floor", floorFolder], ["game", gameFolder]]) {
    const counted = { bytes: 0 };
    const { server, address } = await serve(folder, (path, bytes) => (counted.bytes += bytes));
    pages[name] = { server, address, counted, bytes: [], shown: [], cpu: [] };
}

async function load(name, play) {
    const target = pages[name];
    const context = await browser.newContext({ viewport: { width: 1000, height: 720 } });
    const page = await context.newPage();
    target.counted.bytes = 0;
    await page.goto(target.address);
    await page.waitForFunction(() => window.croquelField, null, { timeout: 180_000 });
    const shownAt = await page.evaluate(() => window.croquelField.shownAt);
    const bytes = target.counted.bytes;
    let cpu = null;
    if (play) {
        const cdp = await context.newCDPSession(page);
        await cdp.send("Performance.enable");
        const processTime = async () => (await cdp.send("Performance.getMetrics")).metrics
            .find((metric) => metric.name === "ProcessTime").value;
        await page.waitForTimeout(1000);
        const before = await processTime();
        const startedAt = Date.now();
        await page.waitForTimeout(3000);
        const used = (await processTime()) - before;
        const caught = await page.evaluate(() => document.getElementById("said").textContent !== "");
        cpu = caught ? null : (used / ((Date.now() - startedAt) / 1000)) * 100;
    }
    await context.close();
    return { shownAt, bytes, cpu };
}

const order = ["floor", "game"];
// A load of each first, not counted: the server compresses its files then.
for (const name of order) {
    await load(name, false);
}
for (let turn = 0; turn < Number(starts); turn += 1) {
    for (const name of turn % 2 ? [...order].reverse() : order) {
        const { shownAt, bytes } = await load(name, false);
        pages[name].shown.push(shownAt);
        pages[name].bytes.push(bytes);
    }
}
for (let turn = 0; pages.floor.cpu.length < Number(plays) || pages.game.cpu.length < Number(plays); turn += 1) {
    if (turn > 3 * Number(plays)) {
        console.error("too few plays in the browser: the chaser ended most of them");
        process.exit(2);
    }
    for (const name of turn % 2 ? [...order].reverse() : order) {
        const { cpu } = await load(name, true);
        if (cpu !== null && pages[name].cpu.length < Number(plays)) {
            pages[name].cpu.push(cpu);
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
const spread = (values, digits) => `median ${median(values).toFixed(digits)} `
    + `[${sorted(values)[0].toFixed(digits)}–${sorted(values).at(-1).toFixed(digits)}]`;
const megabytes = (name) => median(pages[name].bytes) / 1e6;
const added = megabytes("game") - megabytes("floor");
const ratio = median(pages.game.shown) / median(pages.floor.shown);
console.log(`web, bytes sent gzipped: floor ${megabytes("floor").toFixed(3)} MB, game ${megabytes("game").toFixed(3)} MB: `
    + `the game adds ${added.toFixed(3)} MB (goal: at most ${goals.addedMegabytes})`);
console.log(`web, navigation to first frame, ms: floor ${spread(pages.floor.shown, 0)}, game ${spread(pages.game.shown, 0)}: `
    + `${ratio.toFixed(3)} times the floor's (goal: at most ${goals.startRatio})`);
console.log(`web, renderer CPU in play, % of a core: floor ${spread(pages.floor.cpu, 1)}, game ${spread(pages.game.cpu, 1)}`);
const met = added <= goals.addedMegabytes && ratio <= goals.startRatio;
console.log(`web: the goals are ${met ? "met" : "not met"}`);
