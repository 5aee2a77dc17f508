# quorvel_game: the game's rules, one folder per subsystem under src/.
# Each folder lists its own files in sources.cmake (target_sources on quorvel_game).
add_library(quorvel_game STATIC src/framework/GameVersion.cpp)
target_include_directories(quorvel_game PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quorvel_game PUBLIC quorvel_engine PRIVATE quorvel_options)
foreach(folder framework data play ball enemies gimmicks hyper items bonus stage progression shop time ui audio services)
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/${folder}/sources.cmake)
    include(${PROJECT_SOURCE_DIR}/src/${folder}/sources.cmake)
  endif()
endforeach()
