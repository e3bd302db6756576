# The browser build, from the same sources: configured by tools/build-web.sh with emcmake
# and MEWDRIFT_WEB_PREFIX, the libraries web/libs.sh built. Gives mewdrift_libs (what the
# game links) and the assets folder the game reads, which the module carries as its data.
set(MEWDRIFT_WEB_PREFIX "" CACHE PATH "The libraries web/libs.sh built (SDL2 and its image, font and sound parts, FreeType, HarfBuzz, libpng, zlib)")
if(NOT EXISTS "${MEWDRIFT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "MEWDRIFT_WEB_PREFIX must name the libraries web/libs.sh built (tools/build-web.sh does it)")
endif()
set(web "${CMAKE_CURRENT_LIST_DIR}")
set(MEWDRIFT_ASSETS_DIR "/assets")

# The typeface cut down to every character the sources hold (about 220 KB a face).
set(web_fonts "${CMAKE_BINARY_DIR}/fonts")
file(GLOB_RECURSE web_font_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${web_fonts}/NotoSansCJKjp-Regular.otf ${web_fonts}/NotoSansCJKjp-Bold.otf
  COMMAND /usr/bin/python3 ${web}/font_subset.py ${web_fonts} ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${web}/font_subset.py ${web_font_sources}
  VERBATIM)
add_custom_target(mewdrift_web_fonts DEPENDS ${web_fonts}/NotoSansCJKjp-Regular.otf ${web_fonts}/NotoSansCJKjp-Bold.otf)

# CMake would mangle the '$' of these JS library names on the command line.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

add_library(mewdrift_libs INTERFACE)
# The shims go first: libc++ 13 lacks <coroutine>, std::bit_cast and from_chars for double.
target_include_directories(mewdrift_libs BEFORE INTERFACE ${web}/shim)
target_include_directories(mewdrift_libs INTERFACE ${MEWDRIFT_WEB_PREFIX}/include/SDL2 ${MEWDRIFT_WEB_PREFIX}/include)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype SDL2 png16 z)
  target_link_libraries(mewdrift_libs INTERFACE ${MEWDRIFT_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
target_link_options(mewdrift_libs INTERFACE
  -sENVIRONMENT=web,node -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=32MB
  -lidbfs.js -lnodefs.js "SHELL:--pre-js ${web}/pre.js" "@${CMAKE_BINARY_DIR}/web-link.rsp"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_fonts}@/assets/fonts")
add_dependencies(mewdrift_libs mewdrift_web_fonts)
# The module is linked again when its data or its start-up script changes.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET mewdrift_libs PROPERTY INTERFACE_LINK_DEPENDS ${web}/pre.js ${web_assets}
  ${web_fonts}/NotoSansCJKjp-Regular.otf ${web_fonts}/NotoSansCJKjp-Bold.otf)
