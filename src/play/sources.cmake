target_sources(quorvel_game PRIVATE
  src/play/StageManager.cpp
)
