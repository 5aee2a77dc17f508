#pragma once
// A point of an enemy's path. Markers form a chain through Next (the last
// links back to the first on a closed path); each draws a dotted line to its
// Next, and the first asks the rest of the chain to draw.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class LineRenderer;
}

namespace Quorvel {

class DottedLine : public Engine::Component {
public:
    static constexpr float LineWidth = 0.16f;

    Engine::Ref<Engine::LineRenderer> Renderer;
    bool IsFirst = true;
    /// Redraw every frame (for markers that move while playing).
    bool UpdateOnPlay = false;
    Engine::Ref<DottedLine> Next;

    void Awake() override;
    void Update() override;

    bool IsLast() const { return !Next; }
    /// Faces Next and stretches the line to it, then lets Next draw (unless it
    /// is the first marker); a marker without Next shows no line.
    void DrawLine();
    void SetColor(Engine::Color color);
    float Degree() const { return degree; }
    float Distance() const { return distance; }

private:
    float degree = 0.0f;
    float distance = 0.0f;
    bool initialized = false;
};

}  // namespace Quorvel
