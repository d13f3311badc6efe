# The Windows build (cross-built here with mingw-w64: cmake/mingw-w64.cmake, preset `windows`).
# The programs are console programs with the C and C++ runtime linked in (-static: see
# CMakeLists.txt), the game's unused code left out (cmake/LeanLink.cmake); the zip that CPack
# makes holds a folder with blackjack.exe, the player's README and the licence. The tests: the
# unit tests under wine (CMAKE_CROSSCOMPILING_EMULATOR, scripts/wine-run), and the end-to-end
# tests, which the Linux build's pty harness runs on the seeded program under wine
# (tests/windows/).
set_target_properties(blackjack PROPERTIES LINK_FLAGS_RELEASE -s)

# The zip: one folder, blackjack-VERSION-windows-x64/, with blackjack.exe, the player's README
# and the licence as plain text with Windows' line ends (README.txt, LICENSE.txt), which
# Notepad and every other Windows editor shows as they are.
function(blackjack_windows_text source name)
  file(READ ${source} text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zip/${name} CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
blackjack_windows_text(${CMAKE_SOURCE_DIR}/packaging/README-windows.txt README.txt)
blackjack_windows_text(${CMAKE_SOURCE_DIR}/LICENSE LICENSE.txt)
install(TARGETS blackjack RUNTIME DESTINATION . COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/zip/README.txt ${CMAKE_BINARY_DIR}/zip/LICENSE.txt DESTINATION .
        COMPONENT game)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME blackjack)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

if(NOT BUILD_TESTING)
  return()
endif()
# GoogleTest from Debian's sources (googletest), built for Windows here: no download.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

enable_testing()
include(tests/libraries.cmake)
include(tests/programs.cmake)

# The linux build whose pty harness runs the end-to-end tests (its wine_e2e_tests).
set(BLACKJACK_HOST_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "The Linux build that runs the wine tests")

# The window's size at the start and after the end, in wine's console window (wineconsole) on an
# X server of its own: the check program starts the game there and reports the sizes.
add_executable(window_size_check tests/windows/window_size_check.cpp)
target_link_libraries(window_size_check PRIVATE blackjack_windows blackjack_warnings)
add_test(NAME WineconsoleWindowSize COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/wineconsole_test.sh
         $<TARGET_FILE:window_size_check> $<TARGET_FILE:blackjack-seeded>)
set_tests_properties(WineconsoleWindowSize PROPERTIES TIMEOUT 240)

# The zip as a player unpacks it (made anew in the test).
add_test(NAME WindowsZip COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/zip_test.sh ${CMAKE_BINARY_DIR}
         ${PROJECT_VERSION})

# The unit tests as one test under wine (a wine start for each of hundreds of tests would cost
# more than all of them).
add_test(NAME WindowsUnitTests COMMAND unit_tests --gtest_brief=1)

# The end-to-end tests: the Linux build's harness on `wine blackjack-seeded.exe SEED` and the
# probe. One test, its programs one at a time: side by side, wine's consoles slow each other
# down more than they gain on 2 cores.
add_test(NAME WindowsEndToEnd
         COMMAND ${BLACKJACK_HOST_BUILD}/wine_e2e_tests --gtest_brief=1)
set_tests_properties(WindowsEndToEnd PROPERTIES
  ENVIRONMENT "BLACKJACK_WINDOWS_BIN_DIR=${CMAKE_BINARY_DIR};BLACKJACK_WINE=${CMAKE_SOURCE_DIR}/scripts/wine-run"
  TIMEOUT 300)
# wine-run on a cold server: the programs and their output's pipe end.
add_test(NAME WineRunOnAColdServer COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/wine_run_test.sh
         ${CMAKE_SOURCE_DIR}/scripts/wine-run $<TARGET_FILE:blackjack>)
set_tests_properties(WineRunOnAColdServer PROPERTIES TIMEOUT 120)
# README's size of the Windows game (`make sizes` writes it).
add_test(NAME WindowsReadmeSize COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/sizes check README.md
                                       --windows $<TARGET_FILE:blackjack>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The programs and their imports: only Windows' own DLLs.
add_test(NAME WindowsImports COMMAND sh ${CMAKE_SOURCE_DIR}/tests/windows/imports_test.sh
         $<TARGET_FILE:blackjack> $<TARGET_FILE:blackjack-seeded>)
# The game and the probe in wine's console window, typed into under Xvfb.
include(${CMAKE_SOURCE_DIR}/tests/wineconsole/windows.cmake)
