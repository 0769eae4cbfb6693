# Installs the build into a scratch prefix and starts the installed game headless from a
# folder of its own: it must find its maps and art in the installed data folder (not in the
# build tree), draw a battle frame from them, build a race, and save in the data folder it is given.
# BUILD: the build tree; PREFIX: the scratch prefix (kept for the validators); WORK: a
# scratch folder; BINDIR, DATADIR, MANDIR: the install's relative folders; APP_ID and
# ICON_SIZES: the desktop files' name and the icon's sizes; VERSION: the project's version.
file(REMOVE_RECURSE "${PREFIX}" "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}): ${err}")
endif()

set(files ${BINDIR}/grimstake ${DATADIR}/grimstake/catalogue.json
    ${DATADIR}/grimstake/maps/map2.json ${DATADIR}/grimstake/races/race1.json
    ${DATADIR}/grimstake/Totem/00_ukaluka.svg
    ${DATADIR}/applications/${APP_ID}.desktop ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg ${MANDIR}/man6/grimstake.6)
foreach(size ${ICON_SIZES})
  list(APPEND files ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(f ${files})
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The rendering tests' sprites are no part of the game.
if(EXISTS "${PREFIX}/${DATADIR}/grimstake/demo")
  message(FATAL_ERROR "the test sprites were installed")
endif()

set(game ${PREFIX}/${BINDIR}/grimstake)
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${game} --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "grimstake ${VERSION}\n")
  message(FATAL_ERROR "--version (${rc}) printed: ${out}")
endif()

execute_process(
  COMMAND ${game} --headless --scene Hard --map 2 --seconds 1 --data-dir ${WORK}/data
          --log ${WORK}/game.log --screenshot ${WORK}/frame.png
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${WORK}/game.log log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}): ${err}\nlog:\n${log}")
endif()
# Everything the log would say went to the file.
if(NOT err STREQUAL "")
  message(FATAL_ERROR "stderr is not empty with --log: ${err}")
endif()
string(FIND "${out}" "map 2, mode hard, state countdown, wave 1" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no battle summary in:\n${out}")
endif()
string(FIND "${log}" "Game files from ${PREFIX}/${DATADIR}/grimstake\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its installed files:\n${log}")
endif()
if(log MATCHES "not found|not readable|cannot|No font")
  message(FATAL_ERROR "the installed game misses something:\n${log}")
endif()
# A race reads its course from the installed data folder too.
execute_process(
  COMMAND ${game} --headless --scene Race0 --map 1 --seconds 0.5 --data-dir ${WORK}/data
          --log ${WORK}/race.log
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${WORK}/race.log log)
if(NOT rc EQUAL 0 OR log MATCHES "not found|not readable|cannot|No font")
  message(FATAL_ERROR "the installed game's race (${rc}): ${err}\nlog:\n${log}")
endif()
foreach(f data/data.dat frame.png)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "the installed game wrote no ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
