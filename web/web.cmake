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

# The assets and the faces in one package beside the module, fetched and unpacked by the
# page itself (web/pre.js) while the module compiles.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/mewdrift.data
  COMMAND /usr/bin/python3 ${web}/pack_data.py ${CMAKE_BINARY_DIR}/mewdrift.data
          ${CMAKE_SOURCE_DIR}/assets@/assets ${web_fonts}@/assets/fonts
  DEPENDS ${web}/pack_data.py ${web_assets} ${web_fonts}/NotoSansCJKjp-Regular.otf ${web_fonts}/NotoSansCJKjp-Bold.otf
  VERBATIM)
add_custom_target(mewdrift_web_data DEPENDS ${CMAKE_BINARY_DIR}/mewdrift.data)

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
  -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency  # the page waits for its WebGL probe
  -lidbfs.js -lnodefs.js "SHELL:--pre-js ${web}/pre.js" "@${CMAKE_BINARY_DIR}/web-link.rsp")
add_dependencies(mewdrift_libs mewdrift_web_data)
# The module is linked again when its start-up script changes.
set_property(TARGET mewdrift_libs PROPERTY INTERFACE_LINK_DEPENDS ${web}/pre.js)
