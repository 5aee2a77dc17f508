# The stage-move cut scene's interface: the progress column and the stage headers.
target_sources(quorvel_game PRIVATE
  src/ui/CutScenePathLayout.cpp
  src/ui/CutSceneViewBuilder.cpp
)
