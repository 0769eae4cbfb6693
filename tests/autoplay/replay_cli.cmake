# Runs the game's bot twice on the same battle from the command line and compares what the
# two runs print, the wall-clock seconds aside. GAME is the game's executable.
foreach(run 1 2)
  execute_process(
    COMMAND ${GAME} --headless --autoplay --map 8 --waves 3 --seed 11
    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}): ${err}")
  endif()
  string(REGEX REPLACE ", \"wall_seconds\": [0-9.]+" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n${out1}\n---\n${out2}")
endif()
foreach(expected "wave 3 cleared: " "\"map\": 8, \"mode\": \"normal\", \"seed\": 11, \"outcome\": \"waves done\", \"state\": \"countdown\"")
  string(FIND "${out1}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${expected}' in:\n${out1}")
  endif()
endforeach()
