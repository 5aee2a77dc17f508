# The game's procedural looks: the icon painter, the shared texture cache and the chapters' break effects.
target_sources(quorvel_game PRIVATE
  src/ui/ChapterEffectTemplates.cpp
  src/ui/IconPainter.cpp
  src/ui/ProceduralTextures.cpp
)
