# The test VersionAgrees (cmake -P): the version of project(), VERSION, is the one that the game's
# --version (GAME), the manual page's header and the changelog's last entry give. --version and
# the help screen read it from the generated header; the manual page and the changelog are
# written by hand, so a new version is put in project() and in those two.
set(faults "")

execute_process(COMMAND ${GAME} --version OUTPUT_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said MATCHES "^blackjack ([^\n]*)\nv([^,\n]*), [^\n]+\n$")
  string(APPEND faults "  --version prints '${said}' (status ${status})\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL VERSION)
  string(APPEND faults "  --version gives ${CMAKE_MATCH_1} and v${CMAKE_MATCH_2}\n")
endif()

# .TH BLACKJACK 6 DATE "blackjack VERSION" "Games"
file(STRINGS ${SOURCE_DIR}/man/blackjack.6 header REGEX "^\\.TH ")
if(NOT header MATCHES "^\\.TH BLACKJACK 6 [^ ]+ \"blackjack ([^\"]*)\"")
  string(APPEND faults "  man/blackjack.6: no .TH line that names \"blackjack VERSION\"\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND faults "  man/blackjack.6: the header gives ${CMAKE_MATCH_1}\n")
endif()

# The newest entry is the first line: blackjack (VERSION) unstable; urgency=medium
file(STRINGS ${SOURCE_DIR}/packaging/changelog entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^blackjack \\(([^)]*)\\) ")
  string(APPEND faults "  packaging/changelog: its first line is no entry of blackjack\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND faults "  packaging/changelog: the last entry is ${CMAKE_MATCH_1}\n")
endif()

if(faults)
  message(FATAL_ERROR "The version of project() is ${VERSION}, but:\n${faults}")
endif()
