# Included by the command-line checks of the bots: runs GAME with ARGS twice, requires both
# runs to succeed and print the same, once WALL (the pattern of the wall-clock field) is
# taken out, and requires each of EXPECTED in what they printed. Leaves the output in out1.
foreach(run 1 2)
  execute_process(
    COMMAND ${GAME} ${ARGS}
    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}): ${err}\n${out${run}}")
  endif()
  string(REGEX REPLACE "${WALL}" "" out${run} "${out${run}}")
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs differ:\n${out1}\n---\n${out2}")
endif()
foreach(expected IN LISTS EXPECTED)
  string(FIND "${out1}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${expected}' in:\n${out1}")
  endif()
endforeach()
