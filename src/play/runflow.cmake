target_sources(quorvel_game PRIVATE
  src/play/PlayManager.cpp
  src/play/PlayManagerFlow.cpp
)
