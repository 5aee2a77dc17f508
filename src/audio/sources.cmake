# Audio: the clip library, the audio player and the switch and click components.
target_sources(${target} PRIVATE
  src/audio/AudioClipLibrary.cpp
  src/audio/AudioManager.cpp
  src/audio/AudioTemplates.cpp
  src/audio/ButtonAudioPlayer.cpp
  src/audio/MultiClipData.cpp
  src/audio/MuteSwitchButton.cpp)
