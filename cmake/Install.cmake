# Where `cmake --install` puts the game, its manual page and its documents. Each goes in its own
# component, so that the Debian package can take the game and ship Debian's forms of the rest.
include(GNUInstallDirs)

install(TARGETS blackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES man/blackjack.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT manual)
# The README beside its picture, which it finds there (a doc/ folder inside the documents' folder
# would repeat the name).
file(READ README.md BLACKJACK_README)
string(REPLACE "](doc/table.svg)" "](table.svg)" BLACKJACK_README "${BLACKJACK_README}")
set(BLACKJACK_INSTALLED_README ${CMAKE_BINARY_DIR}/installed/README.md)
file(CONFIGURE OUTPUT ${BLACKJACK_INSTALLED_README} CONTENT "${BLACKJACK_README}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS README.md)
install(FILES ${BLACKJACK_INSTALLED_README} doc/table.svg LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT documents)
