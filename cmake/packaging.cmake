# The Debian package: `cpack -G DEB` in a build folder makes
# kesto_<version>-<release>_<arch>.deb.
#
# It holds the program, its panel file in share/kesto/ (where the program
# looks from its own folder), the simulated analyser, kesto-export,
# kesto-archive, a desktop entry with its icon, the four manual pages, and
# the copyright and changelog Debian asks of every package (lintian checks
# them). Qt comes from Debian's own runtime packages: dpkg-shlibdeps reads
# them off the binaries, except the platform plugins and the database
# drivers, which Qt loads at run time and no binary names.

set(CPACK_PACKAGE_CONTACT "Kesto companion maintainers <maintainers@kesto.example.org>")
# The package's own revision of the project version: a rebuild of the same
# sources for Debian alone (packaging, not program) counts it up.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(KESTO_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kesto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kesto.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# kesto.svg rendered, for desktops that draw no SVG (rsvg-convert -w N -h N).
foreach(size 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/kesto-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME kesto.png)
endforeach()

# Manual pages and the changelog are installed compressed, without a name or
# a time stamp in the gzip header, so that two builds give the same package.
set(KESTO_MAN_DIR ${PROJECT_BINARY_DIR}/man)
set(kesto_compressed)
function(kesto_compress source compressed)
    add_custom_command(OUTPUT ${compressed}
        COMMAND sh -c "gzip -9n -c \"$0\" >\"$1\"" ${source} ${compressed}
        DEPENDS ${source} VERBATIM)
endfunction()
foreach(page kesto kesto-export kesto-archive kesto-analyser-sim)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${page}.1.in ${KESTO_MAN_DIR}/${page}.1
                   @ONLY)
    kesto_compress(${KESTO_MAN_DIR}/${page}.1 ${KESTO_MAN_DIR}/${page}.1.gz)
    list(APPEND kesto_compressed ${KESTO_MAN_DIR}/${page}.1.gz)
    install(FILES ${KESTO_MAN_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(kesto_doc ${PROJECT_BINARY_DIR}/doc)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${kesto_doc}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in ${kesto_doc}/changelog.Debian
               @ONLY)
kesto_compress(${kesto_doc}/changelog.Debian ${kesto_doc}/changelog.Debian.gz)
list(APPEND kesto_compressed ${kesto_doc}/changelog.Debian.gz)
install(FILES ${kesto_doc}/copyright ${kesto_doc}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(kesto_compressed_docs ALL DEPENDS ${kesto_compressed})

# The package is not meant for Debian's archive, so its first changelog entry
# closes no request-for-packaging bug.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kesto)

# A stripped package build (CPACK_STRIP_FILES) also drops the compiler's
# notes, as Debian's own packaging does; this runs after every install rule
# of the folders above.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    foreach(program kesto kesto-export kesto-archive kesto-analyser-sim)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kesto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kesto companion maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "\
Connects to the Kesto roast-colour analyser over a serial line, keeps every
measurement in a dated log file, reads log files back and exports coffee
cupping sheets as Excel 97-2003 workbooks. Includes kesto-export, which turns
log files into cupping sheets from the command line, kesto-archive, which
adds their readings to the measurement archive, and a simulated analyser
for trying the program without the instrument.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a platform plugin Qt cannot open a window (xcb, wayland, offscreen);
# without the SQLite driver there is no archive.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Qt's own texts (the buttons of a question, the file dialog) in the
# language of the panel's translation; the PostgreSQL driver, for a shared
# archive on a server, which not every lab has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql")

include(CPack)
