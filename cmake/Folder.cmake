# A folder of src/, as its CMakeLists.txt declares it: its library blackjack_NAME of the SOURCES
# listed, on the libraries of the folders it USES (the table of layers in HACKING.md says which it
# may), and its unit tests, the *_test.cpp beside them, for the build's unit_tests: only the
# folders that the build adds, so only the chosen platform's.
function(blackjack_folder name)
  cmake_parse_arguments(FOLDER "" "" "USES;SOURCES" ${ARGN})
  list(TRANSFORM FOLDER_USES PREPEND blackjack_)
  add_library(blackjack_${name} STATIC ${FOLDER_SOURCES})
  target_include_directories(blackjack_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(blackjack_${name} PUBLIC ${FOLDER_USES} PRIVATE blackjack_warnings)
  # Each function and datum in a section of its own, so that the game's programs leave out what
  # they do not use (cmake/LeanLink.cmake).
  if(NOT BLACKJACK_SANITIZE)
    target_compile_options(blackjack_${name} PRIVATE -ffunction-sections -fdata-sections)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set_property(GLOBAL APPEND PROPERTY BLACKJACK_UNIT_TESTS ${tests})
endfunction()
