# The shop view, its chests and gold packs, the advertisement chest's
# cool-down and the purchase popups.
target_sources(${target} PRIVATE
  src/shop/AdBoxTimeElement.cpp
  src/shop/AdTimerController.cpp
  src/shop/BuyCurrencyPopup.cpp
  src/shop/ShopManager.cpp
  src/shop/ShopProductElement.cpp
  src/shop/ShopViewBuilder.cpp
  src/shop/ShopPopupBuilder.cpp
  src/shop/SkinBuyPopup.cpp
  src/shop/UIFirework.cpp)
