# mg_library(<target> [DEPS <targets>...] [SOURCES <files>...] [TEST_ENVIRONMENT <VAR=value>...])
# One static library per folder: the folder's *.cpp unless SOURCES is given. TEST_ENVIRONMENT
# goes into the ENVIRONMENT of each of the folder's tests.
function(mg_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES;PRIVATE_DEPS;TEST_DEPS;TEST_ENVIRONMENT" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set(MG_CURRENT_LIBRARY ${target} PARENT_SCOPE)
  if(MG_BUILD_TESTS AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tsrcs)
      add_executable(${target}_tests ${tsrcs})
      target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
      target_compile_definitions(${target}_tests PRIVATE
        MG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        MG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      if(ARG_TEST_ENVIRONMENT)
        gtest_discover_tests(${target}_tests PROPERTIES TIMEOUT 60 ENVIRONMENT "${ARG_TEST_ENVIRONMENT}"
                             DISCOVERY_TIMEOUT 60)
      else()
        gtest_discover_tests(${target}_tests PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
      endif()
    endif()
  endif()
endfunction()

# mg_game_folder([TARGET <band>]): one folder of game/. Its *.cpp go into the band's target
# (game_model unless TARGET says otherwise; the targets and their links are in game/CMakeLists.txt),
# its ui/*.cpp into game_ui, and its tests/ build game_<folder>_tests ("-" in the folder name
# becomes "_"), linking the band's target; tests of ui files add game_ui through
# mg_test_deps(game_<folder> ...).
function(mg_game_folder)
  cmake_parse_arguments(ARG "" "TARGET" "" ${ARGN})
  if(NOT ARG_TARGET)
    set(ARG_TARGET game_model)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    target_sources(${ARG_TARGET} PRIVATE ${srcs})
  endif()
  file(GLOB ui_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
  if(ui_srcs)
    target_sources(game_ui PRIVATE ${ui_srcs})
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  string(REPLACE "-" "_" folder ${folder})
  if(MG_BUILD_TESTS AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tsrcs)
      set(exe game_${folder}_tests)
      add_executable(${exe} ${tsrcs})
      target_link_libraries(${exe} PRIVATE ${ARG_TARGET} GTest::gtest GTest::gtest_main GTest::gmock)
      target_compile_definitions(${exe} PRIVATE
        MG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        MG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      gtest_discover_tests(${exe} PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()

# mg_test_deps(<target> <deps>...): extra links for a folder's test executable.
function(mg_test_deps target)
  if(TARGET ${target}_tests)
    target_link_libraries(${target}_tests PRIVATE ${ARGN})
  endif()
endfunction()

macro(mg_add_folders pattern)
  file(GLOB _mg_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/${pattern})
  list(SORT _mg_dirs)
  foreach(_mg_dir ${_mg_dirs})
    if(IS_DIRECTORY ${_mg_dir} AND EXISTS ${_mg_dir}/CMakeLists.txt)
      get_property(_mg_seen GLOBAL PROPERTY MG_ADDED_DIRS)
      if(NOT _mg_dir IN_LIST _mg_seen)
        set_property(GLOBAL APPEND PROPERTY MG_ADDED_DIRS ${_mg_dir})
        add_subdirectory(${_mg_dir})
      endif()
    endif()
  endforeach()
endmacro()

# The sanitizer settings for the programs that start SDL: its own leaks at exit are suppressed
# (the slow unwinder keeps the library frames the suppression matches on) and not listed, since
# some tests read stderr line by line.
set(MG_SDL_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/sdl-leaks.supp:fast_unwind_on_malloc=0:print_suppressions=0")

# mg_allow_asio_under_tsan(<target>): g++ warns (-Wtsan) that ThreadSanitizer does not follow the
# atomic_thread_fence Asio uses; for code that includes Asio that warning is no error.
function(mg_allow_asio_under_tsan target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    target_compile_options(${target} PRIVATE -Wno-error=tsan)
  endif()
endfunction()
