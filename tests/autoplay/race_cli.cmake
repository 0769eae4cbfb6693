# Runs the race bot twice on the same course from the command line: it finishes, and the two
# runs print the same summary, the wall-clock seconds aside. GAME is the game's executable.
foreach(run 1 2)
  execute_process(
    COMMAND ${GAME} --headless --autoplay --scene Race0 --map 5 --seed 7
    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}): ${err}")
  endif()
  string(REGEX REPLACE ", \"wall_seconds\": [0-9.]+" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n${out1}\n---\n${out2}")
endif()
foreach(expected "\"map\": 5, \"mode\": \"race\", \"seed\": 7, \"outcome\": \"finished\"" "\"targets\": 10, \"targets_left\": 0")
  string(FIND "${out1}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${expected}' in:\n${out1}")
  endif()
endforeach()
