#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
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

    // The board's objects in model order, for use within one call (null where an object has gone).
    std::vector<PieceVM*> Pieces() const { return Live(_pieces); }
    std::vector<RopeVM*> Ropes() const { return Live(_ropes); }
    std::vector<BombVM*> Bombs() const { return Live(_bombs); }
    // One object by model index; null when out of range or gone.
    PieceVM* Piece(int index) const { return At(_pieces, index); }
    RopeVM* Rope(int index) const { return At(_ropes, index); }

    // Where a straight rope with placement offset `index` (0 to 4) sits from its cell's centre; zero for any
    // other index.
    static glm::vec3 GimmickOffset(int index);

    int _solveSoundIndex = 0;
    float _pitchBase = 1.0f;
    float _maxPitch = 2.0f;

private:
    void PlaySolveEffect(PieceVM& piece);
    void FrameCamera();

    bool _withViews = true;
    template <typename T> static std::vector<T*> Live(const std::vector<Engine::WeakRef<T>>& refs) {
        std::vector<T*> out;
        out.reserve(refs.size());
        for (const auto& ref : refs)
            out.push_back(ref.Get());
        return out;
    }
    template <typename T> static T* At(const std::vector<Engine::WeakRef<T>>& refs, int index) {
        return index >= 0 && index < static_cast<int>(refs.size()) ? refs[static_cast<size_t>(index)].Get()
                                                                   : nullptr;
    }

    std::vector<Engine::WeakRef<PieceVM>> _pieces;
    std::vector<Engine::WeakRef<RopeVM>> _ropes;
    std::vector<Engine::WeakRef<BombVM>> _bombs;
    Engine::WeakRef<PieceVM> _pieceToHighlight;
};

} // namespace ProjectName::InGame
