# Balance sheets: item and ability data, level-up sheets, prices and value texts.
target_sources(${target} PRIVATE
  src/balance/AbilityDataKinds.cpp
  src/balance/BalanceDataFormat.cpp
  src/balance/ItemDataKinds.cpp
  src/balance/ItemDataParent.cpp
  src/balance/LevelUpSheets.cpp
  src/balance/ValueText.cpp)
