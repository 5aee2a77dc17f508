/*
 * Checks how ability data turns into prices and into the values of a run. Each ability has a start
 * value, a step per level and a maximum; BuildAbilityValues asks a callback for each level and
 * sums the results into one record, which RaiseAbilityValue can raise further. Ids or value kinds
 * that don't fit must log an error and leave the record as it was.
 */
#include <gtest/gtest.h>

#include "balance/LinearLevelData.h"
#include "items/AbilityRaise.h"
#include "platform/core/Log.h"

using namespace Quorvel;
using Engine::TimeSpan;

namespace {

// D picks the kind of ability and V the type of its three values. All entries run from level 0 to
// 10, so tests differ only in the values.
template <class D, class V>
std::unique_ptr<AbilityDataParent> Ability(EAbility ability, V start, V upgrade, V max) {
    auto d = std::make_unique<D>();
    d->Ability = ability;
    d->StartLevel = 0;
    d->MaxLevel = 10;
    d->StartValue = start;
    d->UpgradeValue = upgrade;
    d->MaxValue = max;
    return d;
}

AbilityDataLibrary FiveAbilities() {
    AbilityDataLibrary lib;
    lib.Entries.push_back(Ability<TimeSpanAbilityData>(EAbility::TIMELIMIT, 0.0f, 1.5f, 20.0f));
    lib.Entries.push_back(Ability<IntAbilityData>(EAbility::HYPERSHOT, 3, 1, 8));
    lib.Entries.push_back(Ability<PercentAbilityData>(EAbility::GOLDGAIN, 0.0f, 2.5f, 50.0f));
    lib.Entries.push_back(Ability<PercentAbilityData>(EAbility::WEAKPOINT, 0.0f, 0.5f, 10.0f));
    lib.Entries.push_back(Ability<PercentAbilityData>(EAbility::MOVESPEED, 0.0f, 1.0f, 20.0f));
    return lib;
}

}  // namespace

TEST(ItemsAbilityDataParent, PriceAndCurrencyFromTheSheet) {
    struct Case {
        const char* currency;
        EPayment payment;
    };
    // The name must match exactly: an empty one and a lower-case "gold" both end up as
    // Achievement.
    for (Case c : {Case{"Gold", EPayment::Gold}, Case{"Gem", EPayment::Gem}, Case{"Achievement", EPayment::Achievement},
                   Case{"", EPayment::Achievement}, Case{"gold", EPayment::Achievement}}) {
        auto d = Ability<IntAbilityData>(EAbility::HYPERSHOT, 3, 1, 8);
        // The sheet has rows for levels 1 and 2 only. A price of 0 means free, while level 3 has
        // no row and reads as discontinued, which also carries price 0; the state tells them
        // apart.
        d->UpgradeSheetData = std::string(R"({"Currency":")") + c.currency +
                              R"(","ListRows":[{"TargetLevel":1,"Price":40},{"TargetLevel":2,"Price":0}]})";
        EXPECT_EQ(d->GetPrice(1), (SellingPrice{ESellingState::OnSale, 40}));
        EXPECT_EQ(d->GetPrice(2), (SellingPrice{ESellingState::Free, 0}));
        EXPECT_EQ(d->GetPrice(3), (SellingPrice{ESellingState::Discontinued, 0}));
        EXPECT_EQ(d->Currency(), c.payment) << '"' << c.currency << '"';
    }
}

TEST(ItemsAbilityRaise, RunValuesSumEachAbilityIntoItsField) {
    AbilityDataLibrary lib = FiveAbilities();
    // Gold gain is at level 10, the others at level 2. Time limit: 2 x 1.5 = 3 s; hyper shots: 3 +
    // 2 x 1 = 5; weak point: 2 x 0.5 = 1 %, stored as 0.01.
    AbilityValues v = BuildAbilityValues(lib, [](EAbility a) { return a == EAbility::GOLDGAIN ? 10 : 2; });
    EXPECT_EQ(v.AdditionalLimitTimeSpan, TimeSpan::FromSeconds(3));
    EXPECT_EQ(v.FullHyperShotCount, 5);
    // Ten steps of 2.5 would make only 25 %; at the top level the maximum of 50 % applies instead,
    // hence 0.5.
    EXPECT_FLOAT_EQ(v.AdditionalGoldEarningRate, 0.5f) << "level 10 is the cap";
    EXPECT_FLOAT_EQ(v.AdditionalWeakpointDiscoverRate, 0.01f);
    EXPECT_FLOAT_EQ(v.AdditionalBallSpeedRate, 0.02f);

    // Passive items raise on top of the abilities.
    RaiseAbilityValue(v, EAbility::TIMELIMIT, TimeSpan::FromMilliseconds(2500));
    RaiseAbilityValue(v, EAbility::HYPERSHOT, 1);
    // A raise is given as a fraction, not in percent: 0.02 + 0.05 = 0.07.
    RaiseAbilityValue(v, EAbility::MOVESPEED, 0.05f);
    EXPECT_EQ(v.AdditionalLimitTimeSpan, TimeSpan::FromMilliseconds(5500));
    EXPECT_EQ(v.FullHyperShotCount, 6);
    EXPECT_FLOAT_EQ(v.AdditionalBallSpeedRate, 0.07f);
}

TEST(ItemsAbilityRaise, UnknownAbilityOrWrongKindChangesNothing) {
    AbilityValues v;
    Engine::LogCapture log;
    RaiseAbilityValue(v, static_cast<EAbility>(9), 0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Unknown Ability id called"));
    // The id is known but the kind is wrong: a fraction for a count, then a whole number for a
    // rate. With the unknown id above that makes three errors.
    RaiseAbilityValue(v, EAbility::HYPERSHOT, 0.5f);
    RaiseAbilityValue(v, EAbility::GOLDGAIN, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    EXPECT_EQ(v.FullHyperShotCount, 0);
    EXPECT_EQ(v.AdditionalGoldEarningRate, 0.0f);

    AbilityDataLibrary partial;
    // One ability is enough to build from: it gets its start value of 3 at level 0, and the
    // missing ones are logged without stopping the rest.
    partial.Entries.push_back(Ability<IntAbilityData>(EAbility::HYPERSHOT, 3, 1, 8));
    AbilityValues built = BuildAbilityValues(partial, [](EAbility) { return 0; });
    EXPECT_EQ(built.FullHyperShotCount, 3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no balance data for TIMELIMIT"));
}
