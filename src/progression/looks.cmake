# Looks of the upgrade screen's items and abilities.
target_sources(quorvel_game PRIVATE
  src/progression/AbilitySlotSkinLibrary.cpp
  src/progression/ItemSkinLibrary.cpp
)
