# The libraries of the browser build, from the wasm prefix that scripts/web/libs.sh fills
# (CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH point there). Their static installs name their
# targets <name>-static; the game links the plain names, as on the desktop.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
foreach(library SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()

# Clang 14 takes a coroutine that starts its own next round (co_await, then a fresh call) for a
# function that calls itself forever; newer compilers know better.
list(APPEND WARNINGS -Wno-infinite-recursion)
