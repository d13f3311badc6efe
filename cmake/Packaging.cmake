# The Debian package, made by `make package` (cpack): the game under /usr/games, the manual page,
# the changelog and the text documents compressed as Debian wants them (the picture is no text),
# and Debian's copyright file in place of the licence.
set(DEBIAN_FILES ${CMAKE_BINARY_DIR}/debian)
# The README's link to the table of terminals names the table's compressed file.
string(REPLACE "](terminals.md)" "](terminals.md.gz)" BLACKJACK_DEBIAN_README "${BLACKJACK_README}")
file(CONFIGURE OUTPUT ${DEBIAN_FILES}/README.md CONTENT "${BLACKJACK_DEBIAN_README}" @ONLY)
set(DEBIAN_GZIPPED ${DEBIAN_FILES}/blackjack.6.gz ${DEBIAN_FILES}/changelog.gz
                   ${DEBIAN_FILES}/README.md.gz ${DEBIAN_FILES}/terminals.md.gz)
set(DEBIAN_TO_GZIP man/blackjack.6 packaging/changelog ${DEBIAN_FILES}/README.md doc/terminals.md)
set(DEBIAN_GZIP_COMMANDS)
foreach(source IN LISTS DEBIAN_TO_GZIP)
  cmake_path(ABSOLUTE_PATH source)
  cmake_path(GET source FILENAME name)
  # -n: no name or time stamp in the file, so the package is the same each time it is made.
  list(APPEND DEBIAN_GZIP_COMMANDS
       COMMAND sh -c "gzip -9n -c '${source}' > '${DEBIAN_FILES}/${name}.gz'")
endforeach()
add_custom_command(
  OUTPUT ${DEBIAN_GZIPPED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DEBIAN_FILES}
  ${DEBIAN_GZIP_COMMANDS}
  DEPENDS ${DEBIAN_TO_GZIP}
  COMMENT "Compressing the manual page, the changelog and the documents for the Debian package"
  VERBATIM)
add_custom_target(debian_files ALL DEPENDS ${DEBIAN_GZIPPED})

install(FILES ${DEBIAN_FILES}/blackjack.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES packaging/copyright ${DEBIAN_FILES}/changelog.gz ${DEBIAN_FILES}/README.md.gz
        ${DEBIAN_FILES}/terminals.md.gz doc/table.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

# As Debian's own packages are stripped: no compiler notes either (CPack strips the rest).
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BLACKJACK_GAMES_DIR}/blackjack\")"
  COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blackjack)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The blackjack authors <blackjack@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of Blackjack against a computer dealer, in the terminal")
# CPack indents each line under the summary; it does not wrap them.
set(CPACK_PACKAGE_DESCRIPTION
    "A one-player game of Blackjack for the text terminal, played with the keys
N, D, H, S and X. The cards are coloured boxes of text characters, and the
game counts the rounds that each side wins in a match. A Blackjack is a hand
of two aces and beats every other hand; the dealer stands on a soft 17; a
hand holds six cards at most. There are no bets.
.
It needs a terminal window of at least 78 columns by 28 rows, and works in
xterm and its family, tmux, screen, the Linux console and over ssh, with or
without colours.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The package's one time, for every file in it: see package_time.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/package_time.cmake)
set(CPACK_BLACKJACK_SOURCE_DIR ${CMAKE_SOURCE_DIR})

# One package of the game and the Debian files; the plain manual page and the licence stay out.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
