#pragma once

#include <vector>

#include "app/mvvm/VM.h"
#include "ingame/board/PuzzleBoardModel.h"

namespace ProjectName::InGame {

class PieceVM;
class RopeVM;
class BombVM;

// The board's scene component: makes the balls, ropes and bombs under itself, frames the camera, runs the
// tutorials and the solve combo, and fires the model's OnAllSolved when the last ball is solved. A board
// whose model is not playable builds nothing.
class PuzzleBoardVM : public Shared::MVVM::VM<PuzzleBoardModel> {
public:
    void Init(std::shared_ptr<PuzzleBoardModel> model) override;
    // withViews = false makes the objects with their colliders only (headless play, tools).
    void Init(std::shared_ptr<PuzzleBoardModel> model, bool withViews);
    void SetEvent() override;

    void LoadStageContent();
    void OnPieceSolved(PieceVM& piece, bool playEffect);
    void CheckForSolve();
    void SelectRandomPieceToHighlight();
    void HighlightPiece();
    void UnhighlightPiece();

    const std::vector<PieceVM*>& Pieces() const { return _pieces; }
    const std::vector<RopeVM*>& Ropes() const { return _ropes; }
    const std::vector<BombVM*>& Bombs() const { return _bombs; }

    int _solveSoundIndex = 0;
    float _pitchBase = 1.0f;
    float _maxPitch = 2.0f;

private:
    void PlaySolveEffect(PieceVM& piece);
    void FrameCamera();

    bool _withViews = true;
    std::vector<PieceVM*> _pieces;
    std::vector<RopeVM*> _ropes;
    std::vector<BombVM*> _bombs;
    Engine::WeakRef<PieceVM> _pieceToHighlight;
};

} // namespace ProjectName::InGame
