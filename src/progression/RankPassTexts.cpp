/*
 * Builds the rank pass's localized strings on top of ProgressionContent's translations.
 */
#include "progression/RankPassTexts.h"

#include "content/ProgressionContent.h"

namespace Quorvel::RankPassTexts {

std::string Translate(const std::string& key) {
    return ProgressionContent::Translate(key);
}

std::string RankLabel(int rank) {
    return Translate("NOUN_RANKDOT") + std::to_string(rank);
}

std::string NextRankLabel(int rank) {
    std::string text = Translate("RANKPASS_NEXT");
    const std::size_t at = text.find("{0}");
    // A translation without the placeholder is returned as it is, without the rank.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(rank));
    return text;
}

}  // namespace Quorvel::RankPassTexts
