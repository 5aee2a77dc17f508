# The chapters' break effects.
target_sources(quorvel_game PRIVATE
  src/ui/ChapterEffectTemplates.cpp)
