# Runs the game off-screen until the title shows and checks the shot: a 540x960 PNG whose level
# button is drawn in the title's button colour on the title's background. EXE, SHOT, DATA_DIR,
# CHECK (the checker script).
file(REMOVE "${SHOT}")
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${EXE}" --offscreen --frames 600 --shot "${SHOT}" --data-dir "${DATA_DIR}"
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}; stderr:\n${err}")
endif()
execute_process(COMMAND python3 "${CHECK}" "${SHOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${out}")
endif()
