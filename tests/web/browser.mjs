// What the browser check and the benchmark share: the page served as a
// static web server serves it, and Debian's chromium, headless.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
    ".png": "image/png", ".txt": "text/plain", ".webmanifest": "application/manifest+json" };

// How a server may compress what it sends: brotli at its highest level,
// gzip, or not at all.
const encoders = {
    br: (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }),
    gzip: (body) => gzipSync(body),
};

// The folder on 127.0.0.1, compressed for whoever accepts it (gzip unless
// the site says otherwise), 404 for what is not there; each response's
// path and bytes as sent are told. Resolves to the server, its address
// once it listens, and the site it serves: another folder may take the
// place of the first (a new build published), the site may go offline,
// every connection cut, and it may compress otherwise. Each file is
// compressed once and kept, as a static server keeps it: compressing 12 MB
// at each request would hold back the first byte by half a second, a wait
// no player meets.
export async function serve(folder, sent = () => {}) {
    const compressed = new Map();
    const site = { folder, offline: false, encoding: "gzip" };
    const server = createServer(async (request, response) => {
        if (site.offline) {
            request.socket.destroy();
            return;
        }
        let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
        path = join(site.folder, path.endsWith("/") ? `${path}index.html` : path);
        try {
            let body = await readFile(path);
            const { encoding } = site;
            const encoded = encoders[encoding]
                && new RegExp(`\\b${encoding}\\b`).test(request.headers["accept-encoding"] ?? "");
            if (encoded && !compressed.has(`${encoding} ${path}`)) {
                compressed.set(`${encoding} ${path}`, encoders[encoding](body));
            }
            body = encoded ? compressed.get(`${encoding} ${path}`) : body;
            response.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream",
                ...(encoded ? { "Content-Encoding": encoding } : {}) });
            response.end(body);
            sent(path, body.length);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { server, site, address: `http://127.0.0.1:${server.address().port}/` };
}

// Debian's own chromium: playwright-core downloads no browser.
export function launchChromium() {
    return chromium.launch({
        executablePath: "/usr/bin/chromium",
        args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync"],
    });
}
