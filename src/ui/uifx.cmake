# UI tweens and effects: the UITween family, punch texts and their particles,
# the full-screen fader, the background grid and the small looping effects.
# Header-only components: AutoSpinner, BackgroundOverlayMover, BlinkBrightenTweener,
# ButtonResizer, ClearParticle, ComboParticle, CompleteRotator, FallingAnimTweener,
# FlexibleResizer, FloatHideUI, LoopFloatingObject, LoopMovingArrow, PunchParticle,
# RingEffectTweener, ScreenBrightenTweener, ShakeAnimTweener, ThinkEmojiRotator,
# UIFlash, UIScaleTween.
target_sources(quorvel_game PRIVATE
  src/ui/BackgroundGridOverlayController.cpp
  src/ui/BackgroundLooper.cpp
  src/ui/ClearTextEffect.cpp
  src/ui/ComboTextEffect.cpp
  src/ui/CountDownNumber.cpp
  src/ui/FullScreenFader.cpp
  src/ui/GradientButtonResizer.cpp
  src/ui/GridOverlayer.cpp
  src/ui/LineGlowBlinker.cpp
  src/ui/PunchTextEffect.cpp
  src/ui/TabButton.cpp
  src/ui/UIBackTileLightBar.cpp
  src/ui/UITween.cpp
  src/ui/UITweenTemplates.cpp)
