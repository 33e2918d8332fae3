# Writes the page (index.html), its app manifest and its service worker
# (sw.js) into the installed folder, once every other file is there. They
# name the build: the first 12 hexadecimal digits of the SHA-256 of every
# other file's name and SHA-256, so the same files make the same build. The
# page asks for each of its files with the build in the address; the
# service worker lists every file with its SHA-256.
#
# Given CROQUEL_WEB_FOLDER (the installed folder), CROQUEL_WEB_TEMPLATES
# (the folder of index.html.in, manifest.webmanifest.in, sw.js.in) and
# CROQUEL_WEB_PROGRAM (the program's name, without .js or .wasm).
# A relative prefix lies where the install runs, as for every other file.
get_filename_component(CROQUEL_WEB_FOLDER "${CROQUEL_WEB_FOLDER}" ABSOLUTE)
set(stamped index.html manifest.webmanifest sw.js)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CROQUEL_WEB_FOLDER}" "${CROQUEL_WEB_FOLDER}/*")
list(REMOVE_ITEM files ${stamped})
list(SORT files)
set(listing "")
set(sums "")
foreach(file IN LISTS files)
    file(SHA256 "${CROQUEL_WEB_FOLDER}/${file}" sum)
    string(APPEND listing "${file} ${sum}\n")
    list(APPEND sums "${sum}")
endforeach()
string(SHA256 CROQUEL_WEB_BUILD "${listing}")
string(SUBSTRING "${CROQUEL_WEB_BUILD}" 0 12 CROQUEL_WEB_BUILD)
file(SIZE "${CROQUEL_WEB_FOLDER}/${CROQUEL_WEB_PROGRAM}.wasm" CROQUEL_WASM_BYTES)

foreach(page index.html manifest.webmanifest)
    configure_file("${CROQUEL_WEB_TEMPLATES}/${page}.in" "${CROQUEL_WEB_FOLDER}/${page}" @ONLY)
    file(SHA256 "${CROQUEL_WEB_FOLDER}/${page}" sum)
    list(APPEND files "${page}")
    list(APPEND sums "${sum}")
    message(STATUS "Installing: ${CROQUEL_WEB_FOLDER}/${page}")
endforeach()

# As the page asks for them: its pages by their names, the rest with the
# build in the address.
set(entries "")
foreach(file sum IN ZIP_LISTS files sums)
    set(address "${file}")
    if(NOT file MATCHES "(^licences/|\\.html$)")
        set(address "${file}?v=${CROQUEL_WEB_BUILD}")
    endif()
    list(APPEND entries "    \"${address}\": \"${sum}\"")
endforeach()
list(JOIN entries ",\n" CROQUEL_WEB_FILES)
set(CROQUEL_WEB_FILES "{\n${CROQUEL_WEB_FILES},\n}")
configure_file("${CROQUEL_WEB_TEMPLATES}/sw.js.in" "${CROQUEL_WEB_FOLDER}/sw.js" @ONLY)
message(STATUS "Installing: ${CROQUEL_WEB_FOLDER}/sw.js (build ${CROQUEL_WEB_BUILD})")
