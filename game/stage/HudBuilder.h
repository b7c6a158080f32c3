#pragma once

namespace ProjectName::InGame {

class GameView;
class InGameUIVM;

// The stage HUD's canvas: top bar (home, title, moves, retry, settings), booster footer, aiming footer,
// tips, the start banner and the full-screen blocker, wired to a new InGameUIVM.
struct HudBuilder {
    static InGameUIVM* Build();
    // Development builds: a clear and a fail button at the right, above the booster footer, that end the
    // stage at once.
    static GameView* AddDeveloperButtons(InGameUIVM& hud);
};

} // namespace ProjectName::InGame
