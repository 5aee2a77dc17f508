# The game's procedural looks: the icon painter and the shared texture cache.
target_sources(quorvel_game PRIVATE
  src/ui/IconPainter.cpp
  src/ui/ProceduralTextures.cpp
)
