/*
 * Runs the host application headless and checks how a run ends, by frame count or by a quit
 * request, and what it leaves behind. Initialize has to come before any use of the runtime, so the
 * tests add their components between it and Run. The last test checks which source decides the
 * content directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "platform/host/Application.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/Camera.h"

using namespace Quorvel::Engine;

TEST(HostApplication, HeadlessRunEndsAfterTheRequestedFramesAndWritesTheScreenshot) {
    Testing::TempDir dir;
    const auto shot = dir / "shot.png";
    ApplicationOptions o;
    o.headless = true;
    o.frames = 3;
    o.width = 90;
    o.height = 185;
    o.screenshotPath = shot.string();
    Application app(o);
    int systemsAdded = 0;
    // Has to be registered before Initialize, which calls it once.
    app.AddSystemFactory([&](Runtime&) { ++systemsAdded; });
    ASSERT_TRUE(app.Initialize());
    EXPECT_EQ(systemsAdded, 1);
    EXPECT_TRUE(app.GetRuntime().Clock().IsVirtual()) << "headless runs on the virtual clock";
    app.GetRuntime().GetScene().CreateObject("cam").AddComponent<Camera>();

    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 3u);
    EXPECT_EQ(app.GetRuntime().GetTime().frameCount, 3u);
    EXPECT_EQ(app.GetRuntime().ScreenWidth(), 90);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(std::filesystem::exists(shot.string() + ".tmp"));
}

TEST(HostApplication, QuitRequestEndsAnUnboundedRun) {
    ApplicationOptions o;
    o.headless = true;
    o.nullRenderer = true;
    Application app(o);
    ASSERT_TRUE(app.Initialize());
    struct QuitAfter : Component {
        int left = 5;
        void Update() override {
            // The fifth Update brings left to 0 and asks to quit; that frame still counts, so
            // FramesRun is 5.
            if (--left == 0) Owner().GetScene().GetRuntime().RequestQuit();
        }
    };
    app.GetRuntime().GetScene().CreateObject("q").AddComponent<QuitAfter>();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 5u);
}

TEST(HostContentPaths, ExplicitDirectoryWinsOverEnvironmentAndSearch) {
    SetContentDirectory("");
    EXPECT_TRUE(std::filesystem::exists(ContentPath("fonts/DejaVuSans.ttf"))) << ContentDirectory();

    Testing::TempDir dir;
    setenv("QUORVEL_CONTENT_DIR", dir.Path().c_str(), 1);
    SetContentDirectory("");
    EXPECT_EQ(ContentDirectory(), dir.Path());
    // The environment variable is still set here, so the explicit directory has to beat it.
    // Nothing creates that directory; the check compares joined paths only.
    SetContentDirectory("/explicit/content");
    EXPECT_EQ(ContentPath("a.json"), std::filesystem::path("/explicit/content/a.json"));
    // The variable belongs to the whole process, so leaving it set would steer later tests to this
    // test's directory.
    unsetenv("QUORVEL_CONTENT_DIR");
    SetContentDirectory("");
}
