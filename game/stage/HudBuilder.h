#pragma once

namespace ProjectName::InGame {

class InGameUIVM;

// The stage HUD's canvas: top bar (home, title, moves, retry, settings), booster footer, aiming footer,
// tips, the start banner and the full-screen blocker, wired to a new InGameUIVM.
struct HudBuilder {
    static InGameUIVM* Build();
};

} // namespace ProjectName::InGame
