// Writes PNGs of the shop in one language (not a test), worked through the
// screen by a returning player with gems and gold on a valid trusted clock:
// the shop page, the odds popup, a chest on the box-opening presentation
// (falling, shaking, revealed), a gold pack's purchase popup, the rewarded
// advertisement's view (counting down and earned), the advertisement chest
// cooling down and the ball-skin purchase popup.
//   shop_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/JourneyDriver.h"
#include "data/Currency.h"
#include "e2e/JourneySaves.h"
#include "e2e/ShopJourneys.h"
#include "e2e/ShotSession.h"

using namespace Quorvel;

namespace {

App::JourneyOptions OnATrustedClock(const std::filesystem::path& dir) {
    App::JourneyOptions options{.DataDir = dir};
    const Engine::DateTime utc(2031, 6, 15, 11, 0, 0);
    options.DeviceUtc = utc;
    options.DeviceUtcOffset = Engine::TimeSpan(9, 0, 0);
    options.TimeServiceUtc = utc;
    options.Ads = Engine::SimulatedAdSettings::Reliable(6.0);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: shop_shot OUT_DIR LANG\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 4500, .Gem = 2400});
    Testing::ShotSession s(out, argv[2], OnATrustedClock(dir.Path));

    const bool shot =
        s.Run(std::string(Testing::ToTheShop) + "until AdChestButton 300\nwait 10") && s.Shot("shop") &&
        s.Run("tap RandomBoxInfoButton\nwait 30") && s.Shot("RandomBoxRatioPopup") &&
        s.Run("tap CloseButton\nwait 30\ntap GemChestSingleButton\nwait 40") && s.Shot("chest_drop") &&
        s.Run("wait 90") && s.Shot("chest_shake") && s.Run("wait 80") && s.Shot("chest_reveal") &&
        s.Run("tap ConfirmButton\nwait 30\ntap GoldHandfulButton\nuntil CloseButton 30\nwait 40") &&
        s.Shot("BuyCurrencyPopup") &&
        s.Run(
            "tap CloseButton\nwait 30\ntap AdChestButton\nuntil AdCloseButton 60\n"
            "wait 90") &&
        s.Shot("ad_counting") && s.Run("wait 300") && s.Shot("ad_earned") &&
        s.Run(std::string("tap AdCloseButton\n") + Testing::OpenOneChest + "wait 60") && s.Shot("shop_cooldown") &&
        s.Run(
            "tap BackButton\nuntil StartButton 60\ntap EquippedItemButton\nuntil AbilityTab 60\nwait 30\ntap SkinTab\n"
            "wait 30\ntap RightButton\nwait 40\ntap BuyButton\nuntil YesButton 30\nwait 30") &&
        s.Shot("SkinBuyPopup");
    return shot ? 0 : 1;
}
