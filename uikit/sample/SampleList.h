/*
 * Supplies the list sample with its rows: the model creates the data, the cell view writes an
 * entry's Id into its label, and SampleListVM joins the two through the ListVM base without adding
 * behaviour.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "uikit/list/CellVM.h"
#include "uikit/list/ListModel.h"
#include "uikit/list/ListVM.h"

namespace UISample {

struct SampleListData {
    int Id = 0;
    SampleListData() = default;
    explicit SampleListData(int id) : Id(id) {}
};

// Thirty rows, Ids 1 to 30.
class SampleListModel : public Shared::UI::List::ListModel<SampleListData> {
public:
    std::vector<SampleListData> CreateList() override {
        std::vector<SampleListData> list;
        for (int id = 1; id <= 30; ++id)
            list.emplace_back(id);
        return list;
    }
};

class SampleListCellView : public Shared::UI::List::CellVM<SampleListData> {
public:
    Engine::WeakRef<Engine::Text> _text;
    void Init(const SampleListData& data, std::function<void(const SampleListData&)> onClick) override {
        // The callback is moved into the base here, so onClick must not be used below this line.
        CellVM::Init(data, std::move(onClick));
        // Id 7 shows as "SampleText_7"; without a live label the cell keeps its data and click
        // handling.
        if (auto* text = _text.Get())
            text->SetText("SampleText_" + std::to_string(data.Id));
    }
};

class SampleListVM : public Shared::UI::List::ListVM<SampleListModel, SampleListData, SampleListCellView> {};

} // namespace UISample
