# The play layer's parts of the game state.
target_sources(${target} PRIVATE
  src/play/IResultPopups.cpp
  src/play/PlayParts.cpp
  src/play/RunHud.cpp
  src/play/RunSeams.cpp
  src/play/TimeAttackClock.cpp
)
