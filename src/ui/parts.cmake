# The meta layer's parts of the game state.
target_sources(${target} PRIVATE
  src/ui/MetaParts.cpp
)
