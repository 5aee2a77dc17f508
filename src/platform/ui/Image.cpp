/*
 * Turns a sprite and its rectangle into one batch of triangles. BuildBatches takes the rectangle
 * from DrawRect, then either lays out texture tiles and clips them, or lets BuildShape make the
 * geometry and ApplyFill cut it down for filled images. Vertices take their UVs from their place
 * in the rectangle and fills only clip finished geometry, so shape, texture mapping and fill
 * amount stay independent of each other.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

namespace {
// One segment per 4 units of radius, within limits: a radius of 100 gives 25, anything below 52
// gives 12, and 256 or more gives 64.
int SegmentsFor(float radius) {
    return std::clamp(static_cast<int>(radius * 0.25f), 12, 64);
}

Vertex At(const UIRect& rect, const UIRect& uv, Vec2 p, Color c) {
    return {p, c, UIMesh::UvAt(rect, uv, p)};
}

// Keeps the sector that sweeps `span` degrees (<= 180) from `startDeg`, clockwise or not, around `center`.
void ClipWedge(UIMesh& mesh, Vec2 center, float startDeg, float span, bool clockwise) {
    // Both directions are reduced to one clockwise wedge. Sweeping 90 degrees counter-clockwise
    // from 0 becomes cwStart = 90 and cwEnd = 0, whose normals (1, 0) and (0, 1) keep the upper
    // right quarter. Two half-planes can only cut out a convex region, hence the limit of 180
    // degrees.
    const float endDeg = clockwise ? startDeg - span : startDeg + span;
    const float cwStart = clockwise ? startDeg : endDeg;  // the wedge seen clockwise from cwStart to cwEnd
    const float cwEnd = clockwise ? endDeg : startDeg;
    const Vec2 u0 = Vec2::FromAngle(cwStart);
    const Vec2 u1 = Vec2::FromAngle(cwEnd);
    const Vec2 n0{u0.y, -u0.x};  // clockwise side of the start ray
    const Vec2 n1{-u1.y, u1.x};  // counter-clockwise side of the end ray
    mesh.ClipHalfPlane(n0, Vec2::Dot(n0, center));
    mesh.ClipHalfPlane(n1, Vec2::Dot(n1, center));
}
}  // namespace

void Image::BuildShape(const UISprite& s, const UIRect& r, Color c, UIMesh& mesh) {
    const Vec2 center = r.Center();
    const Vec2 radii{r.width * 0.5f, r.height * 0.5f};
    switch (s.shape) {
        case UISprite::Shape::Rect:
        case UISprite::Shape::Texture:
            mesh.AddQuad(r, c, s.uv);
            return;
        case UISprite::Shape::RoundedRect: {
            // Limited to half the shorter side, so that neighbouring corner arcs cannot overlap.
            const float rad = std::clamp(s.cornerRadius, 0.0f, std::min(radii.x, radii.y));
            if (rad <= 0.0f) {
                mesh.AddQuad(r, c, s.uv);
                return;
            }
            const int seg = std::max(3, SegmentsFor(rad) / 4);
            std::vector<Vertex> poly;
            // Listed counter-clockwise from the top right, so corner k covers the angles from 90k
            // to 90k + 90 and the points form one continuous outline. The straight sides arise
            // between the last point of one arc and the first of the next.
            const Vec2 corners[4] = {{r.x + r.width - rad, r.y + r.height - rad},
                                     {r.x + rad, r.y + r.height - rad},
                                     {r.x + rad, r.y + rad},
                                     {r.x + r.width - rad, r.y + rad}};
            for (int k = 0; k < 4; ++k) {
                for (int i = 0; i <= seg; ++i) {
                    const float a = 90.0f * k + 90.0f * static_cast<float>(i) / static_cast<float>(seg);
                    poly.push_back(At(r, s.uv, corners[k] + Vec2::FromAngle(a) * rad, c));
                }
            }
            mesh.AddConvex(poly);
            return;
        }
        case UISprite::Shape::Circle: {
            // Separate radii per axis make this an ellipse in a rectangle that is not square; the
            // larger one sets the segment count.
            const int seg = SegmentsFor(std::max(radii.x, radii.y));
            const Vertex mid = At(r, s.uv, center, c);
            for (int i = 0; i < seg; ++i) {
                const Vec2 d0 = Vec2::FromAngle(360.0f * i / seg), d1 = Vec2::FromAngle(360.0f * (i + 1) / seg);
                mesh.AddTriangle(mid, At(r, s.uv, center + Vec2{d0.x * radii.x, d0.y * radii.y}, c),
                                 At(r, s.uv, center + Vec2{d1.x * radii.x, d1.y * radii.y}, c));
            }
            return;
        }
        case UISprite::Shape::Ring: {
            const int seg = SegmentsFor(std::max(radii.x, radii.y));
            const float t = std::clamp(s.ringThickness, 0.0f, std::min(radii.x, radii.y));
            // The same thickness comes off both radii: 50 by 30 with thickness 10 leaves a hole of
            // 40 by 20. At the largest allowed thickness the hole closes along the shorter axis.
            const Vec2 inner{radii.x - t, radii.y - t};
            for (int i = 0; i < seg; ++i) {
                const Vec2 d0 = Vec2::FromAngle(360.0f * i / seg), d1 = Vec2::FromAngle(360.0f * (i + 1) / seg);
                const Vertex o0 = At(r, s.uv, center + Vec2{d0.x * radii.x, d0.y * radii.y}, c);
                const Vertex o1 = At(r, s.uv, center + Vec2{d1.x * radii.x, d1.y * radii.y}, c);
                const Vertex i0 = At(r, s.uv, center + Vec2{d0.x * inner.x, d0.y * inner.y}, c);
                const Vertex i1 = At(r, s.uv, center + Vec2{d1.x * inner.x, d1.y * inner.y}, c);
                mesh.AddTriangle(i0, o0, o1);
                mesh.AddTriangle(i0, o1, i1);
            }
            return;
        }
    }
}

// Cuts geometry that is already built, so it works for every shape. A full amount leaves the mesh
// untouched and an empty one clears it, which leaves only partial fills for the clipping below.
void Image::ApplyFill(UIMesh& mesh, const UIRect& r, FillMethod method, int origin, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount >= 1.0f) return;
    if (amount <= 0.0f) {
        mesh.Clear();
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right, any other value from the left. For x = 0, width 200
            // and amount 0.25 that keeps x >= 150 or x <= 50.
            if (origin == 1) {
                mesh.ClipHalfPlane({1, 0}, r.x + r.width * (1.0f - amount));
            } else {
                mesh.ClipHalfPlane({-1, 0}, -(r.x + r.width * amount));
            }
            return;
        case FillMethod::Vertical:
            if (origin == 1) {
                mesh.ClipHalfPlane({0, 1}, r.y + r.height * (1.0f - amount));
            } else {
                mesh.ClipHalfPlane({0, -1}, -(r.y + r.height * amount));
            }
            return;
        case FillMethod::Radial360: {
            // Start angles in the order bottom, right, top, left; origins outside 0 to 3 are
            // clamped to the nearest entry.
            static constexpr float originAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const float start = originAngles[std::clamp(origin, 0, 3)];
            const float span = amount * 360.0f;
            const Vec2 c = r.Center();
            if (span <= 180.0f) {
                ClipWedge(mesh, c, start, span, clockwise);
                return;
            }
            // A sweep past half a turn is not convex: cut it as two halves.
            UIMesh second = mesh;
            ClipWedge(mesh, c, start, 180.0f, clockwise);
            // Continues where the first half ended. A clockwise fill of 0.75 from the bottom spans
            // 270 degrees: the first cut covers -90 to -270 and this one the remaining 90, to
            // -360. The parts meet only along an edge, so a translucent image is not blended
            // twice.
            ClipWedge(second, c, clockwise ? start - 180.0f : start + 180.0f, span - 180.0f, clockwise);
            mesh.Vertices.insert(mesh.Vertices.end(), second.Vertices.begin(), second.Vertices.end());
            return;
        }
    }
}

// Shrinks the longer direction and centres the result: a square texture in a 200 by 100 rectangle
// is drawn 100 wide, shifted by 50. Only the Texture shape with positive sizes is fitted, which
// also keeps the divisions away from zero.
UIRect Image::DrawRect() const {
    UIRect r = Rect().Rect();
    if (PreserveAspect && Sprite.shape == UISprite::Shape::Texture && Sprite.textureSize.x > 0 &&
        Sprite.textureSize.y > 0 && r.width > 0 && r.height > 0) {
        const float aspect = Sprite.textureSize.x / Sprite.textureSize.y;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    return r;
}

void Image::BuildBatches(const UIDrawContext&, std::vector<UIBatch>& out) {
    const UIRect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    UIBatch batch;
    batch.texture = Sprite.shape == UISprite::Shape::Texture ? Sprite.texture : 0;
    batch.blend = Blend;
    // Tile sizes have to be positive, or the loops below would never reach the far edge. Tiled
    // images that do not qualify are drawn once by BuildShape.
    if (Type == ImageType::Tiled && Sprite.shape == UISprite::Shape::Texture && TileSize.x > 0 && TileSize.y > 0) {
        // Whole tiles from the top-left corner; the last row and column are cut at the rectangle.
        for (float y = r.y + r.height; y > r.y; y -= TileSize.y) {
            for (float x = r.x; x < r.x + r.width; x += TileSize.x) {
                batch.mesh.AddQuad({x, y - TileSize.y, TileSize.x, TileSize.y}, Tint, Sprite.uv);
            }
        }
        batch.mesh.ClipToRect(r);
    } else {
        BuildShape(Sprite, r, Tint, batch.mesh);
        if (Type == ImageType::Filled) ApplyFill(batch.mesh, r, Method, FillOrigin, FillAmount, FillClockwise);
    }
    // A fill amount of 0 leaves no triangles, and then no batch is emitted.
    if (!batch.mesh.Empty()) out.push_back(std::move(batch));
}

}  // namespace Quorvel::Engine
