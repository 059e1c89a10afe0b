# `cmake --install` lays the game out as a desktop program: the binary in bin/, its data in
# share/icecream-stall/ (found relative to the binary), a desktop entry, icons, AppStream metainfo
# and a man page. CPack turns the same layout into a Debian package (scripts/package.sh).
include(GNUInstallDirs)

set(ICECREAM_PACKAGE icecream-stall)

set(ICECREAM_APP_ID "com.icecreamstall.game" CACHE STRING "Desktop and AppStream id of the game")
set(ICECREAM_HOMEPAGE "https://icecreamstall.com" CACHE STRING
  "Home page named in the AppStream file; its screenshots/ folder holds the listed pictures")
set(ICECREAM_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX expression of the game's licence")
set(ICECREAM_MAINTAINER "Ice Cream Stall developers <games@icecreamstall.com>" CACHE STRING
  "Maintainer of the Debian package")

# Packaging builds only what it ships; `install` must not rebuild the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${PACKAGING}/icecream-stall.desktop.in ${CMAKE_BINARY_DIR}/packaging/${ICECREAM_APP_ID}.desktop @ONLY)
configure_file(${PACKAGING}/icecream-stall.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${ICECREAM_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING}/icecream.6 ${CMAKE_BINARY_DIR}/packaging/icecream.6 @ONLY)
# Man pages ship compressed, as Debian's policy asks; -n keeps the archive free of a time stamp.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/icecream.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/icecream.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/icecream.6 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/icecream.6.gz)

set(DATA_DEST ${CMAKE_INSTALL_DATADIR}/${ICECREAM_DATA_NAME})
install(TARGETS icecream RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/art ${CMAKE_SOURCE_DIR}/assets/fonts ${CMAKE_SOURCE_DIR}/assets/lang
        DESTINATION ${DATA_DEST})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/sounds DESTINATION ${DATA_DEST})
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ICECREAM_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ICECREAM_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/icecream.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ICECREAM_PACKAGE})
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ICECREAM_APP_ID}.png)
endforeach()
install(FILES ${ICON_SVG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ICECREAM_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ICECREAM_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game of making and serving ice creams")
set(CPACK_PACKAGE_DESCRIPTION "Customers sit down at the counter with an order; make the ice cream at \
two stations and serve it before the clock runs out. Twenty levels, coins that buy faster mixers.")
set(CPACK_PACKAGE_CONTACT ${ICECREAM_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ICECREAM_HOMEPAGE})
# Dependencies are read off the binary's shared libraries (dpkg-shlibdeps), not listed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_mixer is opened by the game when it wants a sound device, not linked, so shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libsdl2-mixer-2.0-0)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
