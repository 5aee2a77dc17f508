#pragma once
// Base of the records that save themselves. `T` is the record deriving from
// it and answers its own key:
//
//     struct RankPassPlayData : SaveableData<RankPassPlayData> {
//         static constexpr ESaveData SaveKey = ESaveData::RankPass;
//         int RankScore = 0;
//         std::vector<int> RewardedList;
//         static constexpr auto JsonFields() { ... }
//     };
//
// The holder owns nothing and keeps only the dirty mark, which its document
// carries as the final member "IsDirty". A record is written only while it is
// dirty; the mark is cleared once the write succeeded, so a failed write is
// tried again at the next Save.

#include <optional>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveManager.h"

namespace Quorvel {

template <class T>
class SaveableData : public SaveableDataBase {
public:
    /// The key the record is stored under.
    ESaveData SaveData() const { return T::SaveKey; }

    void SetDirty() { IsDirty = true; }

    /// Writes the record if it is dirty; false only when a write failed.
    bool Save() {
        if (!IsDirty) return true;
        // The document is written while dirty, so every stored document says "IsDirty":true.
        if (!SaveManager::Save(SaveData(), static_cast<const T&>(*this)).ok) return false;
        IsDirty = false;
        return true;
    }

    /// The stored record, or nothing. Leaves this record unchanged; the owner
    /// assigns the result.
    std::optional<T> Load() const { return SaveManager::Load<T>(SaveData()); }
};

}  // namespace Quorvel
