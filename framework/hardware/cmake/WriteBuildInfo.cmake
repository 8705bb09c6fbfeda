# Writes the app's build facts header; run at every build, it rewrites the file only when a fact
# changed, so only AppBuildInfo.cpp recompiles on a new commit.
# In: OUT, VERSION, SOURCE_DIR. The build number: MG_BUILD_NUMBER from the environment, else the
# commit count of the checkout, else 0.
set(number "$ENV{MG_BUILD_NUMBER}")
if(NOT number MATCHES "^[0-9]+$")
  set(number "")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
    if(rc EQUAL 0 AND count MATCHES "^[0-9]+$")
      set(number "${count}")
    endif()
  endif()
  if(number STREQUAL "")
    set(number "0")
  endif()
endif()
file(WRITE ${OUT}.tmp "#pragma once\n#define MG_APP_VERSION \"${VERSION}\"\n#define MG_APP_BUILD_NUMBER \"${number}\"\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
