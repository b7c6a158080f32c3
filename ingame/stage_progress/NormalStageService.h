#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/mvvm/Singleton.h"

namespace Shared::Database::Game {
struct StageNormalDTO;
struct StageNormalOrderDTO;
} // namespace Shared::Database::Game

// The player's stage count (the next stage to play) and the choice of order row and stage row for a count.
// Beyond the last listed order the game goes on forever through the rows marked for repetition.
class NormalStageService : public Shared::Singleton<NormalStageService> {
public:
    using StageRow = std::shared_ptr<const Shared::Database::Game::StageNormalDTO>;
    using OrderRow = std::shared_ptr<const Shared::Database::Game::StageNormalOrderDTO>;
    // Either part is null when the master data lets no stage be chosen for the count.
    using StagePair = std::pair<OrderRow, StageRow>;

    // The stage count, read from the player row each time (1 before the player tables are loaded).
    int TotalCount() const;

    // Start-up, after the master data is cached: a stored count below 1 becomes 1 (saved), then both master
    // lists are cached.
    void Init();
    // The same caching from given lists; the count is left alone.
    void Init(std::vector<StageRow> stages, std::vector<OrderRow> orders);

    // The order row that serves a stage count; null only when there are no order rows.
    OrderRow GetStageOrder(int count) const;
    StagePair GetStageByTotalCount(int count) const;
    // The first stage row with that stage id, or null.
    StageRow GetStage(int stageId) const;
    static bool IsHardLevel(const Shared::Database::Game::StageNormalOrderDTO& order);

    // Count + 1, saved; returns the new count.
    int AddTotalCount();
    // Writes and saves the count at once; returns it.
    int SetTotalCount(int count);
    int Debug_SetNormalStageTotalCount(int count) { return SetTotalCount(count); }

private:
    friend class Shared::Singleton<NormalStageService>;
    NormalStageService() = default;
    OrderRow FirstOrderOfSmallestId() const;

    std::vector<StageRow> _stages;
    std::vector<OrderRow> _orders;
    int _lastOrderId = 0;
};
