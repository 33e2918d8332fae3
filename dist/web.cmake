# The game as a web page: the page, its script and style, the program
# (croquel.js, installed as the executable, and croquel.wasm beside it), the
# icons, the app manifest, the service worker and the licences, in one
# folder that any static web server serves as it is. scripts/web packs it
# into croquel-<version>-web.zip.

# Qt for WebAssembly keeps its licences, and those of what is compiled in
# with it, in licences/ (scripts/web builds it so).
set(licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${licences}/Qt-built-from.txt)
    message(FATAL_ERROR "Qt's libraries go with their licence and the source they were built from, "
                        "and ${licences} holds neither: build Qt for WebAssembly with scripts/web")
endif()

set(page ${PROJECT_SOURCE_DIR}/dist/web)
set(assets ${PROJECT_SOURCE_DIR}/ui/assets)
set(program_dir $<TARGET_FILE_DIR:croquel>)
install(FILES ${program_dir}/${CROQUEL_APP_NAME}.wasm ${page}/page.js ${page}/page.css ${page}/licences.html
              ${assets}/icon.png ${assets}/icon@2x.png
        DESTINATION .)
# The icons a phone's home screen shows.
install(FILES ${assets}/icon@3x.png DESTINATION . RENAME icon-192.png)
install(FILES ${assets}/icon@8x.png DESTINATION . RENAME icon-512.png)

install(DIRECTORY ${licences}/ DESTINATION licences)
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in croquel-copyright.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/croquel-copyright.txt DESTINATION licences)
# The font the windows are laid out in comes with the program.
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licences RENAME liberation-fonts-copyright.txt)

# The page, the manifest and the service worker name the build, known once
# every other file is installed (dist/web/stamp.cmake): what is known now
# is written in, the rest is left for then.
set(CROQUEL_WEB_PROGRAM ${CROQUEL_APP_NAME})
foreach(known_at_install CROQUEL_WASM_BYTES CROQUEL_WEB_BUILD CROQUEL_WEB_FILES)
    set(${known_at_install} "@${known_at_install}@")
endforeach()
foreach(template index.html manifest.webmanifest sw.js)
    configure_file(${page}/${template}.in ${template}.in @ONLY)
endforeach()
install(CODE "
    set(CROQUEL_WEB_FOLDER \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(CROQUEL_WEB_TEMPLATES \"${CMAKE_CURRENT_BINARY_DIR}\")
    set(CROQUEL_WEB_PROGRAM \"${CROQUEL_APP_NAME}\")
    include(\"${page}/stamp.cmake\")")
