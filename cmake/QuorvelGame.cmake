# quorvel_game: the game's rules, one folder per subsystem under src/.
# Each folder lists its own files in one or more *.cmake files
# (target_sources(quorvel_game PRIVATE ...)), included here in name order.
add_library(quorvel_game STATIC src/framework/GameVersion.cpp)
target_include_directories(quorvel_game PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quorvel_game PUBLIC quorvel_engine PRIVATE quorvel_options)
foreach(folder types events content balance framework data time ball camera controls walls fx enemies gimmicks items hyper stage play bonus
    progression ui audio)
  file(GLOB folder_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cmake)
  list(SORT folder_lists)
  foreach(list_file IN LISTS folder_lists)
    include(${list_file})
  endforeach()
endforeach()
