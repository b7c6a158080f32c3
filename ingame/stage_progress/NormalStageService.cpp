/*
 * Picks which order row and stage row serve a given stage count, and keeps that count in the
 * player's row. Init caches both master lists and the largest order id, and must run before the
 * lookups, which read only these caches. A count up to that id is looked up directly; a higher one
 * cycles through the repeat rows. The count itself is not cached, so a change through
 * SetTotalCount shows at the next read.
 */
#include "ingame/stage_progress/NormalStageService.h"

#include <algorithm>

#include "data/master/game/StageNormalDAO.h"
#include "data/master/game/StageNormalOrderDAO.h"
#include "data/model/DBModel.h"

using Shared::Database::DBModel;

namespace {

// Copies the pointers, not the rows: the cached lists share ownership with the table and can only
// read the rows.
template <typename T>
std::vector<std::shared_ptr<const T>> ConstRows(const std::vector<std::shared_ptr<T>>& rows) {
    return {rows.begin(), rows.end()};
}

} // namespace

bool NormalStageService::IsHardLevel(const Shared::Database::Game::StageNormalOrderDTO& order) {
    return order.CellType == 1;
}

int NormalStageService::TotalCount() const {
    const auto* row = DBModel::I().Player.PlayerNormalStage.Value();
    return row ? row->TotalCount : 1;
}

void NormalStageService::Init() {
    if (const auto* row = DBModel::I().Player.PlayerNormalStage.Value(); row && row->TotalCount < 1)
        SetTotalCount(1);
    const auto& game = DBModel::I().Game;
    Init(ConstRows(game.StageNormal.Values()), ConstRows(game.StageNormalOrder.Values()));
}

void NormalStageService::Init(std::vector<StageRow> stages, std::vector<OrderRow> orders) {
    _stages = std::move(stages);
    _orders = std::move(orders);
    // Null rows are dropped so a lookup never has to test for them.
    std::erase(_stages, nullptr);
    std::erase(_orders, nullptr);
    // Stays 0 with no order rows. Otherwise the first row sets the start value, so the maximum is
    // right even if all ids were negative.
    _lastOrderId = 0;
    for (size_t i = 0; i < _orders.size(); ++i)
        _lastOrderId = i == 0 ? _orders[i]->OrderId : std::max(_lastOrderId, _orders[i]->OrderId);
}

NormalStageService::OrderRow NormalStageService::FirstOrderOfSmallestId() const {
    // The strict comparison keeps the earlier of two rows with equal ids; the result is null only
    // for an empty list.
    OrderRow best;
    for (const auto& o : _orders)
        if (!best || o->OrderId < best->OrderId)
            best = o;
    return best;
}

NormalStageService::OrderRow NormalStageService::GetStageOrder(int count) const {
    if (count <= _lastOrderId) {
        for (const auto& o : _orders)
            if (o->OrderId == count)
                return o;
        return FirstOrderOfSmallestId(); // a gap in the listed order
    }
    std::vector<OrderRow> repeats;
    for (const auto& o : _orders)
        if (o->IsRepeat == 1)
            repeats.push_back(o);
    if (repeats.empty())
        return FirstOrderOfSmallestId();
    // 64-bit so a count near the int limit cannot overflow the subtraction.
    const long long beyond = static_cast<long long>(count) - _lastOrderId - 1;
    // The first count past the list takes the first repeat row. With a last id of 50 and 3 repeat
    // rows, count 51 gives index 0, 53 gives 2 and 54 gives 0 again.
    return repeats[static_cast<size_t>(beyond % static_cast<long long>(repeats.size()))];
}

NormalStageService::StagePair NormalStageService::GetStageByTotalCount(int count) const {
    auto order = GetStageOrder(count);
    return {order, order ? GetStage(order->StageId) : nullptr};
}

NormalStageService::StageRow NormalStageService::GetStage(int stageId) const {
    for (const auto& s : _stages)
        if (s->StageId == stageId)
            return s;
    return nullptr;
}

int NormalStageService::AddTotalCount() {
    return SetTotalCount(TotalCount() + 1);
}

int NormalStageService::SetTotalCount(int count) {
    auto& table = DBModel::I().Player.PlayerNormalStage;
    // Without a player row nothing is stored, yet the count asked for is still returned.
    if (auto* row = table.Value()) {
        row->TotalCount = count;
        table.SaveAll();
    }
    return count;
}
