# The game's rules in three layers, bottom to top; each is a library that
# links only the layers under it and the engine:
#   quorvel_game_core  shared enumerations and records, the event hub, the
#                      game state and its seams, content
#                      and balance data, scene helpers, the save layer and the
#                      player profile, the trusted clock
#   quorvel_game_play  the playfield and the run: ball, cameras, controls,
#                      walls, effects, enemies, gimmicks, items, the hyper
#                      shot, stages, rewarded advertisements, the run
#                      controller, results, the bonus game
#   quorvel_game_meta  the meta game (skins, upgrades, quests, rank pass,
#                      chests, daily rewards), the lobby and popups, audio,
#                      the platform services (sign-in, leaderboards, social)
# tools/layers.json gives every folder the same layer; the CTest GameLayers
# fails on an include that reaches a higher layer, and a call that does fails
# to link (shared builds link each layer with --no-undefined).
#
# quorvel_game_library(NAME FOLDERS folder... LINKS target...): each folder
# lists its own files in one or more *.cmake files
# (target_sources(${target} PRIVATE ...)), included in name order.
function(quorvel_game_library name)
  cmake_parse_arguments(L "" "" "FOLDERS;LINKS" ${ARGN})
  set(target quorvel_game_${name})
  add_library(${target} ${QUORVEL_LIBRARY_TYPE})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${L_LINKS} PRIVATE quorvel_options)
  foreach(folder IN LISTS L_FOLDERS)
    file(GLOB folder_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cmake)
    list(SORT folder_lists)
    foreach(list_file IN LISTS folder_lists)
      include(${list_file})
    endforeach()
  endforeach()
endfunction()

quorvel_game_library(core
  FOLDERS types events state content balance framework data time
  LINKS quorvel_engine)
quorvel_game_library(play
  FOLDERS ball camera controls walls fx enemies gimmicks items hyper stage ads play bonus replay
  LINKS quorvel_game_core)
quorvel_game_library(meta
  FOLDERS progression shop ui audio services editor
  LINKS quorvel_game_play)

# The whole game, for programs that need every layer.
add_library(quorvel_game INTERFACE)
target_link_libraries(quorvel_game INTERFACE quorvel_game_meta)
