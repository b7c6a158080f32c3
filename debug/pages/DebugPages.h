#pragma once

#include <string>
#include <vector>

#include "app/time/DateTime.h"
#include "debug/menu/Menu.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace DebugMenu {

class ListView;

// Adds the eleven pages to the presenter's object, in the menu's order.
void AddPages(Engine::GameObject& owner, std::vector<Engine::WeakRef<Menu>>& menus);

// A page whose Show opens its list afresh: an open one is closed first, so reopening never leaves two lists
// (nor two per-frame refreshes) behind.
class Page : public Menu {
public:
    void Show() final;

protected:
    virtual void Fill(ListView& view) = 0;
};

#define KEL_DEBUG_PAGE(Name, TitleText)                                                                      \
    class Name : public Page {                                                                               \
    public:                                                                                                  \
        std::string ClassName() const override { return #Name; }                                             \
                                                                                                             \
    protected:                                                                                               \
        void SetTitle() override { Title = TitleText; }                                                      \
        void Fill(ListView& view) override;                                                                  \
    };

KEL_DEBUG_PAGE(InGame, "インゲーム")
KEL_DEBUG_PAGE(Inventory, "インベントリ")
KEL_DEBUG_PAGE(Ad, "広告")
KEL_DEBUG_PAGE(MasterData, "マスタ")
KEL_DEBUG_PAGE(ErrorTest, "エラーテスト")
KEL_DEBUG_PAGE(Purchase, "課金")
KEL_DEBUG_PAGE(Setting, "設定")
KEL_DEBUG_PAGE(Mission, "ミッション")
KEL_DEBUG_PAGE(Skin, "スキン")

#undef KEL_DEBUG_PAGE

class LoginBonus : public Page {
public:
    // Shared with the login-bonus flow once it reads it.
    static inline bool IsLoginBonusSkipDateCheck = false;
    std::string ClassName() const override { return "LoginBonus"; }

protected:
    void SetTitle() override { Title = "ログインボーナス"; }
    void Fill(ListView& view) override;
};

class ManualTimeMenu : public Page {
public:
    std::string ClassName() const override { return "ManualTimeMenu"; }
    // One step of a plus/minus row: unit 0..5 is year, month, day, hour, minute, second. A day past the
    // end of the new month is pulled back to its last day.
    static KelDateTime Step(KelDateTime date, int unit, int delta);

protected:
    void SetTitle() override { Title = "時刻設定"; }
    void Fill(ListView& view) override;

private:
    KelDateTime _date{};
    bool _isManual = false;
};

} // namespace DebugMenu
