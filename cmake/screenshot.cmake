# The picture of the table in the README: the tool that draws it (the game on the tests' window
# model, through the SVG writer of src/picture/) and the test that the committed picture is what
# the tool draws now.

add_executable(screenshot tools/screenshot.cpp)
target_link_libraries(screenshot PRIVATE blackjack_warnings)
target_link_libraries(screenshot PRIVATE blackjack_game_model blackjack_picture)

add_test(NAME Screenshot.CommittedPictureIsCurrent
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:screenshot>
                 -DPICTURE=${CMAKE_SOURCE_DIR}/doc/table.svg
                 -DDRAWN=${CMAKE_BINARY_DIR}/table.svg -P ${CMAKE_SOURCE_DIR}/cmake/check_picture.cmake)
