# The game as a web page: the page, its script and style, the program
# (croquel.js, installed as the executable, and croquel.wasm beside it), the
# icon and the licences, in one folder that any static web server serves as
# it is. scripts/web packs it into croquel-<version>-web.zip.

# Qt for WebAssembly keeps its licences, and those of what is compiled in
# with it, in licences/ (scripts/web builds it so).
set(licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${licences}/Qt-built-from.txt)
    message(FATAL_ERROR "Qt's libraries go with their licence and the source they were built from, "
                        "and ${licences} holds neither: build Qt for WebAssembly with scripts/web")
endif()

set(page ${PROJECT_SOURCE_DIR}/dist/web)
set(program_dir $<TARGET_FILE_DIR:croquel>)
install(FILES ${program_dir}/${CROQUEL_APP_NAME}.wasm ${page}/page.js ${page}/page.css ${page}/licences.html
              ${PROJECT_SOURCE_DIR}/ui/assets/icon.png ${PROJECT_SOURCE_DIR}/ui/assets/icon@2x.png
        DESTINATION .)

# The page counts the download against the program's size, known once it is
# linked: the page is written again when installed, with the size.
set(CROQUEL_WEB_PROGRAM ${CROQUEL_APP_NAME})
set(CROQUEL_WASM_BYTES "@CROQUEL_WASM_BYTES@")
configure_file(${page}/index.html.in index.html.in @ONLY)
install(CODE "
    file(SIZE \"${program_dir}/${CROQUEL_APP_NAME}.wasm\" CROQUEL_WASM_BYTES)
    configure_file(\"${CMAKE_CURRENT_BINARY_DIR}/index.html.in\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/index.html\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/index.html\")")

install(DIRECTORY ${licences}/ DESTINATION licences)
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in croquel-copyright.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/croquel-copyright.txt DESTINATION licences)
# The font the windows are laid out in comes with the program.
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licences RENAME liberation-fonts-copyright.txt)
