# Damaged and missing shipped data files, each on the real binary beside its own copy of the
# content: the start fails with the expected exit code and a message naming the file.
#   EXE, DATA_DIR (a scratch folder of this test), CONTENT (the shipped content folder)
set(install "${DATA_DIR}-install")
file(REMOVE_RECURSE "${install}")
file(MAKE_DIRECTORY "${install}")
file(COPY "${EXE}" DESTINATION "${install}")
file(COPY "${CONTENT}" DESTINATION "${install}")
get_filename_component(name "${EXE}" NAME)
set(game "${install}/${name}")
set(resources "${install}/content/Resources")
file(READ "${CONTENT}/Resources/game.json" game_json)

# A case: the file (under content/), what it becomes ("<missing>" deletes it), the exit code and
# the texts the output must hold.
function(check file damage rc)
  set(target "${install}/content/${file}")
  if(damage STREQUAL "<missing>")
    file(REMOVE "${target}")
  else()
    file(WRITE "${target}" "${damage}")
  endif()
  file(REMOVE_RECURSE "${DATA_DIR}")
  file(MAKE_DIRECTORY "${DATA_DIR}")
  execute_process(COMMAND "${game}" --until-loaded --data-dir "${DATA_DIR}"
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 50)
  file(COPY_FILE "${CONTENT}/${file}" "${target}")
  if(NOT got STREQUAL "${rc}")
    message(SEND_ERROR "${file} (${damage}): exit code ${got}, expected ${rc}:\n${out}\n${err}")
    return()
  endif()
  foreach(text ${ARGN})
    string(FIND "${out}${err}" "${text}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${file} (${damage}): '${text}' missing:\n${out}\n${err}")
    endif()
  endforeach()
endfunction()

function(with_map rows out)
  string(JSON changed SET "${game_json}" config map_v3 map "${rows}")
  set(${out} "${changed}" PARENT_SCOPE)
endfunction()

check(Resources/game.json "{\"config\": {\"globals\"" 1 "\"game.json\" could not be read")
check(Resources/game.json "<missing>" 1 "The shipped game data \"game.json\" is missing")
with_map("{}" damaged)
check(Resources/game.json "${damaged}" 1 "\"game.json\" cannot start the game: \"config\"/\"map_v3\"/\"map\" is no list")
with_map("[]" damaged)
check(Resources/game.json "${damaged}" 1 "\"game.json\" cannot start the game: \"config\"/\"map_v3\"/\"map\" is empty")
string(JSON damaged SET "${game_json}" config map_v3 map 2 total_levels "\"20\"")
check(Resources/game.json "${damaged}" 1 "\"map_v3\" row 3: \"total_levels\" is no whole number")
string(JSON damaged SET "${game_json}" config map_v3 map 0 total_levels "-3")
check(Resources/game.json "${damaged}" 1 "\"map_v3\" row 1: \"total_levels\" -3 is not a positive level count")
string(JSON damaged SET "${game_json}" config languages languages "[]")
check(Resources/game.json "${damaged}" 1 "\"config\"/\"languages\"/\"languages\" has no campaign language")
check(Resources/config_version.json "[1" 1 "\"config_version.json\" could not be read")
check(Resources/Map/MapCell.tpl.json "{\"root\": {\"name\": 3}}" 1 "The map's template could not be read: "
      "Map/MapCell")
check(Resources/MapViewController.tpl.json "" 1 "The map's template could not be read: " "MapViewController")
check(Resources/en_levels_bundle_data.json "<missing>" 1
      "The shipped level content en_levels_bundle_data could not be read: it is missing")
check(Resources/en_levels_bundle_data.json "[1,2,3]" 1
      "The shipped level content en_levels_bundle_data could not be read: it holds no level")
# A damaged map picture is not worth refusing the game for: the start goes on, saying so once.
check(Resources/Map/node_back.png "not a picture" 0 "The picture \"res:Map/node_back\" could not be loaded"
      "node_back.png: not a PNG file" "The game was loaded.")
# Without the English texts (the last fallback) every text would show its key: the start fails.
check(StreamingAssets/localization/en.json "<missing>" 1 "The shipped texts of en are missing: " "en.json'"
      "the game has no texts to show")
check(StreamingAssets/localization/en.json "[{\"exit_game_popup_title\": " 1
      "The shipped texts of en could not be read: " "en.json')" "the game has no texts to show")
file(REMOVE_RECURSE "${install}")
