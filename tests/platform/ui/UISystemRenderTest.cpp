/*
 * Renders one frame with two overlapping canvases on a recording device and checks that the lower
 * sorting order is drawn first.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using namespace Quorvel::Engine;

TEST(PlatformUISystem, CanvasesDrawOverTheWorldInSortingOrder) {
    Runtime rt;
    auto owned = std::make_unique<NullRenderDevice>(720, 1480);
    // Taken before the pointer is moved into the render system. The device itself stays at the
    // same heap address, so the reference remains valid while the runtime owns it.
    NullRenderDevice& device = *owned;
    rt.AddSystem<RenderSystem>(std::move(owned));
    rt.AddSystem<UISystem>();
    auto image = [&](Canvas& canvas, Color color) {
        RectTransform& rt2 = RectTransform::Create(rt.GetScene(), "img", &canvas.Rect());
        rt2.SetStretch();
        rt2.Owner().AddComponent<Image>().Tint = color;
    };
    // Created in the reverse of the expected draw order, so creation order alone could not pass.
    image(Canvas::Create(rt.GetScene(), "top", 10), {0, 0, 1, 1});
    image(Canvas::Create(rt.GetScene(), "bottom", 0), {1, 0, 0, 1});
    rt.RunFrame();
    const auto& draws = device.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the UI attached itself to the render system";
    EXPECT_EQ(draws[0].firstColor, (Color{1, 0, 0, 1})) << "lower sorting order first";
    EXPECT_EQ(draws[1].firstColor, (Color{0, 0, 1, 1}));
}
