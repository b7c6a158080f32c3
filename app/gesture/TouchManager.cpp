/*
 * Keeps a table of touches by finger id across updates and answers phase, position and pinch
 * queries from it. Each UpdateTouchIds call first drops the touches that had ended by the previous
 * call, then merges the new list, so an ended touch stays readable until the next update. New
 * touches go to the back; the front entry, the longest tracked, supplies GetPhase and GetPosition.
 */
#include "app/gesture/TouchManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"

namespace {

std::vector<TouchManager::TouchInfo>::iterator FindId(std::vector<TouchManager::TouchInfo>& table, int id) {
    return std::find_if(table.begin(), table.end(), [id](const auto& t) { return t.TouchId == id; });
}

bool IsEnd(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

} // namespace

void TouchManager::UpdateTouchIds() {
    if (!Engine::Runtime::HasCurrent())
        return;
    UpdateTouchIds(Engine::Runtime::Current().GetSystem<Engine::InputSystem>().Touches());
}

void TouchManager::UpdateTouchIds(const std::vector<Engine::Touch>& touches) {
    m_removeTouchIds.clear();
    // The ids are collected before the erase below, which would lose them.
    for (const auto& info : m_touchIdTable)
        if (info.IsTouchEnd)
            m_removeTouchIds.push_back(info.TouchId);
    std::erase_if(m_touchIdTable, [](const TouchInfo& info) { return info.IsTouchEnd; });

    m_beganTouchIds.clear();
    for (const auto& touch : touches) {
        // A known finger is updated in place and keeps its slot, so the front touch does not
        // change while it lasts.
        if (auto it = FindId(m_touchIdTable, touch.FingerId); it != m_touchIdTable.end()) {
            it->TouchPos = touch.Position;
            it->Phase = touch.Phase;
            it->IsTouchEnd = IsEnd(touch.Phase);
            continue;
        }
        m_touchIdTable.push_back({touch.Position, touch.Phase, touch.FingerId, IsEnd(touch.Phase)});
        // A touch first seen in a later phase, such as Moved, is tracked but not listed as begun.
        if (touch.Phase == Engine::TouchPhase::Began)
            m_beganTouchIds.push_back(touch.FingerId);
    }
}

std::optional<TouchManager::TouchInfo> TouchManager::GetTouchInfo(int touchId) {
    if (auto it = FindId(m_touchIdTable, touchId); it != m_touchIdTable.end())
        return *it;
    return std::nullopt;
}

void TouchManager::ResetTouchInfo() {
    m_touchIdTable.clear();
    m_removeTouchIds.clear();
}

TouchManager::ControlPhase TouchManager::GetPhase() {
    if (m_touchIdTable.empty())
        return ControlPhase::None;
    switch (m_touchIdTable.front().Phase) {
    case Engine::TouchPhase::Began:
        return ControlPhase::Began;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        return ControlPhase::Moved;
    case Engine::TouchPhase::Ended:
        return ControlPhase::Ended;
    // A cancelled front touch reads as None, so GetPosition returns INVAILD_POSITION although the
    // entry is still in the table.
    case Engine::TouchPhase::Canceled:
        break;
    }
    return ControlPhase::None;
}

glm::vec2 TouchManager::GetPosition() {
    // An empty table also gives None, which keeps front() from being called on it.
    return GetPhase() == ControlPhase::None ? INVAILD_POSITION : m_touchIdTable.front().TouchPos;
}

float TouchManager::GetPinchDistance() {
    if (m_touchIdTable.size() < 2)
        return INVAILD_PINCH_DISTANCE;
    return glm::distance(m_touchIdTable[0].TouchPos, m_touchIdTable[1].TouchPos);
}
