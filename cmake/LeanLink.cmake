# The game's programs carry the parts of the C++ runtime that they use (libstdc++ and libgcc linked
# in) and load no library that they do not call. Start-up then binds no C++ runtime symbols, and
# memory holds no runtime pages that the game never uses: it starts as fast as a C curses program
# and needs as little memory. Only curses and the C library stay shared, as Debian wants them. Not
# under the sanitizers, whose runtimes expect the shared C++ runtime.
set(BLACKJACK_LEAN_PROGRAMS blackjack blackjack-seeded blackjack-repaint-every-change)

function(blackjack_lean_link)
  if(BLACKJACK_SANITIZE)
    return()
  endif()
  foreach(program IN LISTS BLACKJACK_LEAN_PROGRAMS)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc LINKER:--as-needed
                          LINKER:--gc-sections)
      target_sources(${program} PRIVATE ${CMAKE_SOURCE_DIR}/src/runtime/plain_terminate.cpp)
    endif()
  endforeach()
  # Each function and datum in a section of its own, so that the linker leaves out what is unused.
  foreach(library blackjack_cards blackjack_console blackjack_terminal blackjack_${BLACKJACK_PLATFORM}
                  blackjack_screens blackjack_game blackjack_program)
    target_compile_options(${library} PRIVATE -ffunction-sections -fdata-sections)
  endforeach()
endfunction()

# Once every target of the top folder is defined (also when the folder ends early, without tests).
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL blackjack_lean_link)
