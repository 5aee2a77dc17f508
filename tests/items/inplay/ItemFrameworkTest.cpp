/*
 * Runs items inside a full play scene to check how they are created, triggered and read from
 * balance data. Triggers reach an item by two routes: the run controller dispatches an EItemInvoke
 * to the equipped item, or the item listens to a ball or play event itself. Most effects are
 * observed through the scene's spy, which records sounds and events as text, so tests compare
 * counts before and after a trigger. Dispatch needs both the equipped flag and the item reference
 * in the PlayManager state. Other tests load templates from the shipped content or from a damaged
 * copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "TempDir.h"
#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"

#include "balance/LinearLevelData.h"
#include "events/GameEvents.h"
#include "items/AbilityRaiseItem.h"
#include "items/ItemBase.h"
#include "items/ItemDispatch.h"
#include "items/ItemTriggerCounter.h"
#include "items/KnifeItem.h"
#include "items/MaceWeapon.h"
#include "items/inplay/ItemTestScene.h"
#include "play/PlayManagerState.h"
#include "play/RunSeams.h"

namespace Quorvel {
namespace {

using Testing::ItemScene;

// The marker test and the dispatch test both loop over this list, so a trigger missing here is
// checked by neither of them.
constexpr EItemInvoke AllInvokes[] = {
    EItemInvoke::OnStartGame,    EItemInvoke::OnBallFirstSpawn, EItemInvoke::OnStartStage,    EItemInvoke::OnFallDown,
    EItemInvoke::OnBoundGimmick, EItemInvoke::OnFlipperPush,    EItemInvoke::OnHitWeakpoint,  EItemInvoke::OnHit3Parts,
    EItemInvoke::OnHit5Parts,    EItemInvoke::OnHitCore,        EItemInvoke::OnHitByHyperShot};

TEST(ItemsItemDispatch, EveryItemTemplateCarriesExactlyItsTriggerMarkers) {
    ItemScene s;
    // Items with an empty set are not reached through dispatch at all; those in the chance tests
    // below react to ball and play events instead.
    const std::set<EItemInvoke> none;
    const std::set<EItemInvoke> sustenance{EItemInvoke::OnStartGame};
    const std::set<EItemInvoke> firstSpawn{EItemInvoke::OnBallFirstSpawn};
    struct Row {
        const char* itemTemplate;
        std::set<EItemInvoke> invokes;
    };
    const Row rows[] = {
        {"AbilityRaiseItem_Clock", sustenance},
        {"AbilityRaiseItem_Shoe", sustenance},
        {"AbilityRaiseItem_Ingot", sustenance},
        {"AbilityRaiseItem_Magnifier", sustenance},
        {"AbilityRaiseItem_Wing", sustenance},
        {"HeartItem", {EItemInvoke::OnStartGame, EItemInvoke::OnFallDown}},
        {"HamburgerItem", sustenance},
        {"SlowenItem", sustenance},
        {"CloneItem", none},
        {"ThornItem", none},
        {"BatteryItem", none},
        {"MaceItem", firstSpawn},
        {"NinjaItem", none},
        {"MissileItem", none},
        {"KnifeItem", none},
        {"AxeItem", none},
        {"ElecballItem", none},
        {"SateliteItem", firstSpawn},
        {"LaserItem", none},
        {"BombItem", none},
        {"CrescentItem", none},
        {"DrillItem", none},
        {"PowerUpItem", firstSpawn},
    };
    for (const Row& row : rows) {
        Engine::GameObject* o = s.rt.Templates().Instantiate(s.rt.GetScene(), row.itemTemplate, nullptr, {}, {});
        ASSERT_NE(o, nullptr) << row.itemTemplate;
        const ItemBase* item = o->GetComponent<ItemBase>();
        ASSERT_NE(item, nullptr) << row.itemTemplate;
        for (EItemInvoke invoke : AllInvokes) {
            // Comparing for equality checks both directions: a missing marker fails, and so does
            // an extra one that would make the item act at a wrong moment.
            EXPECT_EQ(ItemHasCapability(*item, invoke), row.invokes.count(invoke) == 1)
                << row.itemTemplate << " at " << EnumName(invoke);
        }
    }
}

TEST(ItemsItemDispatch, UseItemRunsTheEquippedItemOnlyAtItsTriggers) {
    ItemScene s;
    auto clock = std::make_unique<TimeSpanItemData>();
    clock->Item = EItem::CLOCK;
    clock->ItemTemplate = "AbilityRaiseItem_Clock";
    // Setting the cap alone is enough for a constant value, the same shortcut the scene's Rate and
    // Count helpers use.
    clock->MaxValue = 5.0f;
    s.data->Entries.push_back(std::move(clock));
    s.Rate(EItem::MACE, 1.0f, "MaceItem");
    // The mace attaches its weapon to the main ball, so the ball has to be there before the
    // first-spawn trigger is sent.
    s.Ball();
    Engine::TimeSpan raised;
    // The spy records just the ability's name, so this second listener keeps the value itself for
    // the check at the end.
    Events().QV.OnRaiseAbilityValue.AddListener(
        s.items, [&](EAbility, AbilityValue v) { raised = std::get<Engine::TimeSpan>(v); });

    struct Case {
        EItem item;
        EItemInvoke fires;
        // Reads a running total, not a yes or no, so the loop below can take the difference around
        // each single trigger.
        std::function<int()> effects;
    };
    const Case cases[] = {
        {EItem::CLOCK, EItemInvoke::OnStartGame, [&] { return s.items->Count("OnRaiseAbilityValue:TIMELIMIT"); }},
        {EItem::MACE, EItemInvoke::OnBallFirstSpawn,
         [&] { return static_cast<int>(s.ball->Owner().GetComponentsInChildren<MaceWeapon>(true).size()); }},
    };
    for (const Case& c : cases) {
        Engine::GameObject* o = SpawnItem(c.item, nullptr);
        ASSERT_NE(o, nullptr) << EnumName(c.item);
        PlayManager::State().isItemEquipped = true;
        PlayManager::State().EquippedItem = Engine::Ref<Engine::GameObject>(o);
        // Initialisation comes before any trigger, the same order Equip uses in the support item
        // tests.
        RunItems().InitItem(*o);
        for (EItemInvoke invoke : AllInvokes) {
            const int before = c.effects();
            PlayManager::UseItem(invoke);
            EXPECT_EQ(c.effects() - before, invoke == c.fires ? 1 : 0)
                << EnumName(c.item) << " at " << EnumName(invoke);
        }
        // The item object still exists here and just the flag is cleared, which shows that the
        // flag alone stops the dispatch.
        PlayManager::State().isItemEquipped = false;
        const int before = c.effects();
        PlayManager::UseItem(c.fires);
        EXPECT_EQ(c.effects(), before) << "an unequipped run skips item dispatch";
        o->Destroy();
    }
    EXPECT_EQ(raised, Engine::TimeSpan::FromSeconds(5.0)) << "the passive item adds its duration as it is";
}

TEST(ItemsItemDispatch, SpawningAnItemWithoutDataOrTemplateGivesNothing) {
    ItemScene s;
    s.Rate(EItem::KNIFE, 1.0f, "NoSuchTemplate");
    EXPECT_EQ(SpawnItem(EItem::AXE, nullptr), nullptr) << "no balance data";
    EXPECT_EQ(SpawnItem(EItem::KNIFE, nullptr), nullptr) << "unknown template";
    s.rt.Templates().Register("Bare", [](Engine::GameObject&) {});
    // Drops the earlier knife entry, so the lookup can find no other template name than "Bare" for
    // the knife.
    s.data->Entries.clear();
    s.Rate(EItem::KNIFE, 1.0f, "Bare");
    EXPECT_EQ(SpawnItem(EItem::KNIFE, nullptr), nullptr) << "a template without an item component";
}

// The names the balance data and the template library give must all be registered.
TEST(ItemsItemTemplates, EveryAuthoredItemAndWeaponTemplateIsRegistered) {
    ItemScene s;
    const auto balance = JsonContent::ReadFile(ContentDirectory::PathOf("balance/items.json"), "Test");
    ASSERT_TRUE(balance);
    int items = 0;
    // A std::function is used because the visitor calls itself; it finds ItemTemplate at any
    // depth, whatever objects and arrays surround it.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (auto it = j.find("ItemTemplate"); it != j.end() && it->is_string()) {
                ++items;
                EXPECT_TRUE(s.rt.Templates().Has(it->get<std::string>())) << it->get<std::string>();
            }
            for (const auto& member : j) visit(member);
        } else if (j.is_array()) {
            for (const auto& member : j) visit(member);
        }
    };
    visit(*balance);
    // Without this count, a renamed key or an empty file would leave nothing to visit and the test
    // would pass. The number equals the rows of the trigger marker table above, so a new item
    // changes both places.
    EXPECT_EQ(items, 23);
    const auto library = JsonContent::ReadFile(ContentDirectory::PathOf("library/templates.json"), "Test");
    ASSERT_TRUE(library);
    ASSERT_TRUE(library->contains("ItemWeapons"));
    for (const auto& name : library->at("ItemWeapons")) {
        EXPECT_TRUE(s.rt.Templates().Has(name.get<std::string>())) << name;
    }
}

// Damaged look content names the file and field and builds the objects with their defaults.
TEST(ItemsItemTemplates, DamagedContentIsReportedAndFallsBackToDefaults) {
    // The scene registers its own templates from the normal content here, before the root is
    // switched; the damaged ones go into a separate registry further down.
    ItemScene s;
    const std::string oldRoot = ContentDirectory::Root();
    const Engine::Testing::TempDir dir;
    const std::filesystem::path& root = dir.Path();
    std::filesystem::create_directories(root / "templates");
    {
        std::ofstream out(root / "templates" / "items.json");
        // Each entry breaks one rule: an ability name that does not exist, a layer that is not
        // accepted for a weapon, a negative radius and a polygon with a single point. The JSON
        // itself is valid, so the faults surface field by field and not as one parse error.
        out << R"({"Items": {"AbilityRaiseItem_Shoe": {"TargetAbility": "SPEED"}},
                   "Weapons": {"Knife": {"Layer": "Flipper", "Radius": -1,
                                         "Look": {"Shape": "Polygon", "Points": [[0, 1]]}}}})";
    }
    ContentDirectory::SetRoot(root.string());
    Engine::LogCapture log;
    Engine::TemplateRegistry registry;
    RegisterItemTemplates(registry);
    Engine::GameObject* knife = registry.Instantiate(s.rt.GetScene(), ItemTemplateNames::Knife, nullptr, {}, {});
    Engine::GameObject* shoe = registry.Instantiate(s.rt.GetScene(), "AbilityRaiseItem_Shoe", nullptr, {}, {});
    // The root is shared by the whole process, so it is put back before the assertions; a failing
    // ASSERT returns at once and would leave later tests reading the damaged folder.
    ContentDirectory::SetRoot(oldRoot);

    ASSERT_NE(knife, nullptr);
    ASSERT_NE(shoe, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Weapons.Knife.Layer"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Radius"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Weapons.Knife.Look.Points"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Items.AbilityRaiseItem_Shoe.TargetAbility"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "items.json"));
    EXPECT_EQ(knife->Layer(), LayerIndex(ELayer::Weapon));
    EXPECT_FLOAT_EQ(knife->GetComponent<Engine::CircleCollider>()->Radius(), 0.3f);
    EXPECT_EQ(shoe->GetComponent<AbilityRaiseItem>()->TargetAbility, EAbility::MOVESPEED);
}

TEST(ItemsItemTriggerCounter, EveryThirdAndFifthPartHitDispatchesItsTrigger) {
    // An item that is asked at every trigger and never acts.
    struct AskedItem final : IRunItems {
        explicit AskedItem(std::vector<EItemInvoke>& asked) : asked(asked) {}
        bool HasCapability(Engine::GameObject&, EItemInvoke invoke) override {
            asked.push_back(invoke);
            // Answering false keeps the controller from going on to use the item, so a plain
            // object without an item component can stand in for it.
            return false;
        }
        std::vector<EItemInvoke>& asked;
    };
    ItemScene s;
    std::vector<EItemInvoke> asked;
    // Replaces the dispatch that the scene installed, so the question about each trigger lands in
    // the list instead of at a real item.
    s.rt.State().Seams.Install<IRunItems>(std::make_unique<AskedItem>(asked));
    Engine::GameObject& item = s.rt.GetScene().CreateObject("item");
    item.AddComponent<ItemTriggerCounter>();
    PlayManager::State().isItemEquipped = true;
    PlayManager::State().EquippedItem = Engine::Ref<Engine::GameObject>(&item);
    for (int i = 0; i < 15; ++i) Events().QV.OnHitPart.Invoke();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), EItemInvoke::OnHit3Parts), 5);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), EItemInvoke::OnHit5Parts), 3);
    // Hits 3, 6, 9, 12 and 15 give five triggers and hits 5, 10 and 15 give three. Hit 15 belongs
    // to both series and asks twice, and the total of 8 rules out any other trigger.
    EXPECT_EQ(asked.size(), 8u);
}

// Rate 1 always fires; every event-driven item fires on its own trigger and on no other.
TEST(ItemsChanceItem, EachItemFiresOnItsOwnTriggerOnly) {
    // Each scene has its own events, so a trigger names its event in the events of the current one.
    struct Trigger {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. The event is
        // looked up at each call, so the table can outlive the scenes created in the loop below.
        VoidEvent& (*event)();
    };
    const Trigger triggers[] = {
        {"OnMainBallHitEnemyPart", []() -> VoidEvent& { return Events().Ball.OnMainBallHitEnemyPart; }},
        {"OnMainBallHitEnemyCore", []() -> VoidEvent& { return Events().Ball.OnMainBallHitEnemyCore; }},
        {"OnMainBallHitEnemyWeakpoint", []() -> VoidEvent& { return Events().Ball.OnMainBallHitEnemyWeakpoint; }},
        {"OnExitBouncer", []() -> VoidEvent& { return Events().Ball.OnExitBouncer; }},
        {"OnExitFlipper", []() -> VoidEvent& { return Events().Ball.OnExitFlipper; }},
        {"OnBeginHyperShotMove", []() -> VoidEvent& { return Events().Ball.OnBeginHyperShotMove; }},
        {"OnHitCore", []() -> VoidEvent& { return Events().QV.OnHitCore; }}};
    struct Row {
        EItem item;
        const char* itemTemplate;
        const char* trigger;
        const char* sound;
    };
    const Row rows[] = {
        {EItem::KNIFE, "KnifeItem", "OnMainBallHitEnemyPart", "Play:ItemSFX_Knife"},
        {EItem::AXE, "AxeItem", "OnExitBouncer", "Play:ItemSFX_Axe"},
        {EItem::LASER, "LaserItem", "OnMainBallHitEnemyPart", "Play:ItemSFX_Laser"},
        {EItem::CRESCENT, "CrescentItem", "OnMainBallHitEnemyCore", "Play:ItemSFX_Crescent"},
        {EItem::THORN, "ThornItem", "OnMainBallHitEnemyWeakpoint", "Play:ItemSFX_Thorn"},
        {EItem::NINJA, "NinjaItem", "OnExitBouncer", "Play:ItemSFX_Ninja"},
        {EItem::MISSILE, "MissileItem", "OnMainBallHitEnemyWeakpoint", "Play:ItemSFX_MissileLaunch"},
        {EItem::BOMB, "BombItem", "OnMainBallHitEnemyPart", "Play:ItemSFX_Bomb"},
        {EItem::DRILL, "DrillItem", "OnMainBallHitEnemyPart", "Play:ItemSFX_Drill"},
        {EItem::ELECBALL, "ElecballItem", "OnMainBallHitEnemyWeakpoint", "Play:ItemSFX_ElecballLaunch"},
        {EItem::MACE, "MaceItem", "OnMainBallHitEnemyPart", "Play:ItemSFX_Mace"},
        {EItem::BATTERY, "BatteryItem", "OnHitCore", "Play:ItemSFX_Battery"},
        {EItem::POWERUP, "PowerUpItem", "OnBeginHyperShotMove", "Play:ItemSFX_PowerUp"},
    };
    for (const Row& row : rows) {
        ItemScene s;
        s.Rate(row.item, 1.0f, row.itemTemplate);
        s.Ball();
        ItemBase& item = s.Item<ItemBase>(row.itemTemplate);
        // The mace and the power-up do their set-up at the first ball spawn; the other items in
        // the table carry no marker for it.
        RunItemSkill(item, EItemInvoke::OnBallFirstSpawn);
        for (const Trigger& trigger : triggers) {
            const int before = s.items->Count(row.sound);
            trigger.event().Invoke();
            // Gives items that act a few frames after their trigger time to play the sound before
            // it is counted.
            s.rt.RunFrames(3);
            // Converted to a string so that the text is compared and not the two pointers.
            const bool own = std::string(trigger.name) == row.trigger;
            EXPECT_EQ(s.items->Count(row.sound) - before, own ? 1 : 0) << row.itemTemplate << " on " << trigger.name;
        }
        item.Owner().Destroy();
        // Lets the destruction take effect before the events are raised again. An item whose
        // listener survived its object would still play its sound and raise the count.
        s.rt.RunFrame();
        const int before = s.items->Count(row.sound);
        for (const Trigger& trigger : triggers) trigger.event().Invoke();
        s.rt.RunFrames(3);
        EXPECT_EQ(s.items->Count(row.sound), before) << row.itemTemplate << " left a handler behind";
    }
}

TEST(ItemsChanceItem, EachTriggerRollsTheRateOnItsOwn) {
    for (const float rate : {0.0f, 0.25f}) {
        ItemScene s;
        s.Rate(EItem::KNIFE, rate, "KnifeItem");
        s.Ball();
        s.Item<KnifeItem>("KnifeItem");
        for (int i = 0; i < 400; ++i) Events().Ball.OnMainBallHitEnemyPart.Invoke();
        // Read without running a frame, so the knife has to roll and play its sound inside the
        // event call.
        const int fired = s.items->Count("Play:ItemSFX_Knife");
        if (rate == 0.0f) {
            EXPECT_EQ(fired, 0);
        } else {
            // 400 rolls at 0.25 give 100 hits on average with a standard deviation of about 8.7.
            // The limits lie 40 away, over four deviations, so a chance failure is very unlikely,
            // while one roll shared by all hits would give 0 or 400.
            EXPECT_GT(fired, 60);
            EXPECT_LT(fired, 140);
        }
    }
}

TEST(ItemsItemBase, MissingOrMismatchedDataReadsZero) {
    ItemScene s;
    s.Count(EItem::KNIFE, 3);
    EXPECT_EQ(ItemBase::RateAtPlayerLevel(EItem::AXE), 0.0f) << "no data";
    // The knife's entry holds a count of 3; reading it as a rate gives zero and not 3 or 0.03, so
    // a chance item with the wrong kind of data does not fire.
    EXPECT_EQ(ItemBase::RateAtPlayerLevel(EItem::KNIFE), 0.0f) << "a count where a rate is needed";
    EXPECT_EQ(ItemBase::CountAtPlayerLevel(EItem::KNIFE), 3);
}

}  // namespace
}  // namespace Quorvel
