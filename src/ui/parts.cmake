# The meta layer's parts of the game state.
target_sources(${target} PRIVATE
  src/ui/LobbySeams.cpp
  src/ui/MetaParts.cpp
)
