#pragma once
// What ResultScoreViewer keeps for the life of the Runtime (stillRolling): a part of the GameState, installed
// with its layer's parts and read through ResultScoreViewer::State().

#include "play/ScoreViewer.h"
#include "state/GamePart.h"

#include <string>
#include <vector>

namespace Quorvel {

class ResultScoreViewer;

struct ResultScoreViewerState : GamePart {
    // Boards whose number has not ended yet; raw pointers, removed when a board is destroyed.
    std::vector<ResultScoreViewer*> stillRolling;
};

}  // namespace Quorvel
