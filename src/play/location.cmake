# The stage-progress display of the stage-move cut scene.
target_sources(${target} PRIVATE
  src/play/LocationController.cpp
)
