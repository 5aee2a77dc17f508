#pragma once
// The engine showcase shown by `play` until the game's main scene exists:
// glowing shapes on a dark field, particles, an animated element and text in
// English and Korean, on the portrait 1440 x 2960 design canvas.

namespace Quorvel::Engine {
class Runtime;
}

namespace Quorvel::App {

void BuildShowcaseScene(Engine::Runtime& runtime);

}  // namespace Quorvel::App
