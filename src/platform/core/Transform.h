#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the
// object's place in the hierarchy. A Transform is owned by its GameObject and
// lives exactly as long as it. World matrices are cached and recomputed on
// demand after a change of this transform or any ancestor.

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner; }

    // Local values.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    /// Euler angles in degrees (z is the 2D rotation).
    Vec3 LocalEulerAngles() const { return localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);

    // World values.
    Vec3 Position() const { return LocalToWorld().GetTranslation(); }
    void SetPosition(Vec3 worldPosition);
    /// World Euler angles: the sum of local angles up the chain (exact for 2D rotations about z).
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 worldDegrees);
    /// World 2D rotation in degrees.
    float RotationZ() const { return EulerAngles().z; }
    /// Product of the scales up the chain.
    Vec3 LossyScale() const;
    Vec2 Right() const;
    Vec2 Up() const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return LocalToWorld().MultiplyVector(local); }

    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    void Rotate(float degreesZ) { SetLocalEulerAngles(localEuler + Vec3{0, 0, degreesZ}); }

    // Hierarchy.
    Transform* Parent() const { return parent; }
    /// Re-parents; keeps the world pose when worldPositionStays. Null makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    /// Direct child by name, or a path "a/b/c"; null when not found.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    /// Incremented on every change of this transform or an ancestor; lets
    /// systems (physics) detect that a pose must be re-synced.
    unsigned Version() const { return version; }

    // Render pose: an interpolated world pose that the physics system sets for
    // drawing between two physics states; it never affects the simulation.
    void SetRenderPose(Vec2 worldPosition, float worldRotationZ);
    void ClearRenderPose() { hasRenderPose = false; }
    Mat4 RenderLocalToWorld() const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localEuler, localScale); }
    void DetachFromParent();

    GameObject& owner;
    Vec3 localPosition{};
    Vec3 localEuler{};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;  // not owned: the Scene owns every GameObject
    mutable Mat4 worldMatrix;
    mutable bool dirty = true;
    unsigned version = 0;
    bool hasRenderPose = false;
    Vec2 renderPosition{};
    float renderRotation = 0.0f;
};

}  // namespace Quorvel::Engine
