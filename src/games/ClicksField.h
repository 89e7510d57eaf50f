#pragma once

#include "play/BlockGrid.h"

#include <array>
#include <cstdint>

namespace zimora {

// The undo store of Clicks: snapshot k is the field as it was before move k, k = 1..Count. A
// move removes at least two of the 216 blocks, so a game has at most 108 moves and the store
// has a snapshot for every one of them; a push beyond its room is refused, never written.
class ClicksHistory {
  public:
    static constexpr int kCapacity = 108;

    bool Push(const BlockGrid& grid) {
        if (count_ >= kCapacity)
            return false;
        snapshots_[count_++] = grid;
        return true;
    }
    // Snapshot k, 1..ClicksMoveCount().
    const BlockGrid& Snapshot(int k) const { return snapshots_[k - 1]; }
    // The newest snapshot, or nullptr when there is none.
    const BlockGrid* Newest() const { return count_ > 0 ? &snapshots_[count_ - 1] : nullptr; }
    void Pop() {
        if (count_ > 0)
            --count_;
    }
    void Clear() { count_ = 0; }

    // The number of the newest snapshot: moves made and not taken back.
    std::int32_t ClicksMoveCount() const { return count_; }

  private:
    std::array<BlockGrid, kCapacity> snapshots_{};
    std::int32_t count_ = 0;
};

} // namespace zimora
