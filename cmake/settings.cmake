# Values supplied with the build. Change them with -DNAME=value at configure time.
set(GRIM_SAVE_LIBRARY_NAME "Grimstake, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
    CACHE STRING "Library name written into the save file's library record")
set(GRIM_ASSET_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Hand-written assets (maps, layouts)")
set(GRIM_GENERATED_ASSET_DIR "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Generated sprites and sounds")
set(GRIM_AD_APP_ID "grimstake-desktop" CACHE STRING "Rewarded-video application identifier")
set(GRIM_AD_UNIT_ID "house-rewarded" CACHE STRING "Rewarded-video ad unit identifier")
set(GRIM_STORE_PAGE_URL "" CACHE STRING "The game's store page (empty: the house ad shows no link)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.hpp.in
               ${CMAKE_BINARY_DIR}/generated/grim/settings.hpp @ONLY)
