# What the test programs share, each built once: the support code (fakes, golden screens, the
# game on a rigged deck) and the pseudo-terminal harness.
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(blackjack_test_support STATIC ${SUPPORT_SOURCES})
target_include_directories(blackjack_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(blackjack_test_support PRIVATE
                           BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(blackjack_test_support PUBLIC blackjack_game blackjack_terminal GTest::gtest
                                             PRIVATE blackjack_warnings)

add_library(blackjack_pty STATIC ${CMAKE_SOURCE_DIR}/tests/e2e/pty_session.cpp)
target_include_directories(blackjack_pty PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(blackjack_pty PRIVATE BLACKJACK_BIN_DIR="${CMAKE_BINARY_DIR}")
target_link_libraries(blackjack_pty PUBLIC PkgConfig::VTERM util PRIVATE blackjack_warnings)
