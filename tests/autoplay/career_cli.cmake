# Runs a short career from the command line twice, each from an empty data folder of the
# bot's own, and compares what the two runs print, the wall-clock seconds aside; then a flag
# that does not belong is refused. GAME is the game's executable.
set(ARGS --headless --autoplay --career --battles 1 --waves 2 --seed 5)
set(WALL ",\"wallSeconds\":[0-9.]+")
set(EXPECTED "step 1: menu | level 0" "tutorial battle: tutorial over" "{\"seed\":5,\"ended\":\"battles done\"")
include(${CMAKE_CURRENT_LIST_DIR}/run_twice.cmake)
execute_process(COMMAND ${GAME} --headless --career OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err MATCHES "go with --autoplay")
  message(FATAL_ERROR "--career without --autoplay: ${rc} ${err}")
endif()
