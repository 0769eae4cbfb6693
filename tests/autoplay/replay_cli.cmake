# Runs the game's bot twice on the same battle from the command line and compares what the
# two runs print, the wall-clock seconds aside. GAME is the game's executable.
set(ARGS --headless --autoplay --map 8 --waves 3 --seed 11)
set(WALL ", \"wall_seconds\": [0-9.]+")
set(EXPECTED "wave 3 cleared: " "\"map\": 8, \"mode\": \"normal\", \"seed\": 11, \"outcome\": \"waves done\", \"state\": \"countdown\"")
include(${CMAKE_CURRENT_LIST_DIR}/run_twice.cmake)
