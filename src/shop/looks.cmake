# Currency looks: icons and amount colours of every payment kind.
target_sources(quorvel_game PRIVATE
  src/shop/CurrencySkinLibrary.cpp
)
