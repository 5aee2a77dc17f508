/*
 * Supplies the lookups that in-play items share: balance values at the player's level, the main
 * ball and sound. A value passes from the saved level through the item's balance data to a rate or
 * a count. Missing data or the wrong kind logs an error and gives 0, so callers need no check of
 * their own.
 */
#include "items/ItemBase.h"

#include "balance/DataLibrary.h"
#include "ball/MainBall.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

const ItemDataParent* DataOf(EItem item) {
    // Checked first so that a lookup before the item library is present gives null.
    if (!Library::Has<ItemDataLibrary>()) return nullptr;
    return Library::ItemData().Get(item);
}

}  // namespace

int ItemBase::PlayerLevel(EItem item) {
    // A saved level of 0 counts as no level, so the data's start level applies.
    if (const ItemPlayData* played = PlayDataManager::GetItemPlayData(item); played && played->Level > 0)
        return played->Level;
    const ItemDataParent* data = DataOf(item);
    return data ? data->StartLevel : 1;
}

std::optional<DataValue> ItemBase::ValueAtPlayerLevel(EItem item) {
    const ItemDataParent* data = DataOf(item);
    if (!data) {
        Engine::Log::Error("Items", "item {} has no balance data; its effect uses 0", EnumName(item));
        return std::nullopt;
    }
    return data->GetValue(PlayerLevel(item));
}

float ItemBase::RateAtPlayerLevel(EItem item) {
    const std::optional<DataValue> value = ValueAtPlayerLevel(item);
    if (!value) return 0.0f;
    // The stored kind must match exactly: an int 1 is not converted to 1.0 but gives 0 with an
    // error. CountAtPlayerLevel is just as strict the other way round.
    if (const float* rate = std::get_if<float>(&*value)) return *rate;
    Engine::Log::Error("Items", "item {} data is not a rate kind; its chance is 0", EnumName(item));
    return 0.0f;
}

int ItemBase::CountAtPlayerLevel(EItem item) {
    const std::optional<DataValue> value = ValueAtPlayerLevel(item);
    if (!value) return 0;
    if (const int* count = std::get_if<int>(&*value)) return *count;
    Engine::Log::Error("Items", "item {} data is not a count kind; its count is 0", EnumName(item));
    return 0;
}

MainBall* ItemBase::Ball() {
    // The play state's reference wins; MainBall::Live is asked only when that reference is empty.
    if (MainBall* ball = PlayManager::State().MainBall_.Get()) return ball;
    return MainBall::Live();
}

Engine::Vec3 ItemBase::BallPosition() {
    MainBall* ball = Ball();
    return ball ? ball->GetTransform().Position() : Engine::Vec3{};
}

void ItemBase::PlaySound(EClip clip) {
    Events().Audio.Play.Invoke(clip);
}

}  // namespace Quorvel
