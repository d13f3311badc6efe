# The measuring programs. Built with everything else (so that they compile in CI), run only by
# `make bench`.
find_package(benchmark REQUIRED)

add_executable(screen_bench bench/screen_bench.cpp bench/markdown_reporter.cpp)
target_link_libraries(screen_bench PRIVATE blackjack_test_support benchmark::benchmark
                                           blackjack_warnings)

# The baseline: the seeded test build with a presenter that repaints the whole window for every
# change, so that the terminal-cost run shows what drawing only the changes saves.
add_executable(blackjack-repaint-every-change bench/repaint_every_change_main.cpp)
target_link_libraries(blackjack-repaint-every-change PRIVATE blackjack_program blackjack_warnings)
blackjack_lean_program(blackjack-repaint-every-change)

# The yardstick: the least a curses program does to show the help screen. Linked as needed, so
# that it loads no C++ runtime that it does not use.
add_executable(minimal_help bench/minimal_help.cpp)
target_link_libraries(minimal_help PRIVATE blackjack_warnings)
target_include_directories(minimal_help PRIVATE src ${CURSES_INCLUDE_DIRS})
target_link_libraries(minimal_help PRIVATE ${CURSES_LIBRARIES})
target_link_options(minimal_help PRIVATE -Wl,--as-needed)

add_executable(terminal_cost bench/terminal_cost.cpp bench/script_run.cpp bench/stats.cpp
                             bench/strace_writes.cpp bench/callgrind_counts.cpp
                             bench/number_text.cpp bench/terminal_types.cpp bench/window_sizes.cpp
                             bench/lower_bound.cpp bench/fewest_bytes.cpp bench/vterm_screen.cpp)
target_link_libraries(terminal_cost PRIVATE blackjack_pty blackjack_warnings)
target_compile_definitions(terminal_cost PRIVATE BLACKJACK_BIN_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(terminal_cost blackjack-seeded blackjack-repaint-every-change minimal_help)
