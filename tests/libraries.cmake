# What the test programs share, each built once: the game on a window model (without GoogleTest,
# for the screenshot tool too), the support code (fakes, golden screens, the game's fixture) and,
# in the Linux build, the pseudo-terminal harness.
add_library(blackjack_game_model STATIC ${CMAKE_SOURCE_DIR}/tests/support/game_model.cpp
                                        ${CMAKE_SOURCE_DIR}/tests/support/scripted_keys.cpp
                                        ${CMAKE_SOURCE_DIR}/tests/support/card_names.cpp)
target_include_directories(blackjack_game_model PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(blackjack_game_model PUBLIC blackjack_game PRIVATE blackjack_warnings)

add_library(blackjack_test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/case_name.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/support/fake_input.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/support/fake_terminal.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/support/golden.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/support/key_table.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/support/screen_text.cpp)
target_include_directories(blackjack_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(blackjack_test_support PRIVATE
                           BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(blackjack_test_support PUBLIC blackjack_game_model blackjack_terminal
                                             GTest::gtest PRIVATE blackjack_warnings)

if(WIN32)
  return()
endif()
add_library(blackjack_pty STATIC ${CMAKE_SOURCE_DIR}/tests/e2e/pty_session.cpp
                                 ${CMAKE_SOURCE_DIR}/tests/e2e/vterm_cell.cpp
                                 ${CMAKE_SOURCE_DIR}/tests/e2e/vterm_input.cpp
                                 ${CMAKE_SOURCE_DIR}/tests/e2e/piped_run.cpp)
target_include_directories(blackjack_pty PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(blackjack_pty PRIVATE BLACKJACK_BIN_DIR="${CMAKE_BINARY_DIR}")
target_link_libraries(blackjack_pty PUBLIC PkgConfig::VTERM util blackjack_terminal PRIVATE blackjack_warnings)
