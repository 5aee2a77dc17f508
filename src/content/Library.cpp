/*
 * Fills the program-wide asset slots and settings, and connects the scene's Library object with
 * the two template lists beside it. Settings and assets are static, while the lists belong to
 * components of the object. LoadContent runs both kinds of loading.
 */
#include "content/Library.h"

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

void Library::Awake() {
    // An object that fails to claim the instance leaves the shared references as they are.
    if (!ClaimInstance(this)) return;
    templates = Engine::Ref<TemplateLibrary>(GetComponent<TemplateLibrary>());
    particle = Engine::Ref<ParticleLibrary>(GetComponent<ParticleLibrary>());
}

// Get calls this before its assert, because the assert's fixed text cannot say which accessor was
// used.
void Library::ReportMissing(const char* accessor) {
    Engine::Log::Error("Library", "Library::{}() was read before its data asset was installed", accessor);
}

const TimeScaleBalanceData& Library::TimeScale() {
    static const TimeScaleBalanceData defaults;
    return slot<TimeScaleBalanceData> ? *slot<TimeScaleBalanceData> : defaults;
}

void Library::LoadSettings(const std::string& libraryJsonPath, const std::string& timeScaleJsonPath) {
    // If the file cannot be read, the cool-down keeps its current value and the time-scale balance
    // is still installed below.
    if (auto doc = JsonContent::ReadFile(libraryJsonPath, "Library")) {
        // A day is the longest cool-down that makes sense for a daily game.
        adWatchCoolTimeSeconds =
            JsonContent::ReadFloat(*doc, "AdWatchCoolTimeSeconds", 300.0f, 0.0f, 86400.0f, libraryJsonPath, "Library");
    }
    Set<TimeScaleBalanceData>(
        std::make_shared<const TimeScaleBalanceData>(TimeScaleBalanceData::LoadFromFile(timeScaleJsonPath)));
}

void Library::LoadContent() {
    LoadSettings(ContentDirectory::PathOf("library/library.json"), ContentDirectory::PathOf("balance/timescale.json"));
    // The lists are looked up on this object, not through the static references, so loading does
    // not depend on Awake; an absent component is skipped.
    if (TemplateLibrary* t = GetComponent<TemplateLibrary>())
        t->LoadFromFile(ContentDirectory::PathOf("library/templates.json"));
    if (ParticleLibrary* p = GetComponent<ParticleLibrary>())
        p->LoadFromFile(ContentDirectory::PathOf("library/particles.json"));
}

}  // namespace Quorvel
