# The game's platform services: sign-in to the games service, the lobby's
# leaderboard button and screen, and the social SDK with its app-event switch.
target_sources(${target} PRIVATE
  src/services/AppEventLogSwitch.cpp
  src/services/GameServiceManager.cpp
  src/services/LeaderboardManager.cpp
  src/services/LeaderboardPopup.cpp
  src/services/LeaderboardViewBuilder.cpp
  src/services/SocialSdkManager.cpp)
