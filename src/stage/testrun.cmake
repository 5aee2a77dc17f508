target_sources(quorvel_game PRIVATE
  src/stage/TestManager.cpp
  src/stage/TestStageBuilder.cpp
)
