# The stage-move cut scene's interface: the progress column and the stage headers.
target_sources(${target} PRIVATE
  src/ui/CutScenePathLayout.cpp
  src/ui/CutSceneViewBuilder.cpp
)
