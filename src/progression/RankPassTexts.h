#pragma once
// The rank pass's texts in the player's language: "Rank 3", "Next: rank 4".

#include <string>

namespace Quorvel::RankPassTexts {

std::string Translate(const std::string& key);
/// The translation of "NOUN_RANKDOT" followed by the rank.
std::string RankLabel(int rank);
std::string NextRankLabel(int rank);

}  // namespace Quorvel::RankPassTexts
