# A plain headless battle from the command line prints its summary line with the battle's
# state. GAME is the game's executable, DIR a scratch data folder (a fresh record: the
# tutorial, whose panel holds the first countdown).
file(REMOVE_RECURSE "${DIR}")
execute_process(
  COMMAND ${GAME} --headless --scene Hard --map 2 --seconds 3 --data-dir ${DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "run failed (${rc}): ${err}")
endif()
string(FIND "${out}" "map 2, mode hard, state countdown, wave 1, zombies alive 0" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no summary line with the state in:\n${out}")
endif()
