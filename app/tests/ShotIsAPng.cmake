# Runs the game off-screen for a few frames with a shot and checks the file is a PNG of the
# window's size. EXE, SHOT, DATA_DIR.
file(REMOVE "${SHOT}")
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${EXE}" --offscreen --frames 3 --shot "${SHOT}" --data-dir "${DATA_DIR}"
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}; stderr:\n${err}")
endif()
file(READ "${SHOT}" header LIMIT 24 HEX)
# The signature, then the IHDR chunk's width and height (big-endian).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000021c000003c0$")
  message(FATAL_ERROR "not a 540x960 PNG: ${header}")
endif()
