# The Linux build's harness for wine's console window (tests/wineconsole/): the real terminals'
# display, pictures and keys on the Windows build's programs. The Windows build's CTest runs it
# (tests/wineconsole/windows.cmake), as it runs wine_e2e_tests.
add_executable(wineconsole_tests ${CMAKE_SOURCE_DIR}/tests/wineconsole/wineconsole_test.cpp)
target_link_libraries(wineconsole_tests PRIVATE blackjack_real_terminals GTest::gtest_main
                                                blackjack_warnings)
target_compile_definitions(wineconsole_tests PRIVATE BLACKJACK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
