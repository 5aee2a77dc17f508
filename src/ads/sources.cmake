# Rewarded advertisements over the platform's advertising service, for the
# result pages and the shop.
target_sources(${target} PRIVATE
  src/ads/AdsManager.cpp
  src/ads/RewardedAdView.cpp)
