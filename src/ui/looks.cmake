# The chapters' break effects.
target_sources(${target} PRIVATE
  src/ui/ChapterEffectTemplates.cpp)
