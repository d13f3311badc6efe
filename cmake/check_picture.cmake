# Fails when the committed picture differs from what the tool draws now.
execute_process(COMMAND ${TOOL} ${DRAWN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot tool failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PICTURE} ${DRAWN} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${PICTURE} is not what the game draws now (see ${DRAWN}); "
                      "redraw it with `make screenshot` and commit it")
endif()
