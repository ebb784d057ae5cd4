# Assembles the web page's folder (run by CMake at build time, see CMakeLists.txt): copies the
# page, the module, the icons and the licences into SITE, then writes the service worker with
# the list of those files and a version made of their contents, so that a page changed in
# any file replaces every file a browser keeps for it offline, and an unchanged one keeps
# them.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons ${SITE}/licences)

# The page's Content Security Policy: its own files only, WebAssembly compiled, and the one
# style sheet Qt writes into the element it draws in, by its hash (a Qt that writes another
# has the browser's test fail on the style refused).
set(qt_style_hash "sha256-LBwjDiccffvKdXKK8mIgsJlJZxarwuXfmTSMd9LN0tM=")
set(CSP "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' '${qt_style_hash}'; img-src 'self' data:; object-src 'none'; base-uri 'none'; form-action 'none'")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
foreach(file page.css page.js manifest.webmanifest licences.html)
  file(COPY ${SOURCE}/${file} DESTINATION ${SITE})
endforeach()
foreach(file tovrane.js tovrane.wasm qtloader.js)
  file(COPY ${PROGRAM}/${file} DESTINATION ${SITE})
endforeach()
file(COPY ${ICON_SVG} DESTINATION ${SITE}/icons)
foreach(icon IN LISTS ICONS)
  file(COPY ${icon} DESTINATION ${SITE}/icons)
endforeach()
configure_file(${LICENCE} ${SITE}/licences/tovrane.txt COPYONLY)
configure_file(${QT_COPYRIGHT} ${SITE}/licences/qt.txt COPYONLY)
configure_file(${LIBERATION_COPYRIGHT} ${SITE}/licences/liberation-fonts.txt COPYONLY)

# Every file but the worker itself, as the page asks for them ("./" is the page).
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(contents "")
set(list "    './',\n")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND contents "${file} ${sum}\n")
  string(APPEND list "    './${file}',\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${list}")
configure_file(${SOURCE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
