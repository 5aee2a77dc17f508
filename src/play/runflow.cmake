target_sources(${target} PRIVATE
  src/play/BallSearch.cpp
  src/play/PlayField.cpp
  src/play/PlayHudButtons.cpp
  src/play/PlayManager.cpp
  src/play/PlayManagerFlow.cpp
)
