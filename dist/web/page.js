// Loads the game into the page and shows, in French as the game is, where
// it stands: downloading (with a progress bar), starting, running, ended, or
// unable to run. The game tells the page when its field is first drawn
// (croquelShown), what its message boxes say (croquelMessage), which a
// screen reader cannot read off the canvas, and when it ends
// (croquelEnded). The page's state is also body's data-state, for whoever
// watches the page from outside.
"use strict";

(() => {
    const script = document.currentScript;
    const program = script.dataset.program;
    const expectedBytes = Number(script.dataset.bytes) || 0; // the program's size as built
    const body = document.body;
    const canvas = document.getElementById("screen");
    const message = document.getElementById("message");
    const progress = document.getElementById("progress");
    const again = document.getElementById("again");
    const said = document.getElementById("said");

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

    // The arrow keys and the space bar play the game; they never scroll.
    window.addEventListener("keydown", (event) => {
        if (["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", " "].includes(event.key)
            && event.target !== again) {
            event.preventDefault();
        }
    });

    function showProgress(received) {
        if (expectedBytes > 0) {
            progress.value = Math.min(received / expectedBytes, 1);
            message.textContent = `Téléchargement du jeu… ${Math.floor(progress.value * 100)} %`;
        }
    }

    // Compiled while it downloads, counting what has come.
    async function downloadProgram() {
        const response = await fetch(`${program}.wasm`);
        if (!response.ok) {
            throw new Error(`${response.status} ${response.statusText}`.trim());
        }
        let received = 0;
        const counted = response.body.pipeThrough(new TransformStream({
            transform(chunk, controller) {
                received += chunk.byteLength;
                showProgress(received);
                controller.enqueue(chunk);
            },
        }));
        const compiled = await WebAssembly.compileStreaming(
            new Response(counted, { headers: { "Content-Type": "application/wasm" } }));
        progress.removeAttribute("value");
        message.textContent = "Démarrage…";
        return compiled;
    }

    function loadScript(file) {
        return new Promise((resolve, reject) => {
            const element = document.createElement("script");
            element.src = file;
            element.onload = resolve;
            element.onerror = () => reject(new Error(file));
            document.body.appendChild(element);
        });
    }

    function afterNextFrames(count, then) {
        requestAnimationFrame(() => (count > 1 ? afterNextFrames(count - 1, then) : then()));
    }

    async function start() {
        let compiled;
        try {
            [compiled] = await Promise.all([downloadProgram(), loadScript(`${program}.js`)]);
        } catch (error) {
            fail(`Le téléchargement du jeu a échoué (${error.message}). Vérifiez la connexion, puis réessayez.`);
            return;
        }
        await createQtAppInstance({
            qtContainerElements: [canvas],
            qtFontDpi: 96,
            instantiateWasm(imports, done) {
                WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled),
                    (error) => fail(`Le jeu n'a pas pu démarrer (${error.message}).`));
                return {};
            },
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: (what) => settle("failed", `Le jeu s'est arrêté sur une erreur (${what}).`, "Rejouer"),
            // Drawn by Qt, shown by the browser at the next frame.
            croquelShown(x, y, width, height) {
                afterNextFrames(2, () => {
                    window.croquelField = { x, y, width, height, shownAt: performance.now() };
                    if (body.dataset.state === "loading") {
                        body.dataset.state = "running";
                        canvas.focus();
                    }
                });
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
