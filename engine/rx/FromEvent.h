#pragma once

#include <tuple>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/rx/Observable.h"

namespace Engine::Rx {

namespace Detail {
// What a stream of an Event<Args...> carries: Unit, the one argument, or a tuple of them.
template <typename... Args> struct EventValue { using Type = std::tuple<std::decay_t<Args>...>; };
template <> struct EventValue<> { using Type = Unit; };
template <typename A> struct EventValue<A> { using Type = std::decay_t<A>; };
} // namespace Detail

template <typename... Args> using EventValueT = typename Detail::EventValue<Args...>::Type;

// A stream of an engine event (a button's click, a toggle's change). `eventOwner` is the life of the object
// the event belongs to (its Life()): once that object is gone the stream delivers nothing, and disposing a
// subscription no longer touches the event.
template <typename... Args>
Observable<EventValueT<Args...>> FromEvent(Event<Args...>& event, LifeRef eventOwner) {
    using V = EventValueT<Args...>;
    Event<Args...>* ev = &event;
    return Observable<V>::Create([ev, eventOwner](const ObserverPtr<V>& observer) {
        if (!IsAlive(eventOwner))
            return Disposable();
        auto id = ev->AddListener([observer](Args... args) {
            if constexpr (sizeof...(Args) == 0)
                observer->OnNext(Unit{});
            else if constexpr (sizeof...(Args) == 1)
                observer->OnNext(args...);
            else
                observer->OnNext(V(args...));
        });
        return Disposable::Create([ev, eventOwner, id] {
            if (IsAlive(eventOwner))
                ev->RemoveListener(id);
        });
    });
}

} // namespace Engine::Rx
