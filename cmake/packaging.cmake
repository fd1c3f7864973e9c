# The Debian package: `cpack -G DEB` in a build folder makes kesto_<version>_<arch>.deb.
#
# It holds the program, its panel file in share/kesto/ (where the program
# looks from its own folder), the simulated analyser, kesto-export, and a
# desktop entry with its icon. Qt comes from Debian's own runtime packages:
# dpkg-shlibdeps reads them off the binaries, except the platform plugins,
# which Qt loads at run time and no binary names.

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kesto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kesto.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kesto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kesto companion maintainers")
set(CPACK_PACKAGE_CONTACT "Kesto companion maintainers <maintainers@kesto.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program for the Kesto roast-colour analyser")
set(CPACK_PACKAGE_DESCRIPTION "\
Connects to the Kesto roast-colour analyser over a serial line, keeps every
measurement in a dated log file, reads log files back and exports coffee
cupping sheets as Excel 97-2003 workbooks. Includes kesto-export, which turns
log files into cupping sheets from the command line, and a simulated analyser
for trying the program without the instrument.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a platform plugin Qt cannot open a window (xcb, wayland, offscreen).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
