# The hyper shot: gauge, aiming controller, read-outs and effects.
target_sources(${target} PRIVATE
  src/hyper/ChargeNoticer.cpp
  src/hyper/HyperBackBlastParticle.cpp
  src/hyper/HyperCounterController.cpp
  src/hyper/HyperHUD.cpp
  src/hyper/HyperLook.cpp
  src/hyper/HyperPointElement.cpp
  src/hyper/HyperPresentation.cpp
  src/hyper/HyperTemplates.cpp
  src/hyper/NeonText.cpp
  src/hyper/NoHyperWarningElement.cpp)
