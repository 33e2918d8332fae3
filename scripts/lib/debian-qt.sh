# Qt for another target, built once from the source of the very Qt the Linux
# build links (Debian's source package qt6-base, fetched through a source
# list of its own, so the machine's package configuration stays as it is),
# into a cache of the user's. Sourced by scripts/windows and scripts/web,
# which differ only in their toolchain, Qt's options and what they add to
# the installed Qt.
#
# The sourcing script sets, before it calls anything here:
#   qt_target     the cache folder's suffix (windows-x86_64, wasm)
#   qt_options    Qt's own CMake options, which the note names
#   qt_toolchain  CMake's options that say where the compilers are, which
#                 differ from one machine to another
# and defines:
#   qt_note          prints the note shipped beside Qt (source, compiler,
#                    options), as the LGPL asks of whoever passes Qt on; a
#                    cache whose note differs from it is built again
#   qt_add_extras    run once Qt is installed, given the unpacked source's
#                    folder and Qt's: adds what the target ships beside Qt
#                    and the licences that go with it

debian_qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/croquel

# The version of the Qt source the Linux build links: the machine's own,
# where multiarch has installed another beside it.
debian_qt_version() {
    dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)" 2>/dev/null
}

# The folder of the cached Qt, named by what it was built from (its note),
# so that builds with other options, a commit's before and after, lie side
# by side; "none" in its name where no Qt is installed for the machine, so
# that nothing is found there.
debian_qt_folder() {
    local built_from
    built_from=$(qt_note 2>/dev/null | sha256sum | cut -c1-8)
    echo "$debian_qt_cache/qt-$(debian_qt_version || echo none)-$qt_target-$built_from"
}

# The note's lines on the source, shared by every target: the exact source
# and the options, given the compiler's description.
debian_qt_source_note() { # compiler description
    local version
    version=$(debian_qt_version) || return 1
    echo "They were built unmodified from Debian's source package qt6-base,"
    echo "version $version, with the patches Debian applies to it"
    echo "(apt-get source qt6-base=$version), by $1, with"
    echo "CMake's options:"
    printf '    %s\n' "${qt_options[@]}"
    echo "The compilers saw the build's folder as /croquel-qt-build, and Qt's"
    echo "prefix was /croquel-qt/$qt_target, so that the same source makes the"
    echo "same Qt whoever builds it, wherever."
}

debian_qt_is_built() {
    cmp -s <(qt_note 2>/dev/null) "$(debian_qt_folder)/licences/Qt-built-from.txt"
}

# Runs a step with its output in a log, shown when it fails.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "failed: $* (the whole log: $log)" >&2
        exit 1
    }
}

# Builds and installs Qt into its cache folder, unless the note there says
# it is built already as it would be now.
debian_qt_build() { # what Qt is built for, in words
    debian_qt_is_built && return 0
    local version qt work started=$SECONDS
    version=$(debian_qt_version)
    qt=$(debian_qt_folder)
    work=$qt-work
    rm -rf "$work" "$qt"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"

    # The machine's own package sources, as source archives, in a list of
    # this build's.
    local list
    : >"$work/apt/sources.list"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^deb /deb-src /p' "$list" >>"$work/apt/sources.list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] && sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/sources.list.d/${list##*/}"
    done
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$work/apt/sources.list"
        -o "Dir::Etc::SourceParts=$work/apt/sources.list.d" -o "Dir::State::Lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=$(id -un)")
    "${apt[@]}" update >"$work/apt.log" 2>&1 || true # a source with no source archives is no loss
    (cd "$work" && logged "$work/apt-source.log" "${apt[@]}" source --download-only "qt6-base=$version")
    logged "$work/unpack.log" dpkg-source -x "$work"/qt6-base_*.dsc "$work/source"

    echo "Building Qt $version for $1 into $qt (once; the first time takes a while)"
    # The same Qt whoever builds it, wherever: what Qt keeps of where it was
    # built (file names in its messages, its prefix) names no user's
    # folder, and its resources' times are its source's date.
    local source_date
    source_date=$(dpkg-parsechangelog -l "$work/source/debian/changelog" -STimestamp)
    local anywhere=-ffile-prefix-map=$work=/croquel-qt-build
    SOURCE_DATE_EPOCH=$source_date QT_RCC_SOURCE_DATE_OVERRIDE=$source_date \
        logged "$work/configure.log" cmake -G Ninja -S "$work/source" -B "$work/build" \
        -DCMAKE_INSTALL_PREFIX="/croquel-qt/$qt_target" -DCMAKE_C_FLAGS="$anywhere" -DCMAKE_CXX_FLAGS="$anywhere" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH)/cmake" "${qt_toolchain[@]}" "${qt_options[@]}"
    SOURCE_DATE_EPOCH=$source_date QT_RCC_SOURCE_DATE_OVERRIDE=$source_date \
        logged "$work/build.log" cmake --build "$work/build"
    logged "$work/install.log" cmake --install "$work/build" --prefix "$qt"

    mkdir -p "$qt/licences"
    cp "$work/source/LICENSES/LGPL-3.0-only.txt" "$qt/licences/Qt-LGPL-3.0.txt"
    cp "$work/source/LICENSES/GPL-3.0-only.txt" "$qt/licences/Qt-GPL-3.0.txt"
    qt_add_extras "$work/source" "$qt"
    qt_note >"$qt/licences/Qt-built-from.txt" # last: a build cut short leaves no note
    rm -rf "$work"
    echo "Qt for $1 built in $(((SECONDS - started) / 60)) min, $(du -sh "$qt" | cut -f1) in $qt"
}
