# Runs the race bot twice on the same course from the command line: it finishes, and the two
# runs print the same summary, the wall-clock seconds aside. GAME is the game's executable.
set(ARGS --headless --autoplay --scene Race0 --map 5 --seed 7)
set(WALL ", \"wall_seconds\": [0-9.]+")
set(EXPECTED "\"map\": 5, \"mode\": \"race\", \"seed\": 7, \"outcome\": \"finished\"" "\"targets\": 10, \"targets_left\": 0")
include(${CMAKE_CURRENT_LIST_DIR}/run_twice.cmake)
