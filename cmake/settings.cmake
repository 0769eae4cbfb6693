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
