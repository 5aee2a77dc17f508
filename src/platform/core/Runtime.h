#pragma once
// One running engine: the scene, time, clocks, random generator, routines,
// subscriptions, templates and the engine systems, driven one frame at a time.
// Frame order:
//   1. systems: OnFrameBegin, OnInput; EarlyUpdate (of started components)
//   2. while a fixed step is due: pending Starts, FixedUpdate, systems'
//      OnPhysicsStep (sync, step, contacts), fixed-step routines
//   3. pending Starts, Update, per-frame subscriptions and timers, routines
//      waiting on time, frames or conditions, systems' OnAfterUpdate
//   4. LateUpdate, after-frame subscriptions, end-of-frame routines
//   5. pending destruction, scene switch, systems' OnBeforeRender, OnRender
// The Runtime made last is Current() until it is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SubscriptionList.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"

namespace Quorvel::Engine {

struct RuntimeOptions {
    /// Null means a VirtualClock (1/60 s per frame).
    std::unique_ptr<FrameClock> clock;
    std::uint64_t seed = 1;
    /// Device time at start; when unset, the machine's UTC time and zone.
    bool fixedDeviceTime = false;
    DateTime deviceUtcNow;
    TimeSpan deviceUtcOffset;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    Scene& GetScene() { return *scene; }
    SceneManager& Scenes() { return *scenes; }
    TimeState& GetTime() { return time; }
    FrameClock& Clock() { return *clock; }
    DeviceClock& Device() { return *device; }
    Random& Rng() { return rng; }
    /// The seed the generator was started with (a replay boots its playback with it).
    std::uint64_t BootSeed() const { return bootSeed; }
    RoutineScheduler& Routines() { return *routines; }
    SubscriptionList& Subscriptions() { return *subscriptions; }
    TemplateRegistry& Templates() { return templates; }

    /// Adds a system; systems take part in the frame in the order added.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        systems.push_back({&SystemKey<T>, std::move(owned)});
        systemLookups.clear();
        return ref;
    }
    /// The system of type T (exact, else the first derived one), or null. Answers
    /// are remembered per type until a system is added.
    template <class T>
    T* GetSystem() const {
        const void* key = &SystemKey<T>;
        for (const auto& [k, found] : systemLookups) {
            if (k == key) return static_cast<T*>(found);
        }
        T* found = nullptr;
        for (const auto& s : systems) {
            if (s.type == key) {
                found = static_cast<T*>(s.system.get());
                break;
            }
        }
        if (!found) {
            for (const auto& s : systems) {
                if (auto* t = dynamic_cast<T*>(s.system.get())) {
                    found = t;
                    break;
                }
            }
        }
        systemLookups.emplace_back(key, found);
        return found;
    }

    void RunFrame();
    void RunFrames(int count);
    /// Runs frames until `done` is true (checked after each frame); false if maxFrames ran out.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    /// Delivers an application focus change to every component.
    void SetFocus(bool focused);
    /// Size in pixels of what the player sees (window or offscreen surface); set by the render system.
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    void SetScreenSize(int width, int height) {
        screenWidth = width;
        screenHeight = height;
    }
    bool HasFocus() const { return focused; }
    void RequestQuit() { quitRequested = true; }
    /// Quits with a process exit code; a non-zero code stays once given (a failure is not overwritten).
    void RequestQuit(int code) {
        quitRequested = true;
        if (exitCode == 0) exitCode = code;
    }
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }

private:
    void Advance();
    void RunFixedSteps();

    // One address per system type: compared instead of type_info (which may compare names).
    template <class T>
    static inline const char SystemKey = 0;
    struct SystemSlot {
        const void* type;
        std::unique_ptr<EngineSystem> system;
    };

    TimeState time;
    std::unique_ptr<FrameClock> clock;
    std::unique_ptr<DeviceClock> device;
    Random rng;
    std::uint64_t bootSeed = 1;
    TemplateRegistry templates;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<SubscriptionList> subscriptions;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneManager> scenes;
    std::vector<SystemSlot> systems;
    mutable std::vector<std::pair<const void*, void*>> systemLookups;
    double startClock = 0.0;
    double lastClock = 0.0;
    bool focused = true;
    int screenWidth = 720;
    int screenHeight = 1480;
    bool quitRequested = false;
    int exitCode = 0;
    Runtime* previous = nullptr;
};

}  // namespace Quorvel::Engine
