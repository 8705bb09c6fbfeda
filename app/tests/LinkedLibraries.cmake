# The game's executable links no window, font, web or TLS library: those are opened when a window,
# a web request or the first WebSocket needs them, so a headless start loads none of what they bring.
# -DEXE=<executable> -DOBJDUMP=<objdump>
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE} failed (${rc})")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed)
  message(FATAL_ERROR "no NEEDED entries read from ${EXE}")
endif()
foreach(entry ${needed})
  if(entry MATCHES "libSDL2|libcurl|libssl|libcrypto")
    message(FATAL_ERROR "${EXE} links ${entry}: it must be opened at run time instead")
  endif()
endforeach()
