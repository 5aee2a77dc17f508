/*
 * Checks the helpers that assemble game objects in code. Child creates an object under a parent
 * and carries the parent's layer down, and AddSprite fills in a sprite renderer and switches its
 * glow on when the glow spec has a size. Each test makes its own runtime and builds its objects in
 * that runtime's scene.
 */
#include <gtest/gtest.h>

#include "CoreTestRuntime.h"
#include "framework/TemplateBuild.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

TEST(FrameworkTemplateBuild, ChildSitsUnderItsParentOnTheParentsLayer) {
    CoreTestRuntime rt;
    GameObject& root = rt.GetScene().CreateObject("root");
    root.SetLayer(LayerIndex(ELayer::Weapon));
    // The root has its layer before Child runs, and neither call passes one, so the layer must
    // travel down two levels by itself.
    GameObject& child = TemplateBuild::Child(root, "Blade", {1.0f, 2.0f, 0.0f}, 90.0f);
    GameObject& grandChild = TemplateBuild::Child(child, "Tip");
    EXPECT_EQ(child.GetTransform().Parent(), &root.GetTransform());
    EXPECT_EQ(child.Layer(), LayerIndex(ELayer::Weapon));
    EXPECT_EQ(grandChild.Layer(), LayerIndex(ELayer::Weapon));
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(child.GetTransform().LocalEulerAngles().z, 90.0f);
}

TEST(FrameworkTemplateBuild, SpriteGlowsOnlyWithASize) {
    CoreTestRuntime rt;
    const Color tint{0.2f, 0.4f, 0.6f, 0.5f};
    // An untouched renderer supplies the expected glow colour and size of the "none" case, so
    // changed component defaults need no edit here.
    const SpriteRenderer& defaults = rt.GetScene().CreateObject("plain").AddComponent<SpriteRenderer>();
    struct Case {
        const char* name;
        TemplateBuild::SpriteGlow glow;
        bool glows;
        Color glowColor;
        float glowSize;
    };
    // Without a tint the glow takes the sprite's colour with its alpha raised from 0.5 to 1; a
    // given tint is used as it is.
    for (const Case& c : {Case{"none", {}, false, defaults.GlowColor, defaults.GlowSize},
                          Case{"own tint, opaque", {.Size = 0.5f}, true, tint.WithAlpha(1.0f), 0.5f},
                          Case{"given tint", {.Size = 0.3f, .Tint = Color::White()}, true, Color::White(), 0.3f}}) {
        GameObject& o = rt.GetScene().CreateObject(c.name);
        SpriteRenderer& sprite = TemplateBuild::AddSprite(o, Sprite::Circle(0.4f), tint, 7, c.glow);
        EXPECT_EQ(sprite.Tint, tint) << c.name;
        EXPECT_EQ(sprite.SortingOrder, 7) << c.name;
        EXPECT_EQ(sprite.Glow, c.glows) << c.name;
        EXPECT_EQ(sprite.GlowColor, c.glowColor) << c.name;
        EXPECT_FLOAT_EQ(sprite.GlowSize, c.glowSize) << c.name;
    }
}
