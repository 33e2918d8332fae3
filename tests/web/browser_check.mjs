// The game's web page as a player meets it, in Debian's chromium, headless:
// served from the unpacked zip with gzip as a web server sends it, at device
// pixel ratio 1 and 2. The page's clock is the test's: the game's timers
// tick only when the test moves time on, so what the chaser does never
// races what the test does, and no wait depends on the machine's speed.
//
//   node tests/web/browser_check.mjs <unpacked page folder> <tests/ui folder> <folder for screenshots>
import { readFile, mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import pngjs from "pngjs";
import { launchChromium, serve } from "./browser.mjs";

const { PNG } = pngjs;
const [pageFolder, referenceFolder, shots] = process.argv.slice(2);
if (!shots) {
    console.error("usage: browser_check.mjs <page folder> <reference pictures folder> <screenshots folder>");
    process.exit(2);
}
await mkdir(shots, { recursive: true });

// Where a real machine is slow to compile 13 MB of WebAssembly, the page
// still comes: only the download and start wait on the wall clock.
const startBudgetMs = 180_000;
// The font the windows are laid out in, which the game brings with it.
const layoutFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const { server, address } = await serve(pageFolder);
// A page that hangs stops the check with its reason rather than holding it.
const wholeBudgetMs = 900_000;
setTimeout(() => {
    console.log(`FAIL the page still answers: the check did not end within ${wholeBudgetMs / 60_000} min`);
    process.exit(1);
}, wholeBudgetMs).unref();

const browser = await launchChromium();

let failures = 0;
function check(what, ok, detail = "") {
    console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? `: ${detail}` : ""}`);
    if (!ok) {
        failures += 1;
    }
    return ok;
}

const activeTitle = [48, 140, 198]; // the page's compositor's title bar, of the active window
const inactiveTitle = [159, 159, 159];
const same = (data, i, rgb) => data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2];

// The framed windows on the screen, found by their title bars: rows of at
// least 60 points mostly in a title bar's colour, grouped into boxes.
function titleBars(shot, ratio) {
    const boxes = [];
    for (const [colour, active] of [[activeTitle, true], [inactiveTitle, false]]) {
        let open = null;
        for (let y = 0; y < shot.height; y += 1) {
            let first = -1;
            let last = -1;
            let count = 0;
            for (let x = 0; x < shot.width; x += 1) {
                if (same(shot.data, (y * shot.width + x) * 4, colour)) {
                    first = first < 0 ? x : first;
                    last = x;
                    count += 1;
                }
            }
            // Mostly of that colour, the caption and buttons aside.
            const wide = first >= 0 && last - first >= 60 * ratio && count >= (last - first) / 2;
            if (wide && open && Math.abs(open.left - first) <= 2 * ratio) {
                open.bottom = y;
            } else if (wide) {
                open = { active, left: first, right: last, top: y, bottom: y };
                boxes.push(open);
            } else {
                open = null;
            }
        }
    }
    const scale = (v) => v / ratio;
    return boxes.filter((b) => b.bottom - b.top >= 10 * ratio).map((b) => ({ active: b.active,
        left: scale(b.left), right: scale(b.right), top: scale(b.top), bottom: scale(b.bottom),
        centre: scale((b.left + b.right) / 2) }));
}

async function playthrough(ratio) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 720 }, deviceScaleFactor: ratio });
    const page = await context.newPage();
    const complaints = [];
    page.on("pageerror", (error) => complaints.push(`page error: ${error.message}`));
    page.on("console", (message) => message.type() === "error" && complaints.push(`console error: ${message.text()}`));
    page.on("requestfailed", (request) => complaints.push(`request failed: ${request.url()}`));
    const at = (name) => join(shots, `${name}@${ratio}x.png`);
    const shoot = async (name) => PNG.sync.read(await page.screenshot({ path: at(name) }));
    const tag = (text) => `${text} (ratio ${ratio})`;

    // The game starts on the page's clock, at a time of the test's: the
    // chaser's draws come the same in every run.
    await page.clock.install({ time: new Date("2026-12-13T12:00:00Z") });
    await page.clock.pauseAt(new Date("2026-12-13T12:00:01Z"));
    const cdp = await context.newCDPSession(page);
    // A slow line, so that the progress bar has something to show.
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 20,
        downloadThroughput: 4_000_000, uploadThroughput: 1_000_000 });
    const progress = [];
    await page.goto(address);
    const deadline = Date.now() + startBudgetMs;
    while ((await page.evaluate(() => document.body.dataset.state)) === "loading" && Date.now() < deadline) {
        progress.push(await page.evaluate(() => [document.getElementById("progress").value,
            document.getElementById("message").textContent]));
        await page.clock.runFor(20);
    }
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1,
        uploadThroughput: -1 });
    const [state, coverShown] = await page.evaluate(() => [document.body.dataset.state,
        document.getElementById("cover").checkVisibility() || document.getElementById("progress").checkVisibility()]);
    if (!check(tag("the game shows within the start budget, and the progress bar goes"), state === "running"
        && !coverShown, `the page is ${state}, the progress bar ${coverShown ? "still shown" : "gone"}`)) {
        await context.close();
        return;
    }
    const parts = progress.filter(([value]) => value > 0 && value < 1);
    check(tag("the progress bar counts the download"), parts.length >= 2
        && parts.some(([, text]) => /^Téléchargement du jeu… \d+ %$/.test(text)),
        `${parts.length} readings between 0 and 1`);

    // The field as first drawn: the chaser moves at 200 ms, and the page's
    // clock has not reached it.
    const field = await page.evaluate(() => window.croquelField);
    const first = await shoot("start");
    const reference = PNG.sync.read(await readFile(join(referenceFolder,
        ratio === 1 ? "first_frame.png" : `first_frame@${ratio}x.png`)));
    let differing = 0;
    const within = { left: Infinity, top: Infinity, right: -1, bottom: -1 };
    const drawn = new PNG({ width: reference.width, height: reference.height });
    for (let y = 0; y < reference.height; y += 1) {
        for (let x = 0; x < reference.width; x += 1) {
            const r = (y * reference.width + x) * 4;
            const s = ((field.y * ratio + y) * first.width + field.x * ratio + x) * 4;
            first.data.copy(drawn.data, r, s, s + 4);
            if (same(reference.data, r, [255, 0, 255])) {
                continue; // the labels' band, left out of the reference
            }
            if (!same(first.data, s, reference.data.slice(r, r + 3))) {
                differing += 1;
                Object.assign(within, { left: Math.min(within.left, x), top: Math.min(within.top, y),
                    right: Math.max(within.right, x), bottom: Math.max(within.bottom, y) });
            }
        }
    }
    if (differing > 0) {
        await writeFile(at("field-drawn"), PNG.sync.write(drawn));
    }
    check(tag("the field as first drawn is the reference picture"), differing === 0,
        `${differing} device pixels differ within x ${within.left}-${within.right}, y ${within.top}-${within.bottom}; `
        + `drawn: ${at("field-drawn")}`);

    // An arrow key moves the player one cell at the next tick of 250 ms.
    const yellowAt = (shot, x, y) => same(shot.data,
        (((field.y + y) * ratio) * shot.width + (field.x + x) * ratio) * 4, [255, 255, 0]);
    await page.keyboard.press("ArrowRight");
    await page.clock.runFor(300);
    const moved = await shoot("moved");
    check(tag("an arrow key moves the player a cell right"), yellowAt(moved, 62, 24) && !yellowAt(moved, 20, 24));
    const scrolled = await page.evaluate(() => {
        const key = new KeyboardEvent("keydown", { key: "ArrowDown", cancelable: true });
        window.dispatchEvent(key);
        return window.scrollY !== 0 || !key.defaultPrevented;
    });
    check(tag("the arrow keys do not scroll the page"), !scrolled);

    // Each window of the menu, framed and centred over the game, at most
    // one of each, closed by its close box. The chaser needs 12 moves of
    // 200 ms to reach the player: the menu's few hundred ms of game time
    // cannot end the game.
    const viewportCentre = 500;
    const menu = { x: field.x + 24, y: field.y - 10 };
    const [game] = titleBars(moved, ratio);
    for (const [index, name] of ["commandes", "a propos", "lien internet"].entries()) {
        for (const time of [1, 2]) {
            await page.mouse.click(menu.x, menu.y);
            await page.clock.runFor(60);
            await page.mouse.click(menu.x + 20, field.y + 10 + 20 * index);
            await page.clock.runFor(60);
        }
        const bars = titleBars(await shoot(`window-${index + 1}`), ratio);
        const opened = bars.filter((b) => b.active && b.top !== game.top);
        check(tag(`"${name}" opens framed, once, over the game`), bars.length === 2 && opened.length === 1,
            `${bars.length} title bars, ${opened.length} active`);
        if (opened.length !== 1) {
            continue;
        }
        check(tag(`"${name}" is centred`), Math.abs(opened[0].centre - viewportCentre) <= 2,
            `its centre at x ${opened[0].centre}`);
        if (index === 0) {
            await checkCaptionWhole(page, await shoot("commandes-caption"), opened[0], ratio);
        }
        await page.mouse.click(opened[0].right - 8, (opened[0].top + opened[0].bottom) / 2);
        await page.clock.runFor(60);
        const after = titleBars(await shoot(`window-${index + 1}-closed`), ratio);
        check(tag(`"${name}" closes by its close box, and the game has the keys again`),
            after.length === 1 && after[0].active && after[0].top === game.top, JSON.stringify(after));
    }

    // The game to its end: the player waits a cell right of the start, one
    // pellet eaten, until the chaser comes; the box says so, Enter answers
    // it, and the page says the game is over once the last window is gone.
    let said = "";
    for (let second = 0; second < 1800 && !said; second += 1) {
        await page.clock.runFor(1000);
        said = await page.evaluate(() => document.getElementById("said").textContent);
    }
    await page.clock.runFor(100); // the box drawn
    check(tag("the game-over box says its title, prompt and score"),
        said === "Tu t'est fait manger ^^ : Niark Niark !!!!!! GAME OVER !!!!!!    points:1", `it says "${said}"`);
    const box = titleBars(await shoot("game-over"), ratio).filter((b) => b.active && b.top !== game.top);
    check(tag("the game-over box is shown over the game"), box.length === 1
        && Math.abs(box[0].centre - viewportCentre) <= 2, JSON.stringify(box));
    await page.keyboard.press("Enter");
    for (let step = 0; step < 50 && (await page.evaluate(() => document.body.dataset.state)) === "running"; step += 1) {
        await page.clock.runFor(20);
    }
    await shoot("ended");
    const end = await page.evaluate(() => [document.body.dataset.state,
        document.getElementById("message").textContent, !document.getElementById("again").hidden,
        document.getElementById("again").textContent]);
    check(tag("the page says the game is over and offers another"),
        JSON.stringify(end) === JSON.stringify(["ended", "La partie est finie.", true, "Rejouer"]), JSON.stringify(end));
    check(tag("no page or console error"), complaints.length === 0, complaints.join("; "));
    await context.close();
}

// "deplacement droite" of "Commandes", whose label the layout sizes for it
// in the layout's font (a wider font drops its second word): its ink as wide
// as the browser measures the words in that font, to a point.
async function checkCaptionWhole(page, shot, titleBar, ratio) {
    await page.route("**/layout-font.ttf", (route) => route.fulfill({ path: layoutFont }));
    const expected = await page.evaluate(async () => {
        const font = await new FontFace("layout-font", "url(layout-font.ttf)").load();
        document.fonts.add(font);
        const context = document.createElement("canvas").getContext("2d");
        context.font = `${(8 * 96) / 72}px layout-font`;
        const words = context.measureText("deplacement droite");
        return words.actualBoundingBoxLeft + words.actualBoundingBoxRight;
    });
    // The label at (168, 112), 97 x 19 points in the window's client area,
    // looked for 4 points around: nothing else is drawn there.
    const client = { x: titleBar.centre - 284 / 2, y: titleBar.bottom + 1 };
    let left = Infinity;
    let right = -1;
    for (let y = Math.round((client.y + 108) * ratio); y < (client.y + 135) * ratio; y += 1) {
        for (let x = Math.round((client.x + 164) * ratio); x < (client.x + 269) * ratio; x += 1) {
            const i = (y * shot.width + x) * 4;
            if (shot.data[i] + shot.data[i + 1] + shot.data[i + 2] < 3 * 96) {
                left = Math.min(left, x);
                right = Math.max(right, x);
            }
        }
    }
    const inked = right < 0 ? 0 : (right - left + 1) / ratio;
    check(`"deplacement droite" is whole, in the layout's font (ratio ${ratio})`, Math.abs(inked - expected) <= 3,
        `${inked} points of ink, ${expected.toFixed(1)} expected`);
}

// Where the page cannot run the game, it says why, in French.
async function unableToRun(name, prepare, expected) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await prepare(page);
    await page.goto(address);
    await page.waitForFunction(() => document.body.dataset.state !== "loading", null, { timeout: startBudgetMs })
        .catch(() => {}); // still loading: said below
    const [state, text] = await page.evaluate(() => [document.body.dataset.state,
        document.getElementById("message").textContent]);
    check(`${name}: the page says so`, state === "failed" && expected.test(text), `${state}: "${text}"`);
    await context.close();
}

try {
    for (const ratio of [1, 2]) {
        // What the page throws at the check (an error of the game's, thrown
        // through the page's clock) ends that play, said as a failure.
        await playthrough(ratio).catch((error) => check(`the page plays through (ratio ${ratio})`, false,
            error.message.split("\n")[0]));
    }
    await unableToRun("without WebAssembly", (page) => page.addInitScript(() => delete window.WebAssembly),
        /^Ce navigateur ne peut pas faire tourner Croquel : il lui faut WebAssembly et WebGL/);
    await unableToRun("the program not found", (page) => page.route("**/*.wasm", (route) => route.fulfill({ status: 404 })),
        /^Le téléchargement du jeu a échoué \(404 /);
} finally {
    await browser.close();
    server.close();
}
console.log(failures === 0 ? "browser check: all passed" : `browser check: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
