// Loads the game into the page and shows, in French as the game is, where
// it stands: downloading (with a progress bar), starting, running, ended, or
// unable to run. The game tells the page when its window is first drawn
// (croquelShown), what its message boxes say (croquelMessage), which a
// screen reader cannot read off the canvas, and when it ends
// (croquelEnded). The page's state is also body's data-state, for whoever
// watches the page from outside.
"use strict";

(() => {
    const script = document.currentScript;
    const program = script.dataset.program;
    const build = script.dataset.build;
    const expectedBytes = Number(script.dataset.bytes) || 0; // the program's size as built
    const body = document.body;
    const canvas = document.getElementById("screen");
    const message = document.getElementById("message");
    const progress = document.getElementById("progress");
    const again = document.getElementById("again");
    const said = document.getElementById("said");
    const viewport = document.querySelector('meta[name="viewport"]');
    // Every file of the page is asked for with its build in its address, so
    // that neither a cache nor the service worker (sw.js) can give the page
    // a file of another build; what the service worker keeps of this build.
    const ofThisBuild = (file) => `${file}?v=${build}`;
    const kept = `croquel-${build}`;
    let qt = null; // the program, once it runs

    again.addEventListener("click", () => location.reload());

    // The page keeps its first end: a later one (an error while the game
    // was closing, say) changes nothing.
    function settle(state, text, button) {
        if (body.dataset.state === "ended" || body.dataset.state === "failed") {
            return;
        }
        body.dataset.state = state;
        message.textContent = text;
        again.hidden = !button;
        if (button) {
            again.textContent = button;
            again.focus();
        }
    }
    const fail = (text) => settle("failed", text, "Réessayer");
    const stopped = (what) => settle("failed", `Le jeu s'est arrêté sur une erreur (${what}).`, "Rejouer");

    // What the program does not catch stops the game: the page says so
    // rather than leave a still picture.
    window.addEventListener("error", (event) => body.dataset.state === "running" && stopped(event.message));
    window.addEventListener("unhandledrejection", (event) => body.dataset.state === "running"
        && stopped(event.reason?.message ?? event.reason));

    function webGLAvailable() {
        try {
            const probe = document.createElement("canvas");
            return !!(probe.getContext("webgl2") || probe.getContext("webgl"));
        } catch {
            return false;
        }
    }
    if (typeof WebAssembly !== "object" || !webGLAvailable()) {
        settle("failed", "Ce navigateur ne peut pas faire tourner Croquel : il lui faut WebAssembly et WebGL. "
            + "Essayez avec un navigateur récent, ou activez l'accélération graphique.", null);
        return;
    }

    // The game's window: its canvas of the window's own size, in points, as
    // the game said when it was last measured (it says it again when it
    // shows, and the page follows), framed by the page as Qt's compositor
    // frames a window. On a screen too small for it (a phone) the page zooms
    // out until the window fits, never in; Qt draws at the zoomed ratio, at
    // the screen's own resolution.
    const gameWindow = { width: 762, height: 547 };
    const frame = { left: 4, top: 22, right: 4, bottom: 4 };
    const framed = document.getElementById("window");
    function fitScreen() {
        const seen = window.visualViewport;
        const width = seen.width * seen.scale; // the screen, in points at no zoom
        const height = seen.height * seen.scale;
        const outer = { width: gameWindow.width + frame.left + frame.right,
            height: gameWindow.height + frame.top + frame.bottom };
        const zoom = Math.min(1, width / outer.width, height / outer.height);
        const layoutWidth = Math.ceil(width / zoom);
        const scale = zoom < 1 ? width / layoutWidth : 1;
        Object.assign(canvas.style, { width: `${gameWindow.width}px`, height: `${gameWindow.height}px` });
        Object.assign(framed.style, { left: `${Math.floor((layoutWidth - outer.width) / 2)}px`,
            top: `${Math.floor((height / scale - outer.height) / 2)}px` });
        const content = zoom < 1
            ? `width=${layoutWidth}, initial-scale=${scale}, minimum-scale=${scale}, maximum-scale=${scale}, user-scalable=no`
            : "width=device-width, initial-scale=1, minimum-scale=1, maximum-scale=1, user-scalable=no";
        if (viewport.content !== content) {
            viewport.content = content;
            document.documentElement.style.setProperty("--zoom", scale);
        }
        // Qt measures its screen, the canvas, again once the page is laid
        // out anew.
        requestAnimationFrame(() => body.dataset.state === "running" && qt?.qtResizeAllScreens(null));
    }
    fitScreen();
    window.addEventListener("resize", fitScreen);
    window.visualViewport.addEventListener("resize", fitScreen);

    // Fingers play the game; the page under them neither scrolls, zooms nor
    // opens a menu (page.css does the rest).
    document.addEventListener("contextmenu", (event) => event.preventDefault());
    // The frame's close box closes the game's window; a press on the frame
    // leaves the keys with the game.
    document.getElementById("title-bar").addEventListener("pointerdown", (event) => event.preventDefault());
    document.getElementById("close").addEventListener("click", () => qt?.croquelClose());
    // Qt's compositor on a page reads the mouse alone: a finger on a
    // window's close box or title bar would do nothing. The first finger's
    // pointer events go on to it as the mouse's; the game reads the touches
    // themselves for its swipes, and makes no mouse of them.
    for (const type of ["pointerenter", "pointerdown", "pointermove", "pointerup", "pointercancel", "pointerleave"]) {
        window.addEventListener(type, (event) => {
            if (event.target !== canvas || !event.isTrusted || event.pointerType !== "touch") {
                return;
            }
            event.stopPropagation();
            if (event.isPrimary) {
                const { pointerId, clientX, clientY, screenX, screenY, button, buttons, bubbles } = event;
                canvas.dispatchEvent(new PointerEvent(type === "pointercancel" ? "pointerup" : type, {
                    pointerId, clientX, clientY, screenX, screenY, button, buttons, bubbles,
                    cancelable: true, isPrimary: true, pointerType: "mouse" }));
            }
        }, { capture: true });
    }

    // The arrow keys and the space bar play the game; they never scroll.
    window.addEventListener("keydown", (event) => {
        if (["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", " "].includes(event.key)
            && event.target !== again) {
            event.preventDefault();
        }
    });

    // Said once, below the game, where the browser has no room left to keep
    // the files: the game plays, but not without a connection.
    const notice = document.getElementById("notice");
    document.getElementById("notice-ok").addEventListener("click", () => (notice.hidden = true));
    function noticeFull(error) {
        if (error?.name === "QuotaExceededError" && !notice.dataset.said) {
            notice.dataset.said = "full";
            document.getElementById("notice-text").textContent = "Le navigateur n'a plus de place pour garder "
                + "le jeu : il ne pourra pas être joué sans connexion. Libérez de l'espace dans les réglages "
                + "du navigateur, puis rechargez la page.";
            notice.hidden = false;
        }
    }

    function showProgress(received) {
        if (expectedBytes > 0) {
            progress.value = Math.min(received / expectedBytes, 1);
            message.textContent = `Téléchargement du jeu… ${Math.floor(progress.value * 100)} %`;
        }
    }

    // The program as it downloads, given to the service worker's cache on
    // the way where it has not kept it yet: a first visit downloads it once.
    let programKept = Promise.resolve();
    function keepProgram(file, stream) {
        if (!("caches" in window) || navigator.serviceWorker?.controller) {
            stream.cancel();
            return;
        }
        programKept = caches.open(kept)
            .then((cache) => cache.put(file, new Response(stream, { headers: { "Content-Type": "application/wasm" } })))
            .catch(noticeFull);
    }

    class DownloadError extends Error {}

    const fetched = (address, options) => fetch(address, options).then((response) => {
        if (!response.ok) {
            throw new DownloadError(`${response.status} ${response.statusText}`.trim());
        }
        return response;
    }, (error) => {
        throw new DownloadError(error.message);
    });

    // The program's bytes as they come. A server that compresses nothing
    // would send all 12 MB: there the page takes the gzip copy beside it
    // and unpacks it as it comes (the browser's own DecompressionStream).
    async function programStream(file) {
        const plain = new AbortController();
        const response = await fetched(ofThisBuild(file), { signal: plain.signal });
        if (response.headers.has("Content-Encoding") || navigator.serviceWorker?.controller
            || !("DecompressionStream" in window)) {
            return response.body;
        }
        plain.abort();
        try {
            const packed = await fetched(ofThisBuild(`${file}.gz`));
            // Some servers send a .gz file as gzip-encoded, and the browser
            // has unpacked it already.
            return packed.headers.has("Content-Encoding") ? packed.body
                : packed.body.pipeThrough(new DecompressionStream("gzip"));
        } catch {
            return (await fetched(ofThisBuild(file))).body; // no copy: the program as it is
        }
    }

    // Compiled while it downloads, counting what has come.
    async function downloadProgram() {
        const file = `${program}.wasm`;
        let received = 0;
        const [counted, toKeep] = (await programStream(file)).pipeThrough(new TransformStream({
            transform(chunk, controller) {
                received += chunk.byteLength;
                showProgress(received);
                controller.enqueue(chunk);
            },
        })).tee();
        keepProgram(ofThisBuild(file), toKeep);
        const compiled = await WebAssembly.compileStreaming(
            new Response(counted, { headers: { "Content-Type": "application/wasm" } }))
            .catch((error) => {
                throw error instanceof WebAssembly.CompileError ? error : new DownloadError(error.message);
            });
        progress.removeAttribute("value");
        message.textContent = "Démarrage…";
        return compiled;
    }

    function loadScript(file) {
        return new Promise((resolve, reject) => {
            const element = document.createElement("script");
            element.src = file;
            element.onload = resolve;
            element.onerror = () => reject(new DownloadError(file));
            document.body.appendChild(element);
        });
    }

    function afterNextFrames(count, then) {
        requestAnimationFrame(() => (count > 1 ? afterNextFrames(count - 1, then) : then()));
    }

    // Once the game runs, so that it never slows the start: the service
    // worker keeps this build's files, for a play without a connection.
    async function keepForOffline() {
        if (!("serviceWorker" in navigator)) {
            return;
        }
        await programKept;
        navigator.serviceWorker.addEventListener("message", (event) => noticeFull(event.data?.error));
        await navigator.serviceWorker.register("sw.js", { updateViaCache: "none" })
            .catch(() => {}); // not kept: the game plays with a connection
    }

    async function start() {
        let compiled;
        try {
            [compiled] = await Promise.all([downloadProgram(), loadScript(ofThisBuild(`${program}.js`))]);
        } catch (error) {
            fail(error instanceof DownloadError
                ? `Le téléchargement du jeu a échoué (${error.message}). Vérifiez la connexion, puis réessayez.`
                : `Le jeu n'a pas pu démarrer (${error.message}).`);
            return;
        }
        qt = await createQtAppInstance({
            qtContainerElements: [canvas],
            qtFontDpi: 96,
            instantiateWasm(imports, done) {
                WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled),
                    (error) => fail(`Le jeu n'a pas pu démarrer (${error.message}).`));
                return {};
            },
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: stopped,
            // Drawn by Qt, shown by the browser at the next frame.
            croquelShown(x, y, width, height, windowX, windowY, windowWidth, windowHeight, caption) {
                document.getElementById("caption").textContent = caption;
                if (windowWidth !== gameWindow.width || windowHeight !== gameWindow.height) {
                    Object.assign(gameWindow, { width: windowWidth, height: windowHeight });
                    fitScreen();
                }
                afterNextFrames(2, () => {
                    const frameAt = [windowX - frame.left, windowY - frame.top, windowWidth + frame.left + frame.right,
                        windowHeight + frame.top + frame.bottom];
                    window.croquelField = { x, y, width, height, frame: frameAt, shownAt: performance.now() };
                    if (body.dataset.state === "loading") {
                        body.dataset.state = "running";
                        canvas.focus();
                        keepForOffline();
                    }
                });
            },
            croquelActive(active) {
                framed.classList.toggle("active", active);
            },
            croquelMessage(title, text) {
                said.textContent = `${title} : ${text}`;
            },
            croquelEnded(status) {
                if (status === 0) {
                    settle("ended", "La partie est finie.", "Rejouer");
                } else {
                    settle("failed", "La partie s'est arrêtée sur une erreur.", "Rejouer");
                }
            },
        });
    }
    start().catch((error) => fail(`Le jeu n'a pas pu démarrer (${error.message}).`));
})();
