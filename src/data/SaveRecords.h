#pragma once
// Puts the game's own records behind every save file in the save tools'
// registry, so `quorvel save check|encode` read files exactly as the player
// data and the records of play load them. Call once before the tools run;
// calling again changes nothing.

namespace Quorvel {

void RegisterSaveRecords();

}  // namespace Quorvel
