target_sources(quorvel_game PRIVATE
  src/play/StageManager.cpp
  src/play/TimerController.cpp
  src/play/TimerElement.cpp
)
