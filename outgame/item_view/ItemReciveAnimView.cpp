/*
 * Subscribes to reward messages with an empty handler bound to the component's life; playing
 * rewards does nothing.
 */
#include "outgame/item_view/ItemReciveAnimView.h"

#include "engine/rx/MessageBroker.h"
#include "outgame/item/ItemApplyMessage.h"

void ItemReciveAnimView::Init() {
    Engine::Rx::MessageBroker::Default()
        .Receive<ItemApplyMessage>()
        .Subscribe([](const ItemApplyMessage&) {})
        .AddTo(this);
}

void ItemReciveAnimView::Play(const std::vector<ItemData>&) {}
