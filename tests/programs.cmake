# The test programs that the Linux and the Windows build both make, after tests/libraries.cmake:
# each build then registers them as its tests (CMakeLists.txt, cmake/Windows.cmake).

# The tests' build of the game: seeded from its argument, and it marks each wait for a key so that
# the end-to-end tests know when the screen is complete.
add_executable(blackjack-seeded tests/seeded/seeded_main.cpp)
target_link_libraries(blackjack-seeded PRIVATE blackjack_program blackjack_warnings)
blackjack_lean_program(blackjack-seeded)

# A test program of the terminal layer alone (its keys, its abort).
add_executable(terminal_probe tests/probe/terminal_probe.cpp tests/terminals/events.cpp)
target_link_libraries(terminal_probe PRIVATE blackjack_${BLACKJACK_PLATFORM} blackjack_warnings)
target_include_directories(terminal_probe PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# The unit tests of every folder that the build has (cmake/Folder.cmake), as one program.
get_property(UNIT_TESTS GLOBAL PROPERTY BLACKJACK_UNIT_TESTS)
add_executable(unit_tests ${UNIT_TESTS})
target_compile_definitions(unit_tests PRIVATE BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(unit_tests PRIVATE blackjack_test_support blackjack_program blackjack_picture
                                         GTest::gtest_main GTest::gmock blackjack_warnings)
