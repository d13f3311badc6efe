# The game in real terminal emulators under Xvfb (tests/terminals/): the programs they run inside,
# and the test that drives them with xdotool. In the plain build only: the sanitizers' build would
# test the same game in the same terminals again, at twice the time.
add_library(blackjack_events STATIC ${CMAKE_SOURCE_DIR}/tests/terminals/events.cpp)
target_include_directories(blackjack_events PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(blackjack_events PRIVATE blackjack_warnings)

add_executable(marked_game ${CMAKE_SOURCE_DIR}/tests/terminals/marked_game.cpp)
target_link_libraries(marked_game PRIVATE blackjack_program blackjack_events blackjack_warnings)
add_executable(raw_bytes ${CMAKE_SOURCE_DIR}/tests/terminals/raw_bytes.cpp)
target_link_libraries(raw_bytes PRIVATE blackjack_events blackjack_warnings)
set_target_properties(marked_game raw_bytes PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The harness, shared with the test of wine's console window (tests/wineconsole/).
add_library(blackjack_real_terminals STATIC
  ${CMAKE_SOURCE_DIR}/tests/terminals/terminal_checks.cpp
  ${CMAKE_SOURCE_DIR}/tests/terminals/emulator_run.cpp
  ${CMAKE_SOURCE_DIR}/tests/terminals/window_picture.cpp
  ${CMAKE_SOURCE_DIR}/tests/terminals/x_display.cpp)
target_include_directories(blackjack_real_terminals PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(blackjack_real_terminals PUBLIC blackjack_test_support GTest::gtest
                                               PRIVATE blackjack_warnings)
target_compile_definitions(blackjack_real_terminals PRIVATE BLACKJACK_BIN_DIR="${CMAKE_BINARY_DIR}"
                                                            BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_executable(real_terminal_tests
  ${CMAKE_SOURCE_DIR}/tests/terminals/real_terminal_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/terminals/emulators.cpp)
target_link_libraries(real_terminal_tests PRIVATE blackjack_real_terminals blackjack_test_support
                                                  GTest::gtest_main blackjack_warnings)
target_compile_definitions(real_terminal_tests PRIVATE BLACKJACK_BIN_DIR="${CMAKE_BINARY_DIR}"
                                                       BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_dependencies(real_terminal_tests marked_game raw_bytes terminal_probe)
if(NOT BLACKJACK_SANITIZE)
  gtest_discover_tests(real_terminal_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
endif()
