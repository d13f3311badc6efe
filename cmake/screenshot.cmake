# The picture of the table in the README: the SVG writer, the tool that draws the picture, and the
# test that the committed picture is what the tool draws now.
add_library(blackjack_picture STATIC src/picture/window_svg.cpp)
target_link_libraries(blackjack_picture PRIVATE blackjack_warnings)
target_link_libraries(blackjack_picture PUBLIC blackjack_console)
target_link_libraries(unit_tests PRIVATE blackjack_picture)

add_executable(screenshot tools/screenshot.cpp)
target_link_libraries(screenshot PRIVATE blackjack_warnings)
target_link_libraries(screenshot PRIVATE blackjack_game blackjack_picture)
set_target_properties(screenshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_test(NAME Screenshot.CommittedPictureIsCurrent
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:screenshot>
                 -DPICTURE=${CMAKE_SOURCE_DIR}/doc/table.svg
                 -DDRAWN=${CMAKE_BINARY_DIR}/table.svg -P ${CMAKE_SOURCE_DIR}/cmake/check_picture.cmake)
