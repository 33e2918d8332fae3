# Debian's emscripten, set up as its own tools and Qt's CMake expect it.
# Sourced by the scripts that build for WebAssembly.

# emcc runs on Debian's python, whichever python3 comes first on the path.
export EMSDK_PYTHON=/usr/bin/python3
# emcc's JavaScript optimizer loads acorn, which Debian installs where only
# Debian's own node looks by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt 6.4 finds emscripten through an SDK's folder: its .emscripten file
# names the root, relative to the folder, where emcc and the CMake toolchain
# lie. Debian lays emscripten out otherwise; a folder of links stands in.
emsdk_folder() { # the folder to hold it, by default in the user's cache
    local sdk=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/croquel/emsdk}
    local root=$sdk/upstream/emscripten entry
    if [ ! -e "$root/emcc" ]; then
        rm -rf "$sdk"
        mkdir -p "$root"
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$entry" "$root/"
        done
        ln -s /usr/bin/emcc "$root/emcc"
        ln -s /usr/bin/em++ "$root/em++"
        echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$sdk/.emscripten"
    fi
    echo "$sdk"
}
