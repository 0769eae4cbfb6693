# Values supplied with the build. Change them with -DNAME=value at configure time.
set(GRIM_SAVE_LIBRARY_NAME "Grimstake, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
    CACHE STRING "Library name written into the save file's library record")
set(GRIM_ASSET_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Hand-written assets (maps, layouts)")
set(GRIM_GENERATED_ASSET_DIR "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Generated sprites and sounds")
set(GRIM_AD_APP_ID "grimstake-desktop" CACHE STRING "Rewarded-video application identifier")
set(GRIM_AD_UNIT_ID "house-rewarded" CACHE STRING "Rewarded-video ad unit identifier")
set(GRIM_STORE_PAGE_URL "" CACHE STRING "The game's store page (empty: the house ad shows no link)")

# The menu's external links. An empty link leaves its button out of the menu.
set(GRIM_LINK_SOCIAL_PAGE "" CACHE STRING "The game's social-network page (menu link 0)")
set(GRIM_LINK_MICRO_BLOG "" CACHE STRING "The game's micro-blog account (menu link 1)")
set(GRIM_LINK_VIDEO_CHANNEL "" CACHE STRING "The game's video channel (menu link 2)")
set(GRIM_LINK_ASSET_SITE_1 "https://dejavu-fonts.github.io/"
    CACHE STRING "First credited free-asset site (menu link 3): the game's fonts")
set(GRIM_LINK_ASSET_SITE_2 "https://www.libsdl.org/"
    CACHE STRING "Second credited free-asset site (menu link 4)")

# Social sharing: the network's share page, to which the store-page link is appended (encoded),
# and a media link sent with the post. The share offer needs both links as https addresses.
set(GRIM_SHARE_PAGE_URL "" CACHE STRING "The social network's share page (the link is appended)")
set(GRIM_SHARE_MEDIA_URL "" CACHE STRING "A media link sent with a share (optional)")
foreach(link GRIM_STORE_PAGE_URL GRIM_SHARE_PAGE_URL GRIM_SHARE_MEDIA_URL)
  if(NOT "${${link}}" STREQUAL "" AND NOT "${${link}}" MATCHES "^https://")
    message(WARNING "${link} is not an https address: sharing stays off")
  endif()
endforeach()

# The 24 leaderboards' identifiers, by the keys the online games service issues them under:
# normal mode maps 1 to 8 (boards 1 to 8), race mode (9 to 16), hard mode (17 to 24). The
# game's own leaderboard server and the local boards know them as the board numbers.
set(GRIM_LEADERBOARD_IDS "")
set(ids "")
set(board 1)
foreach(mode normal race hard)
  foreach(map RANGE 1 8)
    set(key leaderboard_${mode}_mode_map__${map})
    set(${key} "${board}" CACHE STRING "Leaderboard identifier of ${mode} mode, map ${map}")
    string(FIND "${${key}}" ")grimsetting" bad)
    if(NOT bad EQUAL -1 OR "${${key}}" STREQUAL "")
      message(FATAL_ERROR "${key} cannot be empty or hold \")grimsetting\"")
    endif()
    string(APPEND GRIM_LEADERBOARD_IDS "    R\"grimsetting(${${key}})grimsetting\",\n")
    list(APPEND ids "${${key}}")
    math(EXPR board "${board} + 1")
  endforeach()
endforeach()
# Each board needs an identifier of its own: an answer names its board by it.
set(unique_ids ${ids})
list(REMOVE_DUPLICATES unique_ids)
list(LENGTH ids n_ids)
list(LENGTH unique_ids n_unique)
if(NOT n_ids EQUAL n_unique)
  message(FATAL_ERROR "Two leaderboards share an identifier: ${ids}")
endif()
unset(board)
unset(ids)
unset(unique_ids)

# Redeem codes: one text per slot (0..12), empty for none. The texts never reach the sources,
# the generated files or the binary: the configure step writes them to a file only its owner
# may read, and the build turns them into salted slow digests (tools/redeem_table).
foreach(slot RANGE 12)
  set(GRIM_REDEEM_CODE_${slot} "" CACHE STRING "Redeem code of slot ${slot} (empty: none)")
  mark_as_advanced(GRIM_REDEEM_CODE_${slot})
endforeach()
if("${GRIM_REDEEM_SALT}" STREQUAL "")
  string(RANDOM LENGTH 32 ALPHABET "0123456789abcdef" salt)
  set(GRIM_REDEEM_SALT "${salt}" CACHE STRING "Salt of the redeem code digests" FORCE)
endif()
set(GRIM_REDEEM_ITERATIONS 200000 CACHE STRING "PBKDF2 rounds of a redeem code digest")
set(GRIM_REDEEM_CODES_FILE ${CMAKE_BINARY_DIR}/private/redeem_codes.txt)
set(redeem_lines "${GRIM_REDEEM_SALT}\n${GRIM_REDEEM_ITERATIONS}\n")
foreach(slot RANGE 12)
  if(NOT "${GRIM_REDEEM_CODE_${slot}}" STREQUAL "")
    string(APPEND redeem_lines "${slot} ${GRIM_REDEEM_CODE_${slot}}\n")
  endif()
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/private)
file(CHMOD ${CMAKE_BINARY_DIR}/private DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# Written only when it changes, so that the digests are not made again on every configure.
set(redeem_old "")
if(EXISTS ${GRIM_REDEEM_CODES_FILE})
  file(READ ${GRIM_REDEEM_CODES_FILE} redeem_old)
endif()
if(NOT "${redeem_old}" STREQUAL "${redeem_lines}")
  file(WRITE ${GRIM_REDEEM_CODES_FILE} "${redeem_lines}")
endif()
file(CHMOD ${GRIM_REDEEM_CODES_FILE} FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
unset(redeem_lines)
unset(redeem_old)

# Installed, the hand-written and the generated files share one data folder; the game finds it
# from its own executable, so an installed tree can be moved as a whole.
include(GNUInstallDirs)
set(GRIM_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/grimstake)
file(RELATIVE_PATH GRIM_INSTALLED_ASSET_DIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/grimstake)
# The desktop's name for the game (launcher, metainfo and icon files) and the icon's sizes.
set(GRIM_APP_ID io.github.grimstake.Grimstake)
set(GRIM_APP_DEVELOPER_ID io.github.grimstake)
set(GRIM_ICON_SIZES 16 22 24 32 48 64 128 256 512)

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.hpp.in
               ${CMAKE_BINARY_DIR}/generated/grim/settings.hpp @ONLY)
