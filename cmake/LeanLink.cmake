# The game's programs carry the parts of the C++ runtime that they use (libstdc++ and libgcc linked
# in) and load no library that they do not call. Start-up then binds no C++ runtime symbols, and
# memory holds no runtime pages that the game never uses: it starts as fast as a C curses program
# and needs as little memory. Only curses and the C library stay shared, as Debian wants them. On
# Windows every program is static (CMakeLists.txt). Not under the sanitizers, whose
# runtimes expect the shared C++ runtime. The programs are made in the build folder's top.
function(blackjack_lean_program program)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(BLACKJACK_SANITIZE)
    return()
  endif()
  if(NOT WIN32)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc LINKER:--as-needed)
  endif()
  target_link_options(${program} PRIVATE LINKER:--gc-sections)
  target_sources(${program} PRIVATE ${CMAKE_SOURCE_DIR}/src/runtime/plain_terminate.cpp)
endfunction()
