/*
 * Joins the slide box to its scene: the scene's model owns the box's model, the view-model refers
 * weakly to the box's view-model, and Widget() on either side hands its half to the shared base.
 */
#pragma once

#include "uikit/sample/DemoBox.h"
#include "uikit/sample/WidgetScene.h"

namespace UISample {

class SlideBoxSceneModel : public SceneModel {
public:
    std::shared_ptr<DemoBoxModel> DemoBox = std::make_shared<DemoBoxModel>();
    std::string Name() const override { return SceneName::UISample_05_SlideBox; }
    const std::shared_ptr<DemoBoxModel>& Widget() const { return DemoBox; }
    void Dispose() override { DemoBox->Dispose(); }
};

class SlideBoxSceneVM : public WidgetSceneVM<SlideBoxSceneVM, SlideBoxSceneModel, DemoBoxVM> {
public:
    Engine::WeakRef<DemoBoxVM> _slideBox;

protected:
    DemoBoxVM* Widget() const override { return _slideBox.Get(); }
};

} // namespace UISample
