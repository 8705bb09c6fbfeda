# The local back end without --data keeps its accounts in a temporary folder of its own and
# removes it when it ends; with --data the folder stays.
#   EXE: local-backend, WORK: a folder of this test's own (made fresh)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tmp" "${WORK}/kept")
# Standard input at its end: it answers READY, then ends.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${WORK}/tmp" "${EXE}" --port 0
                INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^READY [0-9]+\n")
  message(FATAL_ERROR "exit code ${rc}; stdout:\n${out}\nstderr:\n${err}")
endif()
file(GLOB left "${WORK}/tmp/*")
if(left)
  message(FATAL_ERROR "the temporary accounts folder is left behind: ${left}")
endif()
execute_process(COMMAND "${EXE}" --port 0 --data "${WORK}/kept" INPUT_FILE /dev/null RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK}/kept/accounts.sqlite")
  message(FATAL_ERROR "with --data the accounts must stay (exit code ${rc}):\n${err}")
endif()
