# Replays: the tape the controls pass their actions through, the replay file
# format, the kept replays beside the saves, and the final-state fingerprint.
target_sources(${target} PRIVATE
  src/replay/ReplayFormat.cpp
  src/replay/ReplayKeeper.cpp
  src/replay/ReplayLibrary.cpp
  src/replay/ReplayRecord.cpp
  src/replay/ReplayTape.cpp
  src/replay/RunFingerprint.cpp)
