# The stage-progress display of the stage-move cut scene.
target_sources(quorvel_game PRIVATE
  src/play/LocationController.cpp
)
