/*
 * A sample slide box of numbered cards. The model creates the cards, the content view writes each
 * card's Id on its button, and the view-model only binds these types and the indicator view to the
 * slide box base, adding no behaviour of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "app/ui/indicator/IndicatorView.h"
#include "uikit/slidebox/ContentVM.h"
#include "uikit/slidebox/IContentData.h"
#include "uikit/slidebox/SlideBoxModel.h"
#include "uikit/slidebox/SlideBoxVM.h"

namespace UISample {

class DemoBoxData : public Shared::UI::SlideBox::IContentData {
public:
    DemoBoxData() = default;
    explicit DemoBoxData(int id) : _id(id) {}
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

private:
    int _id = 0;
};

// Seven cards, Ids 0 to 6, moved by hand only.
class DemoBoxModel : public Shared::UI::SlideBox::SlideBoxModel<DemoBoxData> {
public:
    std::vector<DemoBoxData> CreateContents() override {
        std::vector<DemoBoxData> list;
        for (int id = 0; id < 7; ++id)
            list.emplace_back(id);
        return list;
    }
};

class DemoBoxContentView : public Shared::UI::SlideBox::ContentVM<DemoBoxData> {
public:
    void SetData(const DemoBoxData& data, std::function<void()> onClick) override {
        // The base takes the click action first; the label follows and is skipped when there is no
        // button.
        ContentVM::SetData(data, std::move(onClick));
        if (auto* btn = _btn.Get())
            btn->SetText(std::to_string(data.Id()));
    }
};

class DemoBoxVM : public Shared::UI::SlideBox::SlideBoxVM<DemoBoxModel, DemoBoxData, DemoBoxContentView,
                                                          Shared::UI::Indicator::IndicatorView> {};

} // namespace UISample
