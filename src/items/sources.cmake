target_sources(quorvel_game PRIVATE
  src/items/AbilityDataKinds.cpp
  src/items/AbilityRaise.cpp
  src/items/BalanceDataFormat.cpp
  src/items/ItemDataKinds.cpp
  src/items/ItemDataParent.cpp
  src/items/LevelUpSheets.cpp
  src/items/ValueText.cpp
)
