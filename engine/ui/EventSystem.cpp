/*
 * Turns the frame's pointer events into handler calls and finds what lies under a screen point.
 * EarlyUpdate refreshes the layout, then ProcessPointer updates the data kept for that pointer id
 * and passes it to PointerDown, PointerMove or PointerUp. The press picks the press and drag
 * objects, and the later phases work from those weak references instead of searching again. The
 * tap functions feed the other end: they queue input that a later EarlyUpdate picks up.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void EventSystem::AddRaycaster(WeakRef<IPointerRaycaster> r) {
    if (!r.Get())
        return;
    // A raycaster held twice would be asked twice and report its hits double.
    for (const auto& held : _raycasters)
        if (held.Get() == r.Get())
            return;
    _raycasters.push_back(std::move(r));
}

void EventSystem::AddRaycaster(IPointerRaycaster* r) {
    // The reference is tied to a life this system owns, so it cannot notice the raycaster's own
    // end.
    AddRaycaster(WeakRef<IPointerRaycaster>(r, _plainRaycasters.Ref()));
}

void EventSystem::RemoveRaycaster(IPointerRaycaster* r) {
    // Also sweeps out entries whose owner has gone, whichever raycaster is being removed.
    std::erase_if(_raycasters, [r](const WeakRef<IPointerRaycaster>& held) {
        return held.RawUnchecked() == r || !held.Get();
    });
}

void EventSystem::EarlyUpdate() {
    auto& runtime = Runtime::Current();
    // The input system comes first in the frame order, so the frame's events are in place.
    auto& input = runtime.GetSystem<InputSystem>();
    if (input.PointerEvents().empty())
        return;
    // Hit tests need current rectangles. Frames without pointer events have already returned and
    // skip this cost.
    runtime.GetSystem<UiSystem>().UpdateLayout();
    // A copy: handlers may queue more input, which belongs to the next frame anyway.
    std::vector<PointerEvent> events = input.PointerEvents();
    for (const auto& e : events)
        ProcessPointer(e);
}

void EventSystem::RaycastAll(const glm::vec2& p, std::vector<RaycastResult>& hits) {
    hits.clear();
    _graphicHits.clear();
    if (auto* ui = Runtime::Current().FindSystem<UiSystem>())
        ui->Raycast(p, _graphicHits);
    for (auto* g : _graphicHits)
        hits.push_back(RaycastResult{RefOf(&g->GetGameObject()), glm::vec3(p, 0.0f), 0.0f});
    // Any graphic under the point, with a handler or not, keeps the raycasters from being asked.
    if (!hits.empty())
        return;
    auto raycasters = _raycasters; // a raycaster may remove itself
    for (const auto& held : raycasters)
        if (auto* r = held.Get())
            r->RaycastPointer(p, hits);
}

GameObject* EventSystem::TopObjectAt(const glm::vec2& p) {
    RaycastAll(p, _hits);
    return _hits.empty() ? nullptr : _hits.front().Get();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void EventSystem::ProcessPointer(const PointerEvent& e) {
    // The entry is created at the pointer's first event and stays after the release, so ClickCount
    // keeps adding up and the last position is remembered.
    PointerEventData& data = _pointers[e.PointerId];
    data.PointerId = e.PointerId;
    // A press may land far from where the same id last was: released at (10, 10) and pressed at
    // (300, 400), it would otherwise report a jump of (290, 390).
    data.Delta = e.Phase == PointerPhase::Down ? glm::vec2(0.0f) : e.Position - data.Position;
    data.Position = e.Position;
    switch (e.Phase) {
    case PointerPhase::Down:
        PointerDown(data);
        break;
    case PointerPhase::Move:
        PointerMove(data);
        break;
    case PointerPhase::Up:
        PointerUp(data, false);
        break;
    case PointerPhase::Cancel:
        PointerUp(data, true);
        break;
    }
}

void EventSystem::PointerDown(PointerEventData& data) {
    data.PressPosition = data.Position;
    data.Dragging = false;
    data.EligibleForClick = true;
    data.Used = false;
    RaycastAll(data.Position, _hits);
    data.PointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    data.PointerPressRaycast = data.PointerCurrentRaycast;
    GameObject* hit = data.PointerCurrentRaycast.Get();
    data.RawPointerPress = RefOf(hit);

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    // With no down handler the press still needs an owner, or PointerUp would have nothing to
    // match the click against.
    if (press)
        ExecuteOn<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    data.PointerPress = RefOf(press);
    // A press that finds neither handler clears the selection.
    _selected = RefOf(press);

    GameObject* drag = FindHandler<IDragHandler>(hit);
    data.PointerDrag = RefOf(drag);
    if (drag)
        ExecuteOn<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(PointerEventData& data) {
    GameObject* drag = data.PointerDrag.Get();
    if (!drag)
        return;
    // Measured from the press point, not the last move, so slow movement adds up. At a threshold
    // of 10, an offset of (6, 8) is just enough to start.
    if (!data.Dragging && glm::length(data.Position - data.PressPosition) >= DragThreshold) {
        ExecuteOn<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
        // Set after the begin handlers, which therefore still see Dragging as false; the same move
        // then goes on to send the first OnDrag.
        data.Dragging = true;
        // A drag takes the press from an object below it that is not the dragged one (a button in a list).
        GameObject* press = data.PointerPress.Get();
        if (press && press != drag) {
            ExecuteOn<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
            data.PointerPress.Reset();
        }
        // The click is lost even when the pressed object is the dragged one, though that object
        // keeps its press and gets its OnPointerUp at the release.
        data.EligibleForClick = false;
    }
    if (data.Dragging)
        ExecuteOn<IDragHandler>(drag, [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(PointerEventData& data, bool cancelled) {
    // Cast afresh because the click depends on what is under the pointer at the release.
    RaycastAll(data.Position, _hits);
    data.PointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    GameObject* press = data.PointerPress.Get();
    // Sent for a cancel too, so a pressed object can drop its pressed state; only the click is
    // withheld.
    if (press)
        ExecuteOn<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(data.PointerCurrentRaycast.Get());
    // Both must be the same object: a child that handles only the down event takes the press, and
    // its parent's click handler does not fire.
    if (!cancelled && press && data.EligibleForClick && clickTarget == press) {
        data.ClickTime = Runtime::Current().GetTime().UnscaledTime;
        ++data.ClickCount;
        ExecuteOn<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data); });
    }
    // Comes after up and click, and while Dragging is still set, so end handlers can read it.
    if (data.Dragging)
        if (GameObject* drag = data.PointerDrag.Get())
            ExecuteOn<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(data); });
    data.Dragging = false;
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.PointerDrag.Reset();
    data.RawPointerPress.Reset();
}

std::optional<glm::vec2> EventSystem::ScreenPointOf(const GameObject& object) const {
    if (!object.ActiveInHierarchy())
        return std::nullopt;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        if (auto* ui = Runtime::Current().FindSystem<UiSystem>())
            ui->UpdateLayout();
        // The canvas's world space is screen pixels, so the centre needs no projection.
        return rt->WorldCenter();
    }
    Camera* cam = Camera::Main();
    if (!cam)
        return std::nullopt;
    glm::vec3 s = cam->WorldToScreenPoint(object.GetTransform().Position());
    // z is taken as the depth in front of the camera; a point at or behind it has no usable screen
    // position.
    if (s.z <= 0.0f)
        return std::nullopt;
    return glm::vec2(s);
}

void EventSystem::TapScreenPoint(const glm::vec2& p, int pointerId) {
    Runtime::Current().GetSystem<InputSystem>().SimulateTap(p, pointerId);
}

bool EventSystem::TapObject(const GameObject& object, int pointerId) {
    auto p = ScreenPointOf(object);
    if (!p)
        return false;
    TapScreenPoint(*p, pointerId);
    // True means the tap was queued, not that the object received it: the point is fixed now, so
    // an object that moves before the press can be missed.
    return true;
}

bool EventSystem::TapObject(const std::string& path, int pointerId) {
    GameObject* go = Runtime::Current().Scenes().FindByPath(path);
    return go && TapObject(*go, pointerId);
}

} // namespace Engine
