# Balance sheets: item and ability data, level-up sheets, prices and value texts.
target_sources(${target} PRIVATE
  src/balance/AbilityDataParent.cpp
  src/balance/BalanceDataFormat.cpp
  src/balance/ItemDataParent.cpp
  src/balance/LevelUpSheet.cpp
  src/balance/LinearLevelData.cpp
  src/balance/ValueText.cpp)
