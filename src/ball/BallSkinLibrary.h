#pragma once
// Every ball skin, read from content/progression/ballskins.json and installed
// in Library (Library::BallSkin()).
//
// Each EBallName value has exactly one record after loading: a value the file
// lacks gets a record with the basic look, price 0 and an Achievement payment
// (it cannot be bought), with an error naming it. The display floor orders
// skins by SortingOrder and uses a floor position as the skin's EBallName
// value, so the file must order them in enum order; a file that does not is
// reported and the records are put back in enum order.

#include <memory>
#include <string>
#include <vector>

#include "ball/BallSkinData.h"

namespace Quorvel {

class BallSkinLibrary {
public:
    /// In EBallName order.
    std::vector<BallSkinData> BallSkins;

    /// The first record for `ball`, or null.
    const BallSkinData* Get(EBallName ball) const;
    /// The look of `ball` for BallViewer::Setup; the basic look when the skin is unknown.
    std::shared_ptr<const BallSkinLook> LookOf(EBallName ball) const;
    /// The skins in floor order (by SortingOrder).
    std::vector<EBallName> FloorOrder() const;

    static BallSkinLibrary LoadFromText(std::string_view text, const std::string& sourceName);
    static BallSkinLibrary LoadFromFile(const std::string& path);
    /// Loads the content file and installs the result in Library.
    static void Install();

    /// The look of the skin the player uses in play (the equipped one), for the ball's viewer.
    static std::shared_ptr<const BallSkinLook> EquippedLook();

private:
    std::vector<std::shared_ptr<const BallSkinLook>> looks;
    void BuildLooks();
};

}  // namespace Quorvel
