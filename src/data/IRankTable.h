#pragma once
// The rank a rank score belongs to, asked by the player data of the rank
// pass. The rank pass installs it while it lives; this base puts every score
// at rank 0, so no rank-up is ever announced.

namespace Quorvel {

class IRankTable {
public:
    virtual ~IRankTable() = default;
    virtual int RankOfScore(int /*rankScore*/) { return 0; }
};

}  // namespace Quorvel
