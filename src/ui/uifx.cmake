# UI tweens and effects: the UITween family and the small looping effects.
# Header-only components: AutoSpinner, BackgroundOverlayMover, BlinkBrightenTweener,
# ButtonResizer, CompleteRotator, FallingAnimTweener, FlexibleResizer, FloatHideUI,
# LoopFloatingObject, LoopMovingArrow, RingEffectTweener, ScreenBrightenTweener,
# ShakeAnimTweener, ThinkEmojiRotator, UIFlash, UIScaleTween.
target_sources(${target} PRIVATE
  src/ui/BackgroundLooper.cpp
  src/ui/CountDownNumber.cpp
  src/ui/GradientButtonResizer.cpp
  src/ui/LineGlowBlinker.cpp
  src/ui/TabButton.cpp
  src/ui/UIBackTileLightBar.cpp
  src/ui/UITween.cpp)
