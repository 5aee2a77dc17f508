// Renders the playfield with a ball offscreen and writes a PNG: a quick look
// at the neon style without the rest of the game.
//   ball_playfield_shot out.png [frames]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ShotFiles.h"
#include "ball/FlipperParent.h"
#include "ball/ForceBalanceData.h"
#include "ball/ball/BallField.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/ZoneEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"

using namespace Quorvel;

// Exits with 2 when the output path is missing, 1 when rendering cannot be set up or the PNG
// cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ball_playfield_shot OUT.png [frames]\n");
        return 2;
    }
    // Has to come before the field and the renderer are created, since drivers are chosen when
    // they start up.
    Testing::UseDummyDrivers();
    // atoi gives 0 for text that is not a number, which leaves only the four frames after the flip
    // below.
    const int frames = argc > 2 ? std::atoi(argv[2]) : 90;
    Testing::BallField f(false);
    Engine::RenderSystem* renderSystem = Testing::AddOffscreenRender(f.rt);
    if (!renderSystem) return 1;
    Engine::RenderSystem& render = *renderSystem;
    f.rt.SetScreenSize(Testing::ShotWidth, Testing::ShotHeight);
    Engine::GameObject& cam = f.rt.GetScene().CreateObject("Camera");
    cam.AddComponent<Engine::Camera>();
    // The playfield is built here, after the renderer and camera exist, and stored in the field
    // because the flip below reads it from there.
    f.field = BuildPlayfield(f.rt.GetScene(), nullptr).GetComponent<Playfield>();
    Events().Node.OnRespawnMainBall.Invoke();
    // Gives the respawn time to bring the ball in before it is launched.
    f.Seconds(0.6);
    Events().Ball.FastMove.Invoke({0.3f, 1.0f}, ForceBalanceData::Current().HyperVelocity);
    f.rt.RunFrames(frames);
    f.field->LeftFlipper->FlipUp();
    f.rt.RunFrames(4);
    if (!render.Device().SavePng(argv[1])) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
