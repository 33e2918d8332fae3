// The game's web page as a player meets it, in Debian's chromium, headless,
// served from the unpacked zip with gzip as a web server sends it: on a
// desktop's screen at device pixel ratio 1 and 2, on the touch screens of
// phones, without a connection and after a new build, and at every end it
// can reach, through every control and link it shows. Where the game plays,
// the page's clock is the test's: the game's timers tick only when the test
// moves time on, so what the chaser does never races what the test does,
// and no wait depends on the machine's speed.
//
//   node tests/web/browser_check.mjs <unpacked page folder> <tests/ui folder> <folder for screenshots>
import { createHash } from "node:crypto";
import { cp, readFile, mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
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
const { server, site, address } = await serve(pageFolder);
// A page that hangs stops the check with its reason rather than holding it.
const wholeBudgetMs = 1_500_000;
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
const playerYellow = [255, 255, 0];
const pelletGold = [250, 222, 36]; // a pellet's core
const same = (data, i, rgb) => data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2];
const at = (shot, x, y) => (y * shot.width + x) * 4;

// The framed windows on the screen, found by their title bars: rows of at
// least 60 points mostly in a title bar's colour, grouped into boxes, in
// points of the page (a screenshot has `scale` device pixels a point).
function titleBars(shot, scale) {
    const boxes = [];
    for (const [colour, active] of [[activeTitle, true], [inactiveTitle, false]]) {
        let open = null;
        for (let y = 0; y < shot.height; y += 1) {
            let first = -1;
            let last = -1;
            let count = 0;
            for (let x = 0; x < shot.width; x += 1) {
                if (same(shot.data, at(shot, x, y), colour)) {
                    first = first < 0 ? x : first;
                    last = x;
                    count += 1;
                }
            }
            // Mostly of that colour, the caption and buttons aside.
            const wide = first >= 0 && last - first >= 60 * scale && count >= (last - first) / 2;
            if (wide && open && Math.abs(open.left - first) <= 2 * scale) {
                open.bottom = y;
            } else if (wide) {
                open = { active, left: first, right: last, top: y, bottom: y };
                boxes.push(open);
            } else {
                open = null;
            }
        }
    }
    const points = (v) => v / scale;
    return boxes.filter((b) => b.bottom - b.top >= 10 * scale).map((b) => ({ active: b.active,
        left: points(b.left), right: points(b.right), top: points(b.top), bottom: points(b.bottom),
        centre: points((b.left + b.right) / 2) }));
}

// The pixels of one colour (or that a test accepts) in a box of points, as
// the patches they form, touching at a side or a corner, each with its
// centre in points.
function patches(shot, scale, box, colour) {
    const matches = typeof colour === "function" ? (i) => colour(shot.data.subarray(i, i + 3))
        : (i) => same(shot.data, i, colour);
    const [x0, y0] = [Math.max(0, Math.round(box.x * scale)), Math.max(0, Math.round(box.y * scale))];
    const [x1, y1] = [Math.min(shot.width, Math.round((box.x + box.width) * scale)),
        Math.min(shot.height, Math.round((box.y + box.height) * scale))];
    const seen = new Uint8Array(shot.width * shot.height);
    const found = [];
    for (let y = y0; y < y1; y += 1) {
        for (let x = x0; x < x1; x += 1) {
            if (seen[y * shot.width + x] || !matches(at(shot, x, y))) {
                continue;
            }
            const todo = [[x, y]];
            seen[y * shot.width + x] = 1;
            let [count, sumX, sumY] = [0, 0, 0];
            while (todo.length) {
                const [px, py] = todo.pop();
                [count, sumX, sumY] = [count + 1, sumX + px, sumY + py];
                for (let dy = -1; dy <= 1; dy += 1) {
                    for (let dx = -1; dx <= 1; dx += 1) {
                        const [nx, ny] = [px + dx, py + dy];
                        if (nx >= x0 && nx < x1 && ny >= y0 && ny < y1 && !seen[ny * shot.width + nx]
                            && matches(at(shot, nx, ny))) {
                            seen[ny * shot.width + nx] = 1;
                            todo.push([nx, ny]);
                        }
                    }
                }
            }
            found.push({ count, x: (sumX / count + 0.5) / scale, y: (sumY / count + 0.5) / scale });
        }
    }
    return found;
}

// The cell of the maze the player is drawn on, from the largest patch of
// its yellow in the field: cells are 620 twips (41 1/3 points) apart, the
// first one 50 twips in.
function playerCell(shot, scale, field) {
    const [player] = patches(shot, scale, field, playerYellow).sort((a, b) => b.count - a.count);
    const cell = (v) => Math.round((v * 15 - 50 - 310) / 620);
    return player ? `row ${cell(player.y - field.y)}, column ${cell(player.x - field.x)}` : "nowhere";
}

// The pixels of a box of points.
function pixelsOf(shot, scale, box) {
    const rows = [];
    for (let y = Math.round(box.y * scale); y < Math.round((box.y + box.height) * scale); y += 1) {
        rows.push(shot.data.subarray(at(shot, Math.round(box.x * scale), y), at(shot, Math.round((box.x + box.width) * scale), y)));
    }
    return Buffer.concat(rows);
}

// A fresh browser context and page whose errors are kept; its screenshots
// are written under a name.
async function openPage(name, options = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 720 }, ...options });
    const page = await context.newPage();
    const complaints = [];
    page.on("pageerror", (error) => complaints.push(`page error: ${error.message}`));
    page.on("console", (message) => message.type() === "error" && complaints.push(`console error: ${message.text()}`));
    page.on("requestfailed", (request) => complaints.push(`request failed: ${request.url()}`));
    const shoot = async (step) => PNG.sync.read(await page.screenshot({ path: join(shots, `${name}-${step}.png`) }));
    return { context, page, complaints, shoot };
}

// The page's state and message; where the game's page did not come (the
// browser's own error page), what the browser shows instead.
const stateOf = (page) => page.evaluate(() => [document.body.dataset.state ?? "not the game's page",
    document.getElementById("message")?.textContent ?? document.body.innerText.slice(0, 80)]);

// Loads the page with the game's timers on the page's clock, started at a
// time of the test's, so that the chaser's draws come the same in every
// run; steps the clock until the page no longer loads, calling `step` at
// each, and says whether the game shows with its cover gone.
async function startOnTheTestsClock(page, step = async () => {}) {
    await page.clock.install({ time: new Date("2026-12-13T12:00:00Z") });
    await page.clock.pauseAt(new Date("2026-12-13T12:00:01Z"));
    await page.goto(address);
    const deadline = Date.now() + startBudgetMs;
    while ((await stateOf(page))[0] === "loading" && Date.now() < deadline) {
        await step();
        await page.clock.runFor(20);
    }
    return page.evaluate(() => document.body.dataset.state === "running"
        && !document.getElementById("cover").checkVisibility());
}

// Waits for what the page does on its own, on the wall clock, stepping the
// page's clock too where the test keeps it.
async function until(page, what, { clock = false, budgetMs = startBudgetMs, argument } = {}) {
    const step = () => (clock ? page.clock.runFor(20) : new Promise((go) => setTimeout(go, 100)));
    for (const end = Date.now() + budgetMs; Date.now() < end; await step()) {
        if (await page.evaluate(what, argument).catch(() => false)) { // a page on its way is not there yet
            return true;
        }
    }
    return false;
}

// The game played until the chaser comes; what the page was told to say.
async function playUntilTheChaserComes(page) {
    let said = "";
    for (let second = 0; second < 1800 && !said; second += 1) {
        await page.clock.runFor(1000);
        said = await page.evaluate(() => document.getElementById("said").textContent);
    }
    await page.clock.runFor(100); // the box drawn
    return said;
}
const gameOver = /^Tu t'est fait manger \^\^ : Niark Niark !!!!!! GAME OVER !!!!!! {4}points:\d+$/;

async function ended(page, tag) {
    for (let step = 0; step < 50 && (await stateOf(page))[0] === "running"; step += 1) {
        await page.clock.runFor(20);
    }
    await page.clock.runFor(200); // the program rests once ended: nothing of it fails
    const end = await page.evaluate(() => [document.body.dataset.state,
        document.getElementById("message").textContent, !document.getElementById("again").hidden,
        document.getElementById("again").textContent]);
    return check(tag("the page says the game is over and offers another"),
        JSON.stringify(end) === JSON.stringify(["ended", "La partie est finie.", true, "Rejouer"]), JSON.stringify(end));
}

async function playthrough(ratio) {
    const { context, page, complaints, shoot } = await openPage(`desktop@${ratio}x`, { deviceScaleFactor: ratio });
    const tag = (text) => `${text} (ratio ${ratio})`;

    const cdp = await context.newCDPSession(page);
    // A slow line, so that the progress bar has something to show.
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 20,
        downloadThroughput: 4_000_000, uploadThroughput: 1_000_000 });
    const progress = [];
    const shown = await startOnTheTestsClock(page, async () => progress.push(await page.evaluate(() =>
        [document.getElementById("progress").value, document.getElementById("message").textContent])));
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1,
        uploadThroughput: -1 });
    if (!check(tag("the game shows within the start budget, and the progress bar goes"), shown,
        (await stateOf(page)).join(": "))) {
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
            const s = at(first, field.x * ratio + x, field.y * ratio + y);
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
        await writeFile(join(shots, `desktop@${ratio}x-field-drawn.png`), PNG.sync.write(drawn));
    }
    check(tag("the field as first drawn is the reference picture"), differing === 0,
        `${differing} device pixels differ within x ${within.left}-${within.right}, y ${within.top}-${within.bottom}`);

    // An arrow key moves the player one cell at the next tick of 250 ms.
    await page.keyboard.press("ArrowRight");
    await page.clock.runFor(300);
    const moved = await shoot("moved");
    check(tag("an arrow key moves the player a cell right"), playerCell(moved, ratio, field) === "row 0, column 1",
        playerCell(moved, ratio, field));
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

    if (ratio === 1) {
        // The game to its end: the player waits a cell right of the start,
        // one pellet eaten, until the chaser comes; the box says so, Enter
        // answers it, and the page says the game is over once the last
        // window is gone. "Rejouer" starts another game.
        const said = await playUntilTheChaserComes(page);
        check(tag("the game-over box says its title, prompt and score"),
            said === "Tu t'est fait manger ^^ : Niark Niark !!!!!! GAME OVER !!!!!!    points:1", `it says "${said}"`);
        const box = titleBars(await shoot("game-over"), ratio).filter((b) => b.active && b.top !== game.top);
        check(tag("the game-over box is shown over the game"), box.length === 1
            && Math.abs(box[0].centre - viewportCentre) <= 2, JSON.stringify(box));
        await page.keyboard.press("Enter");
        if (await ended(page, tag)) {
            await page.click("#again");
            check(tag('"Rejouer" starts another game'), await until(page, () => document.body.dataset.state === "running"
                && document.getElementById("said").textContent === "", { clock: true }), (await stateOf(page)).join(": "));
        }
    } else {
        // The game window's close box, the page's own, closes it, the last
        // window: the game is over.
        await page.click("#close");
        await ended(page, tag);
    }
    await shoot("ended");
    check(tag("no page or console error"), complaints.length === 0, complaints.join("; "));
    await context.close();
}

// "deplacement droite" of "Commandes", whose label the layout sizes for it
// in the layout's font (a wider font drops its second word): its ink as wide
// as the browser measures the words in that font, to a point.
async function checkCaptionWhole(page, shot, titleBar, ratio) {
    const expected = await page.evaluate(async (bytes) => {
        const font = await new FontFace("layout-font", Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))).load();
        document.fonts.add(font);
        const context = document.createElement("canvas").getContext("2d");
        context.font = `${(8 * 96) / 72}px layout-font`;
        const words = context.measureText("deplacement droite");
        return words.actualBoundingBoxLeft + words.actualBoundingBoxRight;
    }, (await readFile(layoutFont)).toString("base64"));
    // The label at (168, 112), 97 x 19 points in the window's client area,
    // looked for 4 points around: nothing else is drawn there.
    const client = { x: titleBar.centre - 284 / 2, y: titleBar.bottom + 1 };
    let left = Infinity;
    let right = -1;
    for (let y = Math.round((client.y + 108) * ratio); y < (client.y + 135) * ratio; y += 1) {
        for (let x = Math.round((client.x + 164) * ratio); x < (client.x + 269) * ratio; x += 1) {
            const i = at(shot, x, y);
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

// A finger put down, moved in a few steps and lifted, in points of the page;
// each finger with an identifier of its own, as browsers number them.
let fingers = 0;
async function swipe(cdp, from, to) {
    const id = (fingers += 1);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    await touch("touchStart", [{ ...from, id }]);
    for (let step = 1; step <= 5; step += 1) {
        await touch("touchMove", [{ x: from.x + ((to.x - from.x) * step) / 5, y: from.y + ((to.y - from.y) * step) / 5, id }]);
    }
    await touch("touchEnd", []);
}

// The game on a phone's touch screen: the page zooms out until the game's
// window fits, whole and centred, drawn at the screen's own resolution; a
// swipe steers, taps work the menu and the windows, and the page under the
// fingers stays where it is.
async function onAPhone({ name, width, height, ratio, turns = false, closeBy = "close box" }) {
    const { context, page, complaints, shoot } = await openPage(name, { viewport: { width, height },
        deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
    const tag = (text) => `${text} (${name})`;
    if (!check(tag("the game shows"), await startOnTheTestsClock(page), (await stateOf(page)).join(": "))) {
        await context.close();
        return;
    }
    const screen = () => page.evaluate(() => ({ width: innerWidth, height: innerHeight, zoom: visualViewport.scale,
        offset: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
        scrolls: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        canvas: [document.getElementById("screen").width, document.getElementById("screen").clientWidth] }));
    const before = await screen();
    const field = await page.evaluate(() => window.croquelField);
    const [fx, fy, fw, fh] = field.frame;
    const scale = before.zoom * ratio; // device pixels a point of the page
    check(tag("the game's window is whole on the screen, centred"), fx >= 0 && fy >= 0 && fx + fw <= before.width
        && fy + fh <= before.height && Math.abs(2 * fx + fw - before.width) <= 2
        && Math.abs(2 * fy + fh - before.height) <= 2, `window ${field.frame}, screen ${before.width} x ${before.height}`);
    check(tag("as large as fits, no larger than its layout, drawn at the screen's resolution"),
        Math.max(fw / before.width, fh / before.height) > 0.99 && before.zoom <= 1
        && Math.abs(before.canvas[0] - before.canvas[1] * scale) <= 1,
        `zoom ${before.zoom}, canvas of ${before.canvas[0]} pixels shown ${before.canvas[1]} points wide`);
    const start = await shoot("start");
    const [game] = titleBars(start, scale);
    const others = (bars) => bars.filter((b) => b.active && Math.abs(b.top - game.top) > 2);
    const box = { x: field.x, y: field.y, width: field.width, height: field.height };
    const pellets = patches(start, scale, box, pelletGold).length;
    check(tag("every pellet and the player are on the screen"), pellets === 42
        && playerCell(start, scale, box) === "row 0, column 0", `${pellets} pellets, the player at ${playerCell(start, scale, box)}`);

    // Swipes of 100 points on the screen: each moves the player a cell.
    const cdp = await context.newCDPSession(page);
    const middle = { x: field.x + field.width / 2, y: field.y + field.height / 2 };
    const reach = 100 / before.zoom;
    for (const [way, dx, dy, cell] of [["right", 1, 0, "row 0, column 1"], ["left", -1, 0, "row 0, column 0"],
        ["down", 0, 1, "row 1, column 0"], ["up", 0, -1, "row 0, column 0"]]) {
        await swipe(cdp, middle, { x: middle.x + dx * reach, y: middle.y + dy * reach });
        await page.clock.runFor(260);
        const now = playerCell(await shoot(`swiped-${way}`), scale, box);
        check(tag(`a swipe ${way} moves the player one cell`), now === cell, `the player at ${now}`);
    }
    await page.touchscreen.tap(middle.x, middle.y);
    await page.touchscreen.tap(middle.x, middle.y);
    await cdp.send("Input.synthesizePinchGesture", { x: 100, y: 100, scaleFactor: 2, gestureSourceType: "touch" });
    const after = await screen();
    check(tag("nothing scrolls or zooms under swipes, a double tap and a pinch"), after.zoom === before.zoom
        && after.offset.every((v) => v === 0) && after.scrolls[0] <= after.width && after.scrolls[1] <= after.height,
        JSON.stringify(after));

    // Turned, and turned back: the window fits again, centred, drawn anew
    // at the new zoom with every pellet left and the player where it was
    // (the chaser, moving meanwhile, may cover one pellet more or less).
    if (turns) {
        const pelletsLeft = patches(await shoot("before-turning"), scale, box, pelletGold).length;
        for (const [step, turned] of [["turned", { width: height, height: width }], ["turned-back", { width, height }]]) {
            await page.setViewportSize(turned);
            await page.clock.runFor(100);
            const now = await screen();
            const k = now.zoom * ratio;
            const shot = await shoot(step);
            const [bar] = titleBars(shot, k);
            const moved = bar && { x: box.x + bar.left - game.left, y: box.y + bar.top - game.top,
                width: box.width, height: box.height };
            check(tag(`${step}, the window fits again, whole and centred, with its pellets and player`), moved
                && Math.abs(bar.centre - now.width / 2) <= 2 && moved.y - (box.y - fy) >= -1 // to a point, as found
                && moved.y - (box.y - fy) + fh <= now.height + 1
                && Math.abs(patches(shot, k, moved, pelletGold).length - pelletsLeft) <= 1
                && playerCell(shot, k, moved) === "row 0, column 0", `title bar ${JSON.stringify(bar)}, screen `
                + `${now.width} x ${now.height}, ${moved && patches(shot, k, moved, pelletGold).length} pellets`);
        }
    }

    // Taps open "Commandes" from the menu; its arrows show their pressed
    // look and move nothing; its close box, or "Quitter", closes it.
    await page.touchscreen.tap(field.x + 24, field.y - 10);
    await page.clock.runFor(60);
    await page.touchscreen.tap(field.x + 44, field.y + 10);
    await page.clock.runFor(60);
    const opened = others(titleBars(await shoot("commandes"), scale));
    if (check(tag('taps on "menu" then "commandes" open it, centred'), opened.length === 1
        && Math.abs(opened[0].centre - before.width / 2) <= 2, JSON.stringify(opened))) {
        // Command1, the up arrow, at (66, 22), 39 x 35 points in the client area.
        const button = { x: opened[0].centre - 142 + 66, y: opened[0].bottom + 1 + 22, width: 39, height: 35 };
        const look = async (step) => pixelsOf(await shoot(step), scale, button);
        const released = await look("arrow-up");
        const up = { x: button.x + 20, y: button.y + 18 };
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [up] });
        await page.clock.runFor(60);
        const pressed = await look("arrow-up-pressed");
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await page.clock.runFor(260);
        const cell = playerCell(await shoot("arrow-up-released"), scale, box);
        check(tag("a tap on an arrow of \"Commandes\" shows it pressed and moves nothing"),
            !pressed.equals(released) && cell === "row 0, column 0", `the player at ${cell}`);
        // "Quitter" at (58, 192), 159 x 27 points in the client area.
        const closer = closeBy === "Quitter" ? { x: button.x - 66 + 137, y: button.y - 22 + 205 }
            : { x: opened[0].right - 8, y: (opened[0].top + opened[0].bottom) / 2 };
        await page.touchscreen.tap(closer.x, closer.y);
        await page.clock.runFor(60);
        const left = titleBars(await shoot("commandes-closed"), scale);
        check(tag(`a tap on its ${closeBy} closes "Commandes"`), left.length === 1 && left[0].active, JSON.stringify(left));
    }

    // The chaser comes; a tap on the box's OK, its one light blue button,
    // answers it.
    const said = await playUntilTheChaserComes(page);
    const over = await shoot("game-over");
    const [boxBar] = others(titleBars(over, scale));
    const ok = boxBar && okButton(over, scale, boxBar);
    if (check(tag("the game-over box comes, with its OK button"), gameOver.test(said) && !!ok, `"${said}", OK at ${JSON.stringify(ok)}`)) {
        await page.touchscreen.tap(ok.x, ok.y);
        await ended(page, tag);
    }
    check(tag("no page or console error"), complaints.length === 0, complaints.join("; "));
    await context.close();
}

// The message box's OK, its default button: the largest light, bluish
// patch below the box's title bar; its centre in points.
function okButton(shot, scale, titleBar) {
    const [button] = patches(shot, scale, { x: titleBar.left, y: titleBar.bottom + 1,
        width: titleBar.right - titleBar.left, height: 120 }, ([r, g, b]) => r > 200 && g > r && b - r >= 8)
        .sort((a, b) => b.count - a.count);
    return button?.count > 100 ? button : null;
}

// Where the page cannot run the game, or the game stops on an error, it
// says why in French, and its button does what it says. `prepare` sets the
// fault up, and returns what takes it away again, if anything.
async function cannotRun(name, prepare, expected, button) {
    const { context, page } = await openPage(name);
    const mend = await prepare(page);
    await until(page, () => document.body.dataset.state === "failed");
    const [state, text] = await stateOf(page);
    const offered = await page.evaluate(() => !document.getElementById("again").hidden
        && document.getElementById("again").textContent);
    if (check(`${name}: the page says so`, state === "failed" && expected.test(text) && offered === button,
        `${state}: "${text}", button ${offered}`) && button) {
        await mend?.();
        await page.click("#again");
        check(`${name}: "${button}" plays the game`, await until(page, () => document.body.dataset.state === "running"),
            (await stateOf(page)).join(": "));
    }
    await context.close();
}

async function everyOtherEnd() {
    await cannotRun("without WebAssembly", (page) => page.addInitScript(() => delete window.WebAssembly).then(() =>
        page.goto(address)), /^Ce navigateur ne peut pas faire tourner Croquel : il lui faut WebAssembly et WebGL/, false);
    await cannotRun("without WebGL", (page) => page.addInitScript(() => {
        HTMLCanvasElement.prototype.getContext = () => null;
    }).then(() => page.goto(address)), /^Ce navigateur ne peut pas faire tourner Croquel : il lui faut WebAssembly et WebGL/,
    false);
    await cannotRun("the program not found", async (page) => {
        await page.route("**/*.wasm*", (route) => route.fulfill({ status: 404 }));
        await page.goto(address);
        return () => page.unrouteAll();
    }, /^Le téléchargement du jeu a échoué \(404 Not Found\)\. Vérifiez la connexion, puis réessayez\.$/, "Réessayer");
    await cannotRun("a damaged program", async (page) => {
        await page.route("**/*.wasm*", (route) => route.fulfill({ body: gzipSync("\0asm damaged"),
            headers: { "Content-Encoding": "gzip" } }));
        await page.goto(address);
        return () => page.unrouteAll();
    }, /^Le jeu n'a pas pu démarrer \(/, "Réessayer");
    await cannotRun("the game stopped on an error", async (page) => {
        await page.goto(address);
        await until(page, () => document.body.dataset.state === "running");
        await page.evaluate(() => {
            performance.now = () => {
                throw new Error("panne d'horloge");
            };
        });
    }, /^Le jeu s'est arrêté sur une erreur \(.*panne d'horloge\)\.$/, "Rejouer");

    // The licences, from the cover: each link leads to its text, and back
    // to the game.
    const { context, page, complaints } = await openPage("licences");
    await page.route("**/*.wasm*", (route) => route.fulfill({ status: 404 }));
    await page.goto(address);
    await page.click("text=Licences");
    await page.waitForURL("**/licences.html");
    const links = await page.$$eval("main a", (all) => all.map((a) => [a.textContent, a.href]));
    const broken = [];
    for (const [text, href] of links) {
        const response = await page.request.get(href);
        if (!response.ok() || (await response.body()).length < 100 && !href.endsWith("index.html")) {
            broken.push(`${text} (${href}: ${response.status()})`);
        }
    }
    check("every link of the licences' page leads to its text", links.length >= 7 && broken.length === 0,
        `${links.length} links; broken: ${broken.join(", ")}`);
    await page.unrouteAll();
    await page.click("text=Retour au jeu");
    check('"Retour au jeu" plays the game', await until(page, () => document.body.dataset.state === "running"),
        (await stateOf(page)).join(": "));
    check("no page or console error on the licences' way, but the program not found",
        complaints.every((c) => /404|\.wasm/.test(c)), complaints.join("; "));
    await context.close();
}

// A second build of the page, as a new one published brings it: its
// program's loader marked, every file that names the build naming it anew,
// and the service worker's sums of those files written again.
async function secondBuild(folder) {
    const copy = await mkdtemp(join(tmpdir(), "croquel-second-build-"));
    await cp(folder, copy, { recursive: true });
    const read = (file) => readFile(join(copy, file), "utf8");
    const sum = (text) => createHash("sha256").update(text).digest("hex");
    const first = (await read("index.html")).match(/data-build="([0-9a-f]+)"/)[1];
    const build = sum(`${first} again`).slice(0, 12);
    const changed = { "croquel.js": `${await read("croquel.js")}\nglobalThis.croquelSecondBuild = true;\n` };
    for (const file of ["index.html", "manifest.webmanifest"]) {
        changed[file] = (await read(file)).replaceAll(first, build);
    }
    let worker = (await read("sw.js")).replaceAll(first, build);
    for (const [file, text] of Object.entries(changed)) {
        await writeFile(join(copy, file), text);
        worker = worker.replace(new RegExp(`("${file.replace(".", "\\.")}[^"]*": ")[0-9a-f]{64}`), `$1${sum(text)}`);
    }
    await writeFile(join(copy, "sw.js"), worker);
    return { folder: copy, build };
}

// After a first visit, the page plays without a connection, from what its
// service worker kept; a new build published takes the place of the kept
// one at the next visit, and a page only ever runs its own build's program.
async function withoutAConnection() {
    const { context, page, complaints } = await openPage("offline");
    const plays = () => until(page, () => document.body.dataset.state === "running" && !!window.croquelField);
    const running = () => page.evaluate(() => [document.querySelector("script[data-build]")?.dataset.build ?? "no page",
        window.croquelSecondBuild ? "the second build's program" : "the first build's program"].join(", "));
    const kept = () => page.evaluate(async () => (await Promise.all((await caches.keys()).map(async (name) =>
        `${name}: ${(await (await caches.open(name)).keys()).length} files`))).join("; "));
    const files = (await readFile(join(pageFolder, "sw.js"), "utf8")).match(/^ {4}"[^"]+": "[0-9a-f]{64}"/gm).length;
    const keeps = async (build) => (await until(page, (name) => navigator.serviceWorker.controller
        && caches.keys().then((names) => names.join() === name), { argument: `croquel-${build}` }))
        && (await kept()) === `croquel-${build}: ${files} files`;
    const second = await secondBuild(pageFolder);
    try {
        await page.goto(address);
        await plays();
        const first = (await running()).split(",")[0];
        check("the first visit keeps the page's files", await keeps(first), await kept());
        site.offline = true;
        await page.reload().catch(() => {}); // said below, where the page does not come
        check("without a connection, the page plays again", await plays(), (await stateOf(page)).join(": "));
        site.offline = false;
        site.folder = second.folder;
        await page.goto(address);
        check("the next visit after a new build runs the new build and its own program", await plays()
            && (await running()) === `${second.build}, the second build's program`, await running());
        check("the new build's files take the place of the first's", await keeps(second.build), await kept());
        site.offline = true;
        await page.reload().catch(() => {}); // said below, where the page does not come
        check("without a connection again, the new build plays", await plays()
            && (await running()) === `${second.build}, the second build's program`, await running());
        check("no page or console error, but for the connection cut", complaints.every((c) =>
            /request failed|ERR_|Failed to load/.test(c)), complaints.join("; "));
    } finally {
        Object.assign(site, { offline: false, folder: pageFolder });
        await rm(second.folder, { recursive: true, force: true });
        await context.close();
    }

    // Where the browser has no room left to keep the files, the page says
    // so, and its "OK" puts the notice away; the game plays all the same.
    const full = await openPage("storage-full");
    const cdp = await full.context.newCDPSession(full.page);
    await cdp.send("Storage.overrideQuotaForOrigin", { origin: address.replace(/\/$/, ""), quotaSize: 1_000_000 });
    await full.page.goto(address);
    const said = await until(full.page, () => !document.getElementById("notice").hidden);
    const text = await full.page.textContent("#notice-text");
    check("where the browser has no room to keep the files, the page says so", said
        && /^Le navigateur n'a plus de place pour garder le jeu : il ne pourra pas être joué sans connexion\./.test(text)
        && (await stateOf(full.page))[0] === "running", text);
    await full.page.click("#notice-ok");
    check('"OK" puts the notice away', await full.page.evaluate(() => document.getElementById("notice").hidden));
    await full.context.close();
}

// From a server that compresses nothing, the page takes the program's gzip
// copy and unpacks it itself: it downloads 5 MB, not 12.
async function fromAPlainServer() {
    const plain = await serve(pageFolder);
    plain.site.encoding = "none";
    const { context, page, complaints } = await openPage("plain-server");
    await page.goto(plain.address);
    const plays = await until(page, () => document.body.dataset.state === "running" && !!window.croquelField);
    const [bytes, copy] = await page.evaluate(() => [performance.getEntries().reduce((sum, entry) =>
        sum + (entry.transferSize ?? 0), 0), performance.getEntries().some((entry) => /\.wasm\.gz\?/.test(entry.name))]);
    check("from a server that compresses nothing, the page unpacks the program's gzip copy", plays && copy
        && bytes < 6e6, `${(bytes / 1e6).toFixed(2)} MB received; ${(await stateOf(page)).join(": ")}`);
    // The program asked for as it is, and let go once the answer says it
    // is not compressed.
    check("no page or console error from it", complaints.every((c) => /request failed: .*croquel\.wasm\?/.test(c)),
        complaints.join("; "));
    await context.close();
    plain.server.close();
}

// Each part on its own: what one throws at the check (an error of the
// game's, thrown through the page's clock, say) is its failure, and the
// others still run.
const part = (name, run) => run().catch((error) => check(`${name} plays through`, false,
    error.message.split("\n")[0]));
try {
    await part("the page from a server that compresses nothing", fromAPlainServer);
    await part("every other end", everyOtherEnd);
    await part("the page without a connection", withoutAConnection);
    for (const ratio of [1, 2]) {
        await part(`the page (ratio ${ratio})`, () => playthrough(ratio));
    }
    for (const phone of [{ name: "phone-390x844", width: 390, height: 844, ratio: 3, turns: true },
        { name: "phone-844x390", width: 844, height: 390, ratio: 3, closeBy: "Quitter" },
        { name: "small-phone-360x640", width: 360, height: 640, ratio: 2.625 }]) {
        await part(`the page on ${phone.name}`, () => onAPhone(phone));
    }
} finally {
    await browser.close();
    server.close();
}
console.log(failures === 0 ? "browser check: all passed" : `browser check: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
