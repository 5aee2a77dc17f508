#pragma once
// The player's accessibility choices, kept in the settings store: a
// colour-blind-safe palette for enemy parts (told apart by pattern as well as
// colour), reduced motion (no camera shake or full-screen flashes, gentler
// punches) and larger UI text. Each is read where it takes effect, so a change
// holds from the next thing drawn or played.

namespace Quorvel::Accessibility {

/// How much larger UI texts are drawn with the larger-text choice (each only as far as it fits).
inline constexpr float LargerTextScale = 1.3f;
/// The share of a punch's (a scale pop's) size kept under reduced motion.
inline constexpr float GentlePunchShare = 0.35f;

bool ColorBlindPalette();
bool ReducedMotion();
bool LargerText();

void SetColorBlindPalette(bool on);
/// Also applies the motion sizes at once.
void SetReducedMotion(bool on);
/// Also applies the text scale to the UI at once.
void SetLargerText(bool on);

/// Sets the current Runtime's punch and shake sizes from the stored motion choice.
void ApplyMotion();
/// Sets the current Runtime's UI text scale from the stored choice.
void ApplyTextScale();

}  // namespace Quorvel::Accessibility
