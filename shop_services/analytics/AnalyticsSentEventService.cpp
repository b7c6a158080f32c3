/*
 * Keeps the stored event names and an in-memory set of them in step: Init rebuilds the set from
 * the table, and Add writes to both. Until Init has run, names stored by an earlier session count
 * as unsent.
 */
#include "shop_services/analytics/AnalyticsSentEventService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerAnalyticsSentEventDTO;

void AnalyticsSentEventService::Init() {
    _sentEventsCache.clear();
    for (const auto& row : DBModel::I().Player.PlayerAnalyticsSentEvent.Values())
        _sentEventsCache.insert(row->EventName);
}

void AnalyticsSentEventService::Add(const std::vector<std::string>& eventNames) {
    auto& table = DBModel::I().Player.PlayerAnalyticsSentEvent;
    std::vector<std::shared_ptr<PlayerAnalyticsSentEventDTO>> made;
    for (const auto& name : eventNames) {
        // The set grows inside this loop, so a name repeated within one call still gets one row.
        if (HasSent(name))
            continue;
        PlayerAnalyticsSentEventDTO row;
        row.Id = table.CreateIndex();
        row.EventName = name;
        table.Add(row);
        made.push_back(table.Values().back());
        _sentEventsCache.insert(name);
    }
    if (!made.empty())
        table.Save(made);
}
