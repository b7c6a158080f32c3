/*
 * Creation runs in steps: the blocker is set, the template is copied, the popup's hide event is
 * subscribed to and its object goes on the stack. Hiding leads back through that event to Remove,
 * which undoes the stack entry and the block. The stack holds weak handles, so it keeps no popup
 * alive.
 */
#include "app/popup/PopupManager.h"

#include "app/resource/KelResource.h"
#include "app/settings/ResourcesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/rx/Disposable.h"

void PopupManager::SetBlock(bool block) {
    if (auto* blocker = _inputBlockPanel.Get())
        blocker->SetActive(block);
}

bool PopupManager::IsInputBlocked() const {
    auto* blocker = _inputBlockPanel.Get();
    return blocker && blocker->ActiveSelf();
}

Engine::GameObject* PopupManager::Instantiate(const std::string& path, bool isBlockInput) {
    SetBlock(isBlockInput);
    std::string full = Engine::Resources::Join(ResourcesData::PopupPath, path);
    auto asset = KelResource::LoadTemplate(full);
    if (!asset) {
        Engine::Log::Warning("PopupManager: no popup template " + full);
        return nullptr;
    }
    // Without a set root the copy goes under the manager's own transform.
    auto* root = _root.Get();
    return asset->Instantiate(root ? &root->GetTransform() : &GetTransform());
}

void PopupManager::Discard(Engine::GameObject* made, std::string_view typeName) {
    Engine::Log::Error("PopupManager: template has no " + std::string(typeName) +
                       " component: " + made->Name());
    Engine::GameObject::Destroy(made);
}

void PopupManager::Track(BasePopup& popup) {
    // The handler holds the manager weakly, so a popup that hides after the manager has gone does
    // nothing here.
    auto self = Engine::RefOf(this);
    popup.OnHide()
        .Subscribe([self](Engine::Unit) {
            if (auto* manager = self.Get())
                manager->Remove();
        })
        .AddTo(&popup);
    _popupStack.push_back(Engine::RefOf(&popup.GetGameObject()));
}

void PopupManager::Remove() {
    if (!_popupStack.empty())
        _popupStack.pop_back();
    if (Engine::Runtime::HasCurrent())
        Engine::Runtime::Current().GetResources().UnloadUnusedAssets();
    SetBlock(false);
}

void PopupManager::RemoveAll() {
    // The list is taken out before the loop, so code run by a Destroy finds an empty stack and
    // can't disturb the iteration.
    auto stacked = std::move(_popupStack);
    _popupStack.clear();
    for (auto& entry : stacked)
        if (auto* obj = entry.Get())
            Engine::GameObject::Destroy(obj);
    if (Engine::Runtime::HasCurrent())
        Engine::Runtime::Current().GetResources().UnloadUnusedAssets();
    SetBlock(false);
}
