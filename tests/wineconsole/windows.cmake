# The Windows build's programs for wine's console window (tests/wineconsole/): the seeded game
# that sends each wait for a key as an event, as in the real terminals, and the test that the
# Linux build's harness runs on them and on the probe.
add_executable(marked_game tests/terminals/marked_game.cpp tests/terminals/events.cpp)
target_link_libraries(marked_game PRIVATE blackjack_program blackjack_warnings)
target_include_directories(marked_game PRIVATE ${CMAKE_SOURCE_DIR}/tests)
blackjack_lean_program(marked_game)
add_test(NAME Wineconsole COMMAND ${BLACKJACK_HOST_BUILD}/wineconsole_tests --gtest_brief=1)
set_tests_properties(Wineconsole PROPERTIES
  ENVIRONMENT "BLACKJACK_WINDOWS_BIN_DIR=${CMAKE_BINARY_DIR}" TIMEOUT 300)
