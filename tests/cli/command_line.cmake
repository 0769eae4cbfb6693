# The command line's refusals: each bad flag or value gives one line on stderr and exit code
# 2; a windowed start where no window can be shown gives one line and exit code 1; --help
# names the scenes the build has. GAME is the game's executable, DIR a scratch folder.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

function(expect_refusal code expected)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                  TIMEOUT 60)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT rc STREQUAL "${code}" OR NOT lines EQUAL 1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${ARGN}: exit ${rc}, ${lines} lines on stderr, expected ${code} and one:\n${err}${out}")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${ARGN}: no '${expected}' in: ${err}")
  endif()
endfunction()

# Bad values: empty names, and seconds the clock cannot count.
# (An empty argument goes through the shell: CMake drops empty list elements.)
foreach(flag --data-dir --dump-save --screenshot --scene --contact-sheet --leaderboard-url)
  expect_refusal(2 "${flag} needs a value, not an empty one" sh -c "exec '${GAME}' --headless ${flag} ''")
endforeach()
expect_refusal(2 "--seconds takes a number of seconds" sh -c "exec '${GAME}' --headless --seconds ''")
foreach(seconds inf -inf nan 1e400 1e300 4611686018428 -1 2s)
  expect_refusal(2 "--seconds takes a number of seconds from 0 to 4611686018427, not ${seconds}"
                 ${GAME} --headless --seconds ${seconds})
endforeach()
expect_refusal(2 "--map takes a map number from 1 to 8" ${GAME} --headless --map 9)
expect_refusal(2 "unknown scene Nowhere" ${GAME} --headless --scene Nowhere)
# Only an http:// or https:// address with a host names a leaderboard server.
foreach(url ftp://boards.example.org boards.example.org:8080 http:// https://:8080 http://host:99999
            http://user:secret@boards.example.org "http://host/a?b=1")
  expect_refusal(2 "--leaderboard-url takes an http:// or https:// address with a host, not ${url}"
                 ${GAME} --headless --leaderboard-url ${url})
endforeach()

# An ordinary --seconds still runs, headless and in a window on SDL's dummy driver when it
# is asked for (a loop without vsync, paced).
execute_process(COMMAND ${GAME} --headless --seconds 0.5 --data-dir ${DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "game seconds 0.50")
  message(FATAL_ERROR "--seconds 0.5 failed (${rc}): ${out}${err}")
endif()
# A leaderboard server that is not there changes nothing about the run, which ends on time.
# The flag wins over the settings file's server; a bot ignores the setting, never the flag.
file(WRITE ${DIR}/settings.json "{\"leaderboardUrl\": \"http://127.0.0.1:7/from-settings\"}")
function(expect_leaderboard_server expected)
  execute_process(COMMAND ${GAME} --headless --seconds 0.5 --data-dir ${DIR} --log ${DIR}/run.log ${ARGN}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  file(READ ${DIR}/run.log log)
  string(REGEX MATCH "Leaderboard server: [^\n]*" line "${log}")
  if(NOT rc EQUAL 0 OR NOT "${line}" STREQUAL "${expected}")
    message(FATAL_ERROR "${ARGN}: exit ${rc}, '${line}' instead of '${expected}':\n${out}${err}")
  endif()
endfunction()
expect_leaderboard_server("Leaderboard server: http://127.0.0.1:7/from-settings")
expect_leaderboard_server("Leaderboard server: http://127.0.0.1:9" --leaderboard-url http://127.0.0.1:9)
expect_leaderboard_server("" --autoplay --waves 1)
expect_leaderboard_server("Leaderboard server: http://127.0.0.1:9" --autoplay --waves 1
                          --leaderboard-url http://127.0.0.1:9)
file(REMOVE ${DIR}/settings.json)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                        ${GAME} --seconds 0.5 --data-dir ${DIR}
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a windowed run on the dummy driver failed (${rc}): ${err}")
endif()

# --help lists the registered scenes only: each one it names starts.
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(REGEX MATCH "--scene NAME +start in a scene: ([^\n]*)" line "${out}")
string(REPLACE ", " ";" scenes "${CMAKE_MATCH_1}")
list(LENGTH scenes count)
list(FIND scenes Menu menu)
list(FIND scenes Prueba battle)
if(NOT rc EQUAL 0 OR count LESS 3 OR menu EQUAL -1 OR battle EQUAL -1)
  message(FATAL_ERROR "--help does not list the scenes: ${out}")
endif()
foreach(scene ${scenes})
  execute_process(COMMAND ${GAME} --headless --scene ${scene} --seconds 0.1 --data-dir ${DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "scene ${scene},")
    message(FATAL_ERROR "--help lists ${scene}, which does not start (${rc}): ${out}${err}")
  endif()
endforeach()

# No display: one line that points to --headless, at once, instead of an invisible game
# (after the log's line on where the game's files come from).
foreach(expected "no window could be opened: no display" "--headless runs without one")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                          ${GAME} --seconds 30 --data-dir ${DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  string(REGEX MATCHALL "grimstake:[^\n]*\n" refusals "${err}")
  list(LENGTH refusals count)
  string(FIND "${err}" "${expected}" at)
  if(NOT rc EQUAL 1 OR NOT count EQUAL 1 OR at EQUAL -1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "a start without a display: exit ${rc}, ${count} refusals, expected 1 and one with '${expected}':\n${err}${out}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DIR}")
