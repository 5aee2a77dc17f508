#pragma once

namespace Quorvel::Engine {

/// How a looping tween starts its next loop: from the start again, back the
/// way it came, or continuing from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace Quorvel::Engine
