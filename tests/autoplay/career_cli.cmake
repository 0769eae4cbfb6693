# Runs a short career from the command line twice, each from an empty data folder of the
# bot's own, and compares what the two runs print, the wall-clock seconds aside; then a flag
# that does not belong is refused. GAME is the game's executable.
foreach(run 1 2)
  execute_process(
    COMMAND ${GAME} --headless --autoplay --career --battles 1 --waves 2 --seed 5
    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}): ${err}\n${out${run}}")
  endif()
  string(REGEX REPLACE ",\"wallSeconds\":[0-9.]+" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n${out1}\n---\n${out2}")
endif()
foreach(expected "step 1: menu | level 0" "tutorial battle: tutorial over" "{\"seed\":5,\"ended\":\"battles done\"")
  string(FIND "${out1}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${expected}' in:\n${out1}")
  endif()
endforeach()
execute_process(COMMAND ${GAME} --headless --career OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "go with --autoplay")
  message(FATAL_ERROR "--career without --autoplay: ${rc} ${err}")
endif()
