/*
 * Checks the ball skin library, the store that sells from it, and the selector, camera and floor
 * that present it. The library tests load records straight from a file or from text, while the
 * fixture tests work on the installed Library and a booted runtime. Prices are read from the
 * content, so retuning one keeps the purchase tests valid, but the count of 18 and the spacing of
 * 14.4 are written in here. Possession is followed through PlayDataManager: a purchase turns None
 * into Ship, and showing the unlock turns Ship into Have.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallViewer.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/Transform.h"
#include "progression/BallSkinCameraController.h"
#include "progression/BallSkinFloor.h"
#include "progression/BallSkinSelectorController.h"
#include "progression/BallSkinStore.h"

namespace Quorvel {

using ProgressionBallSkinStore = ProgressionFixture;

// Takes the first skin in library order with this payment and a price above zero, so a test need
// not name a skin that the content may reprice. If there is none, ADD_FAILURE marks the test as
// failed without stopping it, and the caller carries on with Basic.
EBallName FirstSkinPaidIn(EPayment payment) {
    for (const BallSkinData& skin : Library::BallSkin().BallSkins) {
        if (skin.Payment == payment && skin.Price > 0) return skin.BallName;
    }
    ADD_FAILURE() << "the content has no skin paid in " << EnumName(payment);
    return EBallName::Basic;
}

TEST(ProgressionBallSkinLibrary, ContentHasEverySkinInFloorOrderWithItsLook) {
    const BallSkinLibrary library =
        BallSkinLibrary::LoadFromFile(ContentDirectory::PathOf("progression/ballskins.json"));
    ASSERT_EQ(library.BallSkins.size(), 18u);
    const std::vector<EBallName> floor = library.FloorOrder();
    // The enum value of a ball must equal its place on the floor, so the entry at position 3 must
    // have the value 3. Inserting a ball in the middle of the enum shifts the places of those
    // after it.
    for (std::size_t k = 0; k < floor.size(); ++k) EXPECT_EQ(static_cast<std::size_t>(floor[k]), k);
    // Bought skins have a price; a triangle wears a three-cornered body.
    for (const BallSkinData& skin : library.BallSkins) {
        if (skin.IsBought()) {
            EXPECT_GT(skin.Price, 0) << EnumName(skin.BallName);
        }
    }
    const auto look = library.LookOf(EBallName::Triangle);
    // This has to be an ASSERT, because the next two lines dereference the optional sprite.
    ASSERT_TRUE(look->BodyOnStateSprite);
    EXPECT_EQ(look->BodyOnStateSprite->Shape.Kind, Engine::SpriteKind::Polygon);
    EXPECT_EQ(look->BodyOnStateSprite->Shape.Points.size(), 3u);
}

TEST(ProgressionBallSkinLibrary, DamagedRecordsAreNamedAndReplaced) {
    Engine::LogCapture log;
    // Square listed twice, Star with an unknown payment and a bad colour, a wrong floor order, the rest missing.
    const BallSkinLibrary library = BallSkinLibrary::LoadFromText(
        R"({"BallSkins": [
            {"BallName": "Square", "Payment": "Gold", "Price": 10, "SortingOrder": 0},
            {"BallName": "Square", "Payment": "Gem", "Price": 99},
            {"BallName": "Star", "Payment": "Coupon", "BodyOnStateSprite": {"Color": "red"}}
        ]})",
        "skins.json");
    // The text names only two distinct skins, Square and Star, so the loader has to fill in the
    // other 16.
    ASSERT_EQ(library.BallSkins.size(), 18u);
    // The first record of a repeated skin wins: Gold from index 0 stays, and Gem from index 1 is
    // dropped.
    EXPECT_EQ(library.Get(EBallName::Square)->Payment, EPayment::Gold);
    // An unknown payment does not discard the record; it falls back to Achievement.
    EXPECT_EQ(library.Get(EBallName::Star)->Payment, EPayment::Achievement);
    // The index in the message counts from zero, so the second Square is reported as BallSkins[1].
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "skins.json: field BallSkins[1].BallName repeats"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "skins.json: field BallSkins[2].Payment"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "BallSkins[2].BodyOnStateSprite.Color"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no record for ball skin Wave"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "floor must follow the ball order"));
    // The faulty order is reported and also repaired, so the floor still follows the enum.
    const std::vector<EBallName> floor = library.FloorOrder();
    for (std::size_t k = 0; k < floor.size(); ++k) EXPECT_EQ(static_cast<std::size_t>(floor[k]), k);

    // Text that cannot be parsed at all still gives a full library, so callers can look up a skin
    // without checking whether loading worked.
    const BallSkinLibrary broken = BallSkinLibrary::LoadFromText("{not json", "broken.json");
    EXPECT_EQ(broken.BallSkins.size(), 18u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken.json: not a JSON document"));
}

TEST_F(ProgressionBallSkinStore, BuyingSettlesAtOnceAndSurvivesARestart) {
    const EBallName ball = FirstSkinPaidIn(EPayment::Gold);
    const int price = Library::BallSkin().Get(ball)->Price;
    // Five more than the price, so the balance after one charge is exactly 5 whatever the skin
    // costs, and a second charge would show.
    PlayDataManager::UpdateGold(price + 5, true);
    int goldRefreshes = 0;
    Events().UI.UpdateGoldUIStatus.AddListener(store, [&] { ++goldRefreshes; });

    EXPECT_EQ(BallSkinStore::BuySkin(ball), ESkinBuyResult::Bought);
    EXPECT_EQ(PlayDataManager::Gold(), 5);
    EXPECT_EQ(PlayDataManager::HasBallSkin(ball), EHave::Ship);
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), ball);
    // One purchase must announce the new balance once; a count of 2 would mean a doubled refresh.
    EXPECT_EQ(goldRefreshes, 1);
    // Bought once only.
    EXPECT_EQ(BallSkinStore::BuySkin(ball), ESkinBuyResult::AlreadyOwned);
    EXPECT_EQ(PlayDataManager::Gold(), 5);

    // The runtime is destroyed and booted again over the same data directory, so the values below
    // come from what the purchase saved, not from memory.
    Restart();
    EXPECT_EQ(PlayDataManager::Gold(), 5);
    EXPECT_EQ(PlayDataManager::HasBallSkin(ball), EHave::Ship);
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), ball);
    // Compares addresses: the equipped look must be the very object the library holds, not an
    // equal copy.
    EXPECT_EQ(BallSkinLibrary::EquippedLook().get(), Library::BallSkin().LookOf(ball).get());
}

TEST_F(ProgressionBallSkinStore, ShortfallShowsTheToastAndChangesNothing) {
    struct Case {
        EPayment payment;
    };
    for (const Case c : {Case{EPayment::Gold}, Case{EPayment::Gem}}) {
        const EBallName ball = FirstSkinPaidIn(c.payment);
        const int price = Library::BallSkin().Get(ball)->Price;
        // One short of the price in both currencies. The call sets the balance rather than adding
        // to it: the second pass overwrites what the first left, and price - 1 is still expected
        // exactly.
        PlayDataManager::UpdateGold(price - 1, true);
        PlayDataManager::UpdateGem(price - 1, true);
        // Without this, the toast logged in the Gold pass would satisfy the check in the Gem pass.
        log.Clear();
        EXPECT_EQ(BallSkinStore::BuySkin(ball), ESkinBuyResult::LackOfCurrency) << EnumName(c.payment);
        EXPECT_TRUE(PopupRequested(BallSkinStore::LackOfCurrencyToast));
        EXPECT_EQ(PlayDataManager::Gold(), price - 1);
        EXPECT_EQ(PlayDataManager::Gem(), price - 1);
        EXPECT_EQ(PlayDataManager::HasBallSkin(ball), EHave::None);
        EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Basic);
    }
    // An earned skin is never sold, however rich the player.
    PlayDataManager::UpdateGold(1'000'000, true);
    EXPECT_EQ(BallSkinStore::BuySkin(EBallName::Wave), ESkinBuyResult::NotForSale);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Wave), EHave::None);
}

TEST_F(ProgressionBallSkinStore, BoardAndBuyButtonFollowPossession) {
    const EBallName gemSkin = FirstSkinPaidIn(EPayment::Gem);
    // Asking for a board can change possession, but for a skin not owned it only reports the lock
    // and the price.
    BallSkinBoardState locked = BallSkinStore::ShowBoard(gemSkin);
    EXPECT_TRUE(locked.PadlockShown);
    EXPECT_FALSE(locked.PadlockOpening);
    EXPECT_TRUE(locked.PriceTagShown);
    EXPECT_FALSE(locked.InfoIconShown);
    EXPECT_EQ(locked.Currency, EPayment::Gem);
    // The buy button returns the name of the popup to open: the purchase popup for a priced skin,
    // the how-to-get popup for an earned one, and nothing once the skin is owned.
    EXPECT_EQ(BallSkinStore::OnClickBuyButton(gemSkin), BallSkinStore::SkinBuyPopup);

    const BallSkinBoardState earned = BallSkinStore::ShowBoard(EBallName::Wave);
    EXPECT_TRUE(earned.InfoIconShown);
    EXPECT_FALSE(earned.PriceTagShown);
    EXPECT_EQ(BallSkinStore::OnClickBuyButton(EBallName::Wave), BallSkinStore::HowToGetPopup);

    // Unlocked elsewhere (the rank pass): the first board plays the unlock and records it as seen.
    PlayDataManager::UnlockBallSkin(EBallName::Wave);
    // The order of the two ShowBoard calls matters. The first one after an unlock reports the
    // padlock opening and moves possession to Have, so the second finds nothing left to play.
    const BallSkinBoardState unveiled = BallSkinStore::ShowBoard(EBallName::Wave);
    EXPECT_TRUE(unveiled.PadlockOpening);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Wave), EHave::Have);
    const BallSkinBoardState owned = BallSkinStore::ShowBoard(EBallName::Wave);
    EXPECT_FALSE(owned.PadlockShown);
    EXPECT_FALSE(owned.PadlockOpening);
    EXPECT_EQ(BallSkinStore::OnClickBuyButton(EBallName::Wave), std::nullopt);

    // Closing the purchase popup finishes only a skin just bought.
    EXPECT_EQ(BallSkinStore::OnCloseSkinBuyPopup(gemSkin), std::nullopt);
    // The gem skin was not owned at the close just above, so that close returned nothing. With the
    // purchase made, the same call has an unlock to finish.
    PlayDataManager::UpdateGem(1'000'000, true);
    ASSERT_EQ(BallSkinStore::BuySkin(gemSkin), ESkinBuyResult::Bought);
    // Closing after a purchase does the work of a first ShowBoard: it returns a board with the
    // padlock opening and turns Ship into Have.
    const auto closed = BallSkinStore::OnCloseSkinBuyPopup(gemSkin);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->PadlockOpening);
    EXPECT_EQ(PlayDataManager::HasBallSkin(gemSkin), EHave::Have);
}

TEST_F(ProgressionBallSkinStore, SelectorWrapsAndBrowsingALockedSkinKeepsThePlayedOne) {
    Engine::GameObject& camObject = runtime->GetScene().CreateObject("BallSkinCamera");
    auto& cam = camObject.AddComponent<BallSkinCameraController>();
    cam.ShiftDuration = 0.25f;
    Engine::GameObject& selectorObject = runtime->GetScene().CreateObject("Selector");
    auto& selector = selectorObject.AddComponent<BallSkinSelectorController>();
    // The selector moves the camera through this reference, so it is set before Setup.
    selector.BallCam = Engine::Ref<BallSkinCameraController>(&cam);

    selector.Setup(0);
    // The text counts from one while SelectedIndex counts from zero, so index 17 reads as 18.
    EXPECT_EQ(selector.IndexText(), "( 01 / 18 )");
    selector.OnClickLeft();
    EXPECT_EQ(selector.SelectedIndex, 17);
    EXPECT_EQ(selector.IndexText(), "( 18 / 18 )");
    // The store took the browsed skin as selected, but play keeps the owned one.
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(false), EBallName::Wave);
    // The argument decides which skin is returned: false gives the one being browsed, true only
    // one the player owns.
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Basic);
    // The camera slides there from the first ball and stops on it.
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    // Thirty frames are half a second at 60 frames per second, twice the shift duration of 0.25 s,
    // so the slide must be over.
    EXPECT_FALSE(cam.IsMoving());
    // Ball k stands at x = 14.4 * k, which puts the last one, index 17, at 244.8.
    EXPECT_FLOAT_EQ(camObject.GetTransform().LocalPosition().x, 14.4f * 17);
    selector.OnClickRight();
    EXPECT_EQ(selector.SelectedIndex, 0);
    // The camera's target changes with the click itself; no frame is run before this check.
    EXPECT_EQ(cam.SelectedBall(), 0);
}

TEST_F(ProgressionBallSkinStore, FloorStandsEverySkinInBallOrder) {
    RegisterProgressionTemplates(runtime->Templates());
    Engine::GameObject& floor = BuildBallSkinFloor(runtime->GetScene(), nullptr);
    int points = 0;
    for (Engine::Transform* child : floor.GetTransform().Children()) {
        const std::string& name = child->Owner().Name();
        // The floor may have other children, so only names with this prefix count. Cutting its 8
        // characters from "Point - Star" leaves "Star", which must parse as a ball name.
        if (name.rfind("Point - ", 0) != 0) continue;
        const auto ball = ParseEnum<EBallName>(name.substr(8));
        ASSERT_TRUE(ball) << name;
        // The running count doubles as the expected enum value and position: the third point must
        // be ball 2 at x = 28.8. Children out of ball order fail here.
        EXPECT_EQ(static_cast<int>(*ball), points);
        EXPECT_FLOAT_EQ(child->LocalPosition().x, 14.4f * static_cast<float>(points));
        const BallViewer* viewer = child->Owner().GetComponentInChildren<BallViewer>();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->SkinData.get(), Library::BallSkin().LookOf(*ball).get());
        ++points;
    }
    EXPECT_EQ(points, 18);
}

}  // namespace Quorvel
