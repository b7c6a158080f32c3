/*
 * Scene around the sample list: loading or disposing the scene model does the same to the list
 * model it owns, and the view-model hands out the list view through Widget.
 */
#pragma once

#include "uikit/sample/SampleList.h"
#include "uikit/sample/WidgetScene.h"

namespace UISample {

class ListSceneModel : public SceneModel {
public:
    std::shared_ptr<SampleListModel> SampleList = std::make_shared<SampleListModel>();
    std::string Name() const override { return SceneName::UISample_02_List; }
    const std::shared_ptr<SampleListModel>& Widget() const { return SampleList; }
    void Load() { SampleList->Load(); }
    void Dispose() override { SampleList->Dispose(); }
};

class ListSceneVM : public WidgetSceneVM<ListSceneVM, ListSceneModel, SampleListVM> {
public:
    Engine::WeakRef<SampleListVM> _sampleList;

protected:
    // Null when the list view is unset or gone.
    SampleListVM* Widget() const override { return _sampleList.Get(); }
};

} // namespace UISample
