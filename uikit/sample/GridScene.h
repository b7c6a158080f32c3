/*
 * Scene around the sample grid: the scene model owns the grid's model and passes Load and Dispose
 * on to it, while the view-model supplies the grid view through Widget.
 */
#pragma once

#include "uikit/sample/SampleGrid.h"
#include "uikit/sample/WidgetScene.h"

namespace UISample {

class GridSceneModel : public SceneModel {
public:
    std::shared_ptr<SampleGridModel> SampleGrid = std::make_shared<SampleGridModel>();
    std::string Name() const override { return SceneName::UISample_03_Grid; }
    const std::shared_ptr<SampleGridModel>& Widget() const { return SampleGrid; }
    void Load() { SampleGrid->Load(); }
    void Dispose() override { SampleGrid->Dispose(); }
};

class GridSceneVM : public WidgetSceneVM<GridSceneVM, GridSceneModel, SampleGridVM> {
public:
    Engine::WeakRef<SampleGridVM> _sampleGrid;

protected:
    // Null when the grid view is unset or gone.
    SampleGridVM* Widget() const override { return _sampleGrid.Get(); }
};

} // namespace UISample
