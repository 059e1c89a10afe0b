# The browser build's game: icecream.js + icecream.wasm + icecream.data (the game's data, packed
# at /assets where the game looks beside its "executable"), for the page in web/ that
# scripts/web.sh puts around them.
# The probe answers only the page and the safe area comes only from it, so nothing in the game
# refers to them: they join the executable itself, where the linker keeps their exported functions.
add_executable(icecream src/app/web/browser_main.cpp src/app/web/browser_probe.cpp
                        src/app/web/browser_safe_area.cpp)
target_compile_options(icecream PRIVATE ${WARNINGS})
target_link_libraries(icecream PRIVATE game)

# Sounds come from a native build of the generator (ICECREAM_NATIVE_SOUNDS): the generator is never
# run as wasm. Long ones ship as OGG Vorbis, which the mixer decodes with stb_vorbis; short ones
# stay WAV, where Vorbis's own headers would outweigh the saving.
set(ICECREAM_NATIVE_SOUNDS "" CACHE PATH "Folder of the WAV files written by a native soundgen")
if(NOT IS_DIRECTORY "${ICECREAM_NATIVE_SOUNDS}")
  message(FATAL_ERROR "ICECREAM_NATIVE_SOUNDS must name the sounds of a native build (build/assets/sounds)")
endif()
find_program(OGGENC oggenc REQUIRED)
set(ICECREAM_OGG_FROM_BYTES 32768 CACHE STRING "WAV files at least this large ship as OGG Vorbis")
set(WEB_DATA ${CMAKE_BINARY_DIR}/data)
file(GLOB NATIVE_WAVS CONFIGURE_DEPENDS ${ICECREAM_NATIVE_SOUNDS}/*.wav)
set(WEB_SOUNDS)
foreach(wav ${NATIVE_WAVS})
  get_filename_component(name ${wav} NAME_WE)
  file(SIZE ${wav} bytes)
  if(bytes GREATER_EQUAL ICECREAM_OGG_FROM_BYTES)
    set(out ${WEB_DATA}/sounds/${name}.ogg)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DATA}/sounds
      COMMAND ${OGGENC} --quiet --quality=2 -o ${out} ${wav}
      DEPENDS ${wav} VERBATIM)
  else()
    set(out ${WEB_DATA}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${wav} ${out} DEPENDS ${wav} VERBATIM)
  endif()
  list(APPEND WEB_SOUNDS ${out})
endforeach()
add_custom_target(web_sounds DEPENDS ${WEB_SOUNDS})
add_dependencies(icecream web_sounds)

file(GLOB_RECURSE SOURCE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/* ${CMAKE_SOURCE_DIR}/assets/fonts/*
  ${CMAKE_SOURCE_DIR}/assets/lang/*)
set_target_properties(icecream PROPERTIES LINK_DEPENDS "${WEB_SOUNDS};${SOURCE_DATA}")

# SDL2's audio needs these two library functions kept; written in a response file because CMake
# would turn the '$' into '$$' on the command line.
file(WRITE ${CMAKE_BINARY_DIR}/keep-functions.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
target_link_options(icecream PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMAX_WEBGL_VERSION=2
  # SDL's renderer needs no WebGL extension; turning every one on took a tenth of a second of the
  # first frame's wait (a call into the GPU process for each).
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]
  -lidbfs.js
  "@${CMAKE_BINARY_DIR}/keep-functions.rsp"
  # SHELL: keeps each pair whole (CMake would merge the repeated option names).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/art@/assets/art"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/fonts@/assets/fonts"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/lang@/assets/lang"
  "SHELL:--preload-file ${WEB_DATA}/sounds@/assets/sounds"
  # The font licence ships beside the page (fonts-licence.txt), not inside the data.
  "SHELL:--exclude-file *OFL.txt")
