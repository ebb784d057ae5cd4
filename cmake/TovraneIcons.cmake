# The program's icon, made at build time from packaging/tovrane.svg, the one drawing every
# icon comes from: PNG bitmaps at each size some platform asks for (rsvg-convert), the
# window icon's bitmaps as C++ arrays of pixels (cmake/icon_pixels.py, in Python) and, in a
# build for Windows, a Windows .ico of the 16, 24, 32, 48 and 256 px ones (icotool). Any
# other icon format comes from the same bitmaps here.
#
#   TOVRANE_ICON_SVG     the drawing
#   TOVRANE_ICON_SIZES   the sizes of the bitmaps, in pixels
#   TOVRANE_WINDOW_ICON_SIZES  those the window's icon is built from: the sizes window
#                        managers and task switchers use (larger ones would only weigh on
#                        the program's memory and the window manager's)
#   TOVRANE_ICON_DIR     the folder the bitmaps are written to, as tovrane-<size>.png
#   TOVRANE_WINDOW_ICON_PIXELS  the window icon's pixels, a C++ source defining
#                        tovrane::kWindowIconBitmaps (window/window_icon_bitmaps.h)
#   TOVRANE_ICON_ICO     the Windows icon, in a build for Windows
#   tovrane_draw_icon(SIZE FOLDER)  draws another size, e.g. the web page's
#   tovrane_icons        a target that makes them all; whatever uses one depends on it, so
#                        that every generator (Makefiles too) makes them first

set(TOVRANE_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/tovrane.svg)
set(TOVRANE_ICON_SIZES 16 24 32 48 64 128 256)
set(TOVRANE_WINDOW_ICON_SIZES 16 24 32 48 64)
set(TOVRANE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(TOVRANE_WINDOW_ICON_PIXELS ${TOVRANE_ICON_DIR}/window_icon_pixels.cpp)
set(TOVRANE_ICON_ICO ${TOVRANE_ICON_DIR}/tovrane.ico)
set(_tovrane_ico_sizes 16 24 32 48 256)

find_program(TOVRANE_RSVG_CONVERT rsvg-convert REQUIRED)
# Run on the machine that builds, in a cross build too.
find_program(TOVRANE_PYTHON python3 REQUIRED)

# tovrane_draw_icon(SIZE FOLDER) draws the SIZE px bitmap as FOLDER/tovrane-SIZE.png, for
# whatever depends on that file.
function(tovrane_draw_icon size folder)
  set(png ${folder}/tovrane-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TOVRANE_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
            --format=png --output=${png} ${TOVRANE_ICON_SVG}
    DEPENDS ${TOVRANE_ICON_SVG}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
endfunction()

set(_tovrane_icon_pngs)
foreach(size IN LISTS TOVRANE_ICON_SIZES)
  tovrane_draw_icon(${size} ${TOVRANE_ICON_DIR})
  list(APPEND _tovrane_icon_pngs ${TOVRANE_ICON_DIR}/tovrane-${size}.png)
endforeach()

set(_tovrane_window_icon_pngs)
foreach(size IN LISTS TOVRANE_WINDOW_ICON_SIZES)
  list(APPEND _tovrane_window_icon_pngs ${TOVRANE_ICON_DIR}/tovrane-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${TOVRANE_WINDOW_ICON_PIXELS}
  COMMAND ${TOVRANE_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/icon_pixels.py
          ${TOVRANE_WINDOW_ICON_PIXELS} ${_tovrane_window_icon_pngs}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/icon_pixels.py ${_tovrane_window_icon_pngs}
  COMMENT "Writing out the window icon's pixels"
  VERBATIM)

if(WIN32)
  find_program(TOVRANE_ICOTOOL icotool REQUIRED)
  # The small sizes as plain bitmaps, which every Windows version reads; 256 px stored as PNG,
  # as Windows Vista and later expect it (a fraction of the size).
  set(_tovrane_ico_args)
  set(_tovrane_ico_depends)
  foreach(size IN LISTS _tovrane_ico_sizes)
    if(size EQUAL 256)
      list(APPEND _tovrane_ico_args --raw=${TOVRANE_ICON_DIR}/tovrane-${size}.png)
    else()
      list(APPEND _tovrane_ico_args ${TOVRANE_ICON_DIR}/tovrane-${size}.png)
    endif()
    list(APPEND _tovrane_ico_depends ${TOVRANE_ICON_DIR}/tovrane-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${TOVRANE_ICON_ICO}
    COMMAND ${TOVRANE_ICOTOOL} --create --output=${TOVRANE_ICON_ICO} ${_tovrane_ico_args}
    DEPENDS ${_tovrane_ico_depends}
    COMMENT "Packing the Windows icon"
    VERBATIM)
  add_custom_target(tovrane_icons
                    DEPENDS ${_tovrane_icon_pngs} ${TOVRANE_WINDOW_ICON_PIXELS} ${TOVRANE_ICON_ICO})
else()
  add_custom_target(tovrane_icons DEPENDS ${_tovrane_icon_pngs} ${TOVRANE_WINDOW_ICON_PIXELS})
endif()
