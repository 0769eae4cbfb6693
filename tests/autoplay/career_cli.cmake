# Runs a short career from the command line twice, each from an empty data folder of the
# bot's own, and compares what the two runs print, the wall-clock seconds aside (a wall-time
# limit far off changes nothing); the codes file is read and its code never printed. Then
# flags that do not belong, or a codes file that cannot be read, are refused. GAME is the
# game's executable, DIR a scratch folder.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(WRITE ${DIR}/codes.txt "\nNo-Such-Code-7\r\n")
set(ARGS --headless --autoplay --career --battles 1 --waves 2 --seed 5 --wall-seconds 3600
    --redeem-codes ${DIR}/codes.txt)
set(WALL ",\"wallSeconds\":[0-9.]+")
set(EXPECTED "step 1: menu | level 0" "tutorial battle: tutorial over" "{\"seed\":5,\"ended\":\"battles done\""
    "store: coin video watched, +25 coins" "\"mapBests\":{\"normal\":" "\"coinVideos\":")
include(${CMAKE_CURRENT_LIST_DIR}/run_twice.cmake)
# A build with codes refuses this one (once: a refused code is not typed again); one without
# says it takes none.
if(out1 MATCHES "No-Such-Code" OR NOT out1 MATCHES "store: (known code 1 refused|this build takes no redeem codes)")
  message(FATAL_ERROR "the codes file in:\n${out1}")
endif()
if(out1 MATCHES "known code 1 again")
  message(FATAL_ERROR "a refused code typed again:\n${out1}")
endif()
foreach(bad "--career" "--autoplay;--wall-seconds;5" "--autoplay;--career;--wall-seconds;0"
        "--autoplay;--career;--redeem-codes;${CMAKE_CURRENT_LIST_DIR}/no such file")
  execute_process(COMMAND ${GAME} --headless ${bad} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "go with --|takes a positive|cannot read the redeem codes")
    message(FATAL_ERROR "${bad}: ${rc} ${err}")
  endif()
endforeach()
