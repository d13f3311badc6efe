# Where `cmake --install` puts the game, its manual page, its menu entry and its documents. Each
# goes in its own component, so that the Debian package can take the game and ship Debian's forms
# of the rest.
include(GNUInstallDirs)

# PREFIX/games, as Debian and the FHS have games, whatever the prefix.
set(BLACKJACK_GAMES_DIR games)
install(TARGETS blackjack RUNTIME DESTINATION ${BLACKJACK_GAMES_DIR} COMPONENT game)
# The menu's entry starts the game by its installed path, which only the install knows (`cmake
# --install --prefix`): written then, and listed with the installed files for `make uninstall`.
install(CODE "
  set(BLACKJACK_GAME \"\${CMAKE_INSTALL_PREFIX}/${BLACKJACK_GAMES_DIR}/blackjack\")
  set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/blackjack.desktop\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/blackjack.desktop.in \"\$ENV{DESTDIR}\${entry}\"
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")"
  COMPONENT game)
install(FILES man/blackjack.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT manual)
# The README beside the documents it links to, its picture and the table of terminals (a doc/
# folder inside the documents' folder would repeat the name); the guide to the sources stays with
# them.
file(READ README.md BLACKJACK_README)
string(REPLACE "](doc/" "](" BLACKJACK_README "${BLACKJACK_README}")
string(REPLACE "[doc/" "[" BLACKJACK_README "${BLACKJACK_README}")
string(REPLACE "[HACKING.md](HACKING.md)" "HACKING.md in the game's sources" BLACKJACK_README
               "${BLACKJACK_README}")
set(BLACKJACK_INSTALLED_README ${CMAKE_BINARY_DIR}/installed/README.md)
file(CONFIGURE OUTPUT ${BLACKJACK_INSTALLED_README} CONTENT "${BLACKJACK_README}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
install(FILES ${BLACKJACK_INSTALLED_README} doc/table.svg doc/terminals.md LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
