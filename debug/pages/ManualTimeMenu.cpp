/*
 * Lets the tester shift the game's clock one unit at a time. Fill captures the current time in
 * _date and makes six plus/minus rows; a press moves _date through Step and hands DebugService the
 * distance from the present as an offset. A ListRefresh then rewrites all the rows each frame from
 * KelTimeUtil, so they show the resulting clock and not _date. The callbacks hold the page and the
 * rows weakly and do nothing for those that are gone.
 */
#include <array>
#include <cstdio>
#include <string>

#include "app/time/KelTimeUtil.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListRefresh.h"
#include "debug/menu/ListView.h"
#include "debug/pages/DebugPages.h"
#include "debug/switch/DebugService.h"
#include "engine/core/GameObject.h"

namespace DebugMenu {

namespace {

const std::array<const char*, 6> Labels{"年: ", "月: ", "日: ", "時: ", "分: ", "秒: "};

// The array order must match Labels and the unit numbers of Step; unit must lie within 0..5, as
// nothing checks it here.
int Part(const KelDateParts& p, int unit) {
    const std::array<int, 6> parts{p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second};
    return parts[static_cast<size_t>(unit)];
}

std::string Format(KelDateTime time) {
    const auto p = KelDateTimeFormat::Split(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                  p.Minute, p.Second);
    return text;
}

} // namespace

KelDateTime ManualTimeMenu::Step(KelDateTime date, int unit, int delta) {
    using std::chrono::seconds;
    // Year and month have no fixed length in seconds; their zeros only keep the index equal to the
    // unit and are not read, as units 0 and 1 go past the return below.
    static constexpr std::array<long long, 6> unitSeconds{0, 0, 86400, 3600, 60, 1};
    if (unit >= 2)
        return date + seconds(unitSeconds[static_cast<size_t>(unit)] * delta);
    auto p = KelDateTimeFormat::Split(date);
    if (unit == 0) {
        p.Year += delta;
    } else {
        // Counts months from 0 so that a single step wraps: December plus one gives 12, so the
        // year rises and the month becomes 1; January minus one gives -1, so the year falls and
        // the month becomes 12.
        int month = p.Month - 1 + delta;
        p.Year += month < 0 ? -1 : month / 12;
        p.Month = (month % 12 + 12) % 12 + 1;
    }
    // Looks for the last day that exists: 31 March minus one month tries 31, 30 and 29 February
    // and settles on 29 or 28. Days below 28 exist in every month, so they skip the loop and are
    // made directly below.
    for (int day = p.Day; day >= 28; --day)
        if (auto made = KelDateTimeFormat::Make(p.Year, p.Month, day, p.Hour, p.Minute, p.Second))
            return *made;
    if (auto made = KelDateTimeFormat::Make(p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second))
        return *made;
    return date; // out of the calendar's range: the date stays
}

void ManualTimeMenu::Fill(ListView& view) {
    _date = KelTimeUtil::GetDateTime(KelTimeUtil::GetNow());
    auto label = Engine::RefOf(view.AddItem("設定時刻: " + Format(_date), {}));
    // The switch is read once here and kept with the page, not read from the save file every frame.
    _isManual = DebugService::IsManualDateTime();
    // A weak reference instead of this, because the rows' callbacks belong to the list and not to
    // the page.
    auto self = Engine::RefOf(this);
    view.AddItem("サーバー時刻と同期", [self] {
        DebugService::SetManualDateTime(false, 0);
        if (auto* page = self.Get())
            page->_isManual = false;
    });

    std::array<Engine::WeakRef<Item>, 6> rows;
    const auto start = KelDateTimeFormat::Split(_date);
    for (int unit = 0; unit < 6; ++unit)
        rows[static_cast<size_t>(unit)] = Engine::RefOf<Item>(view.AddChangeValueItem(
            Labels[static_cast<size_t>(unit)] + std::to_string(Part(start, unit)), [self, unit](bool plus) {
                auto* page = self.Get();
                if (!page)
                    return;
                // Steps from the stored date, not the running clock, so repeated presses build on
                // each other: three presses on the day row move it by three days.
                page->_date = Step(page->_date, unit, plus ? 1 : -1);
                page->_isManual = true;
                // The offset is set to 0 first so that the GetNow below is read without the
                // previous shift; otherwise the new offset would be measured from an already
                // shifted clock.
                DebugService::SetManualDateTime(true, 0);
                DebugService::SetManualDateTime(true, KelTimeUtil::GetUnixTime(page->_date) -
                                                          KelTimeUtil::GetNow());
            }));

    // Lives on the list, so closing or reopening the page never leaves a second refresh running.
    auto* refresh = view.GetGameObject().AddComponent<ListRefresh>();
    refresh->OnFrame = [self, label, rows] {
        auto* page = self.Get();
        if (!page)
            return;
        // Read once per frame, so the six rows and the label show the same instant even when a
        // second or a day is just turning.
        const auto now = KelTimeUtil::GetDateTime(KelTimeUtil::GetNow());
        const auto p = KelDateTimeFormat::Split(now);
        for (int unit = 0; unit < 6; ++unit)
            if (auto* row = rows[static_cast<size_t>(unit)].Get())
                row->SetTitle(Labels[static_cast<size_t>(unit)] + std::to_string(Part(p, unit)));
        // Green marks a manually set clock, white the synchronised one; _isManual is kept up to
        // date by the callbacks above.
        if (auto* row = label.Get())
            row->SetTitle("設定時刻: " + Format(now),
                          page->_isManual ? Engine::Color{0, 1, 0, 1} : Engine::Colors::White);
    };
}

} // namespace DebugMenu
