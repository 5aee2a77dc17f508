# The game state: its owner, its parts and the seams into higher layers.
target_sources(${target} PRIVATE
  src/state/GameState.cpp)
