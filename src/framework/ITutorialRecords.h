#pragma once
// Whether a tutorial popup was watched, asked by the framework of the
// player-data store. The store installs it while it lives; this base answers
// true, so nobody is forced into the tutorial before the store exists.

namespace Quorvel {

class ITutorialRecords {
public:
    virtual ~ITutorialRecords() = default;
    virtual bool WatchedTutorial(int /*index*/) { return true; }
};

}  // namespace Quorvel
