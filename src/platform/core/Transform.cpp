/*
 * Keeps local pose values and parent links, and derives world values from them. Setters store
 * local values and call MarkDirty, which invalidates the whole subtree; LocalToWorld then rebuilds
 * matrices when asked. World setters first convert into the parent's space. The hierarchy is
 * linked both ways, so parent pointers and child lists must change together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale = s;
    MarkDirty();
}

void Transform::SetPosition(Vec3 world) {
    // For a parent at x = 10 with scale 2 and no rotation, world x = 14 becomes local x = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vec3 Transform::EulerAngles() const {
    Vec3 e = localEuler;
    for (Transform* p = parent; p; p = p->parent) e += p->localEuler;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    // Inverse of the sum in EulerAngles: world 90 under a parent at 30 stores 60.
    SetLocalEulerAngles(parent ? world - parent->EulerAngles() : world);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent; p; p = p->parent)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec2 Transform::Right() const {
    return TransformDirection({1, 0, 0}).XY().Normalized();
}
Vec2 Transform::Up() const {
    return TransformDirection({0, 1, 0}).XY().Normalized();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty) {
        // Rebuilds dirty ancestors first through recursion. A clean flag is only valid if every
        // change above has reached this transform through MarkDirty.
        worldMatrix = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        dirty = false;
    }
    return worldMatrix;
}

void Transform::MarkDirty() {
    dirty = true;
    ++version;
    // Visits children even if they are already dirty, since their version must still rise.
    for (Transform* c : children) c->MarkDirty();
}

// Changes only the links; SetParent does the dirty marking and notifies the owner.
void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    assert((!newParent || !newParent->IsChildOf(*this)) &&
           "Transform::SetParent: cannot parent an object under its own descendant");
    // Where asserts are compiled out, this leaves the hierarchy unchanged. IsChildOf counts the
    // transform itself, so self-parenting is refused too.
    if (newParent && newParent->IsChildOf(*this)) return;
    // The active state and world pose must be read before detaching, while the old ancestors still
    // determine them.
    const bool wasActive = owner.ActiveInHierarchy();
    const Vec3 worldPos = Position();
    const Vec3 worldEuler = EulerAngles();
    const Vec3 worldScale = LossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    owner.OnParentChanged(!parent);
    if (worldPositionStays) {
        if (parent) {
            Vec3 ps = parent->LossyScale();
            // World scale 3 under parent scale 2 gives 1.5. An axis where the parent scale is zero
            // gets 0 instead of a division by zero.
            localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                          ps.z != 0 ? worldScale.z / ps.z : 0};
            localEuler = worldEuler - parent->EulerAngles();
            localPosition = parent->InverseTransformPoint(worldPos);
        } else {
            localScale = worldScale;
            localEuler = worldEuler;
            localPosition = worldPos;
        }
    }
    // Needed even when local values were kept, because the new parent changes the world matrix.
    MarkDirty();
    owner.RefreshActiveInHierarchy(wasActive);
}

Transform* Transform::GetChild(int index) const {
    assert(index >= 0 && index < ChildCount() && "Transform::GetChild: index out of range");
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

// Walks one name per level and takes the first match among siblings without backtracking, so a
// second child of the same name is not searched. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children) {
            if (c->owner.Name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent) return owner.GetScene().RootIndex(owner);
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) {
        owner.GetScene().SetRootIndex(owner, index);
        return;
    }
    auto& s = parent->children;
    // Removed before clamping, so the index counts the remaining siblings: moving A to 2 in A, B,
    // C gives B, C, A, and 5 is clamped to 2 as well.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent ? parent->ChildCount() : 1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

// Does not call MarkDirty, so Version and the cached world matrix stay as they were.
void Transform::SetRenderPose(Vec2 worldPosition, float worldRotationZ) {
    hasRenderPose = true;
    renderPosition = worldPosition;
    renderRotation = worldRotationZ;
}

Mat4 Transform::RenderLocalToWorld() const {
    if (hasRenderPose) {
        // Only x, y and the z rotation come from the render pose; depth and scale stay those of
        // the simulation.
        return Mat4::TRS(Vec3{renderPosition, Position().z}, Vec3{0, 0, renderRotation}, LossyScale());
    }
    if (!parent) return LocalMatrix();
    // Recomputed on each call, so children follow an ancestor's render pose although nothing marks
    // them dirty.
    return parent->RenderLocalToWorld() * LocalMatrix();
}

}  // namespace Quorvel::Engine
