target_sources(quorvel_game PRIVATE
  src/items/AbilityRaise.cpp)
