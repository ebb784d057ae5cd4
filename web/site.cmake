# Assembles the web page's folders (run by CMake at build time, see CMakeLists.txt).
#
# SITE: the page written by the page maker, its loader, the module, the fonts the page asks
# for (subset from Liberation Sans to the characters a sheet shows and a player types), the
# manifest, the icons and the licences; then the service worker with the list of those files
# and a version made of their contents, so that a page changed in any file replaces every
# file a browser keeps for it offline, and an unchanged one keeps them.
# FLOOR: the same page with no script, with its style sheet, fonts and icons.
file(REMOVE_RECURSE ${SITE} ${FLOOR})
file(MAKE_DIRECTORY ${SITE}/icons ${SITE}/licences ${SITE}/fonts ${FLOOR})

execute_process(COMMAND ${PAGE_MAKER} ${SITE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PAGE_MAKER} ${FLOOR} --no-script COMMAND_ERROR_IS_FATAL ANY)

# The fonts the page preloads, each a face of Liberation Sans: fonts/liberation-sans-bold.woff2
# is LiberationSans-Bold.ttf.
file(READ ${SITE}/index.html page)
string(REGEX MATCHALL "fonts/liberation-sans-[a-z-]+\\.woff2" fonts "${page}")
list(REMOVE_DUPLICATES fonts)
if(NOT fonts)
  message(FATAL_ERROR "The page asks for no font")
endif()
# Printable ASCII and Latin-1, the dashes, quotes, bullet, ellipsis and euro sign: what a
# sheet shows, and what a player types into it on a Western keyboard. Anything else is drawn
# in the browser's own sans-serif.
set(characters "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC")
foreach(font IN LISTS fonts)
  string(REGEX REPLACE "^fonts/liberation-sans-(.*)\\.woff2$" "\\1" style ${font})
  string(REPLACE "-" ";" words ${style})
  set(face "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND face ${first}${rest})
  endforeach()
  execute_process(
    COMMAND ${PYTHON} -m fontTools.subset ${FONTS}/LiberationSans-${face}.ttf
            --unicodes=${characters} --flavor=woff2 --no-hinting --desubroutinize
            --layout-features=kern --output-file=${SITE}/${font}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

foreach(file page.js manifest.webmanifest licences.html)
  file(COPY ${SOURCE}/${file} DESTINATION ${SITE})
endforeach()
get_filename_component(module_dir ${MODULE} DIRECTORY)
foreach(file tovrane.js tovrane.wasm)
  file(COPY ${module_dir}/${file} DESTINATION ${SITE})
endforeach()
file(COPY ${ICON_SVG} DESTINATION ${SITE}/icons)
foreach(icon IN LISTS ICONS)
  file(COPY ${icon} DESTINATION ${SITE}/icons)
endforeach()
configure_file(${LICENCE} ${SITE}/licences/tovrane.txt COPYONLY)
configure_file(${LIBERATION_COPYRIGHT} ${SITE}/licences/liberation-fonts.txt COPYONLY)
configure_file(${EMSCRIPTEN_COPYRIGHT} ${SITE}/licences/emscripten.txt COPYONLY)

# The floor: what the page shows before any script, fetching the same files for it.
file(COPY ${SITE}/page.css ${SITE}/fonts ${SITE}/icons ${SITE}/manifest.webmanifest
     DESTINATION ${FLOOR})

# What the sheet needs to open with no network, as the page asks for it ("./" is the page):
# every file but the worker itself, the licences and the bitmap icons, which are kept when
# first asked for (the licences when read, the icons when the page is installed). The
# version is made of every file's contents.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(contents "")
set(list "    './',\n")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND contents "${file} ${sum}\n")
  if(NOT file MATCHES "^licences" AND NOT file MATCHES "\\.png$")
    string(APPEND list "    './${file}',\n")
  endif()
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${list}")
configure_file(${SOURCE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)
