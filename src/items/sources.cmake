target_sources(${target} PRIVATE
  src/items/AbilityRaise.cpp)
