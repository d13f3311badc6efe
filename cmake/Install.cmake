# Where `cmake --install` puts the game, its manual page and its documents. Each goes in its own
# component, so that the Debian package can take the game and ship Debian's forms of the rest.
include(GNUInstallDirs)

install(TARGETS blackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES man/blackjack.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT manual)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
# The README's picture, where the README looks for it.
install(FILES doc/table.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc COMPONENT documents)
