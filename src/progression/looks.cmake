# Looks of the upgrade screen's items and abilities, and the ball skins' effects.
target_sources(${target} PRIVATE
  src/progression/AbilitySlotSkinLibrary.cpp
  src/progression/BallSkinEffectTemplates.cpp
  src/progression/ItemSkinLibrary.cpp
)
