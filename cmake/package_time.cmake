# Read by cpack before it makes the package (CPACK_PROJECT_CONFIG_FILE). CPack gives every file
# and archive of the package the time SOURCE_DATE_EPOCH, and the build leaves no other time in
# it, so two packages of the same sources are the same bytes. That time is the last commit's, or
# outside a git checkout the changelog's last entry's; one set in the environment is kept.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
execute_process(COMMAND git -C "${CPACK_BLACKJACK_SOURCE_DIR}" log -1 --format=%ct
                OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT time MATCHES "^[0-9]+$")
  execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_BLACKJACK_SOURCE_DIR}/packaging/changelog"
                          -STimestamp
                  OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(ENV{SOURCE_DATE_EPOCH} "${time}")
