/*
 * Builds the playable board from its model and connects the two. Init creates a view model for
 * each ball, rope and bomb, frames the camera and then starts the tutorials the stage has. After
 * that the board reacts to events: a solved ball plays its burst and a rising sound, then checks
 * whether the stage is complete, while broker messages advance the ball tutorial and show or hide
 * the pointer on one chosen ball. Pieces are held through handles that are checked before use,
 * since a piece may be gone by then.
 */
#include "ingame/board/PuzzleBoardVM.h"

#include <array>

#include "app/util/KelRandom.h"
#include "data/master/game/StageCameraDAO.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Tweens.h"
#include "ingame/board/BoardTemplates.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

using namespace Messages;

namespace {
// Placement offsets of straight ropes: the cell's centre and its four edges.
const std::array<glm::vec3, 5> kGimmickOffset{
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.0f}}};
} // namespace

// An index outside 0 to 4 gives no offset, the same as the centre.
glm::vec3 PuzzleBoardVM::GimmickOffset(int index) {
    return index >= 0 && index < static_cast<int>(kGimmickOffset.size())
               ? kGimmickOffset[static_cast<size_t>(index)]
               : glm::vec3(0.0f);
}

void PuzzleBoardVM::Init(std::shared_ptr<PuzzleBoardModel> model) {
    Init(std::move(model), true);
}

void PuzzleBoardVM::Init(std::shared_ptr<PuzzleBoardModel> model, bool withViews) {
    _withViews = withViews;
    VM::Init(std::move(model));
    if (!_prop->IsPlayable())
        return;
    // The pieces must exist before the tutorials start: the player gimmick message with ID 2 makes
    // this class pick a ball from _pieces, and an empty list would leave nothing to highlight.
    LoadStageContent();
    FrameCamera();
    if (_prop->HasBallTutorial())
        _prop->StartBallTutorial();
    if (_prop->HasGimmickTutorial())
        _prop->StartGimmickTutorial();
    if (_prop->HasPlayerGimmickTutorial())
        _prop->StartPlayerGimmickTutorial();
}

// Tying the subscriptions to this object ends them with it, so no handler runs on a destroyed
// board.
void PuzzleBoardVM::SetEvent() {
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Receive<ShowPlayerGimmickTutorial>()
        .Subscribe([this](const ShowPlayerGimmickTutorial& msg) {
            if (msg.ID == 2)
                SelectRandomPieceToHighlight();
        })
        .AddTo(this);
    broker.Receive<OnUseBooster>().Subscribe([this](const OnUseBooster&) { HighlightPiece(); }).AddTo(this);
    broker.Receive<OnBoosterEffectStart>()
        .Subscribe([this](const OnBoosterEffectStart&) { UnhighlightPiece(); })
        .AddTo(this);
    broker.Receive<OnPieceMoved>()
        .Subscribe([this](const OnPieceMoved&) { _prop->NextBallTutorialStep(); })
        .AddTo(this);
}

void PuzzleBoardVM::LoadStageContent() {
    auto& parent = GetTransform();
    const auto& settings = _prop->Settings;
    for (const auto& model : _prop->Pieces) {
        const int colour = model->ColorId();
        // Colour ids count from 1 and template indices from 0, so colour 3 gives index 2. An id
        // outside 1 to 6 falls back to the direction id: colour 0 with direction 4 gives index 3.
        const int index = (colour >= 1 && colour <= PuzzleBoardModel::BallTemplateCount)
                              ? colour - 1
                              : model->DefaultDirectionId() - 1;
        auto* piece = BoardTemplates::MakeBall(parent, index, _withViews);
        piece->GetTransform().SetLocalPosition(model->Position());
        piece->SetRotation(glm::quat(glm::radians(model->Rotation())));
        auto ref = Engine::RefOf(piece);
        _pieces.push_back(ref);
        // Subscribed before Init, so a solve raised during Init is not missed. The handler
        // captures a handle instead of the raw pointer and does nothing if the ball has been
        // destroyed.
        model->OnSolved()
            .Subscribe([this, ref](bool playEffect) {
                if (auto* p = ref.Get())
                    OnPieceSolved(*p, playEffect);
            })
            .AddTo(this);
        piece->Init(model, settings);
    }
    for (const auto& model : _prop->Ropes) {
        // Direction 3 is turned by -45 degrees and higher values by 45. Below 3, direction 1 is
        // turned by 90 degrees and the others are left at 0. The rotation goes into the model
        // before the rope's Init receives it.
        const bool diagonal = model->Direction >= 3;
        glm::vec3 position = model->Position;
        if (diagonal) {
            model->SetRotation(
                glm::quat(glm::radians(glm::vec3(0.0f, model->Direction == 3 ? -45.0f : 45.0f, 0.0f))));
        } else {
            model->SetRotation(
                glm::quat(glm::radians(glm::vec3(0.0f, model->Direction == 1 ? 90.0f : 0.0f, 0.0f))));
            // Straight ropes can sit on a cell edge: offset 2 moves the rope by 0.5 along x.
            // Offset indexes the table directly, so it must be 0 to 4. Diagonal ropes stay at the
            // cell's centre.
            position += kGimmickOffset[static_cast<size_t>(model->Offset)];
        }
        auto* rope = BoardTemplates::MakeRope(parent, diagonal, _withViews);
        rope->GetTransform().SetLocalPosition(position);
        _ropes.push_back(Engine::RefOf(rope));
        rope->Init(model);
    }
    for (const auto& model : _prop->Bombs) {
        auto* bomb = BoardTemplates::MakeBomb(parent, _withViews);
        bomb->GetTransform().SetLocalPosition(model->Position);
        _bombs.push_back(Engine::RefOf(bomb));
        bomb->Init(model, settings.BombScale, settings.BombCollisionScale);
    }
}

// With no main camera or no camera row, the view is left as it is.
void PuzzleBoardVM::FrameCamera() {
    auto* camera = Engine::Camera::Main();
    if (!camera || !_prop->StageCamera)
        return;
    const auto& row = *_prop->StageCamera;
    camera->GetTransform().SetPosition({row.PositionX, row.PositionY, row.PositionZ});
    camera->OrthographicSize = row.Zoom;
}

void PuzzleBoardVM::OnPieceSolved(PieceVM& piece, bool playEffect) {
    if (playEffect && _withViews)
        PlaySolveEffect(piece);
    const float n = static_cast<float>(_prop->Pieces.size());
    // The pitch rises by an equal share per solved ball. With four balls the sounds play at 0,
    // 1/4, 1/2 and 3/4 of the way from base to maximum, because the combo is raised after the
    // sound.
    StageSound::I().Play(_solveSoundIndex, _pitchBase + (_maxPitch - _pitchBase) / n *
                                                            static_cast<float>(_prop->SolveComboCount));
    ++_prop->SolveComboCount;
    CheckForSolve();
}

void PuzzleBoardVM::CheckForSolve() {
    if (_prop->IsAllSolved())
        _prop->PublishOnAllSolved();
}

// Chooses among balls that still exist and are unsolved. When none is left the handle is cleared,
// so the highlight calls do nothing.
void PuzzleBoardVM::SelectRandomPieceToHighlight() {
    std::vector<PieceVM*> open;
    for (const auto& ref : _pieces)
        if (auto* piece = ref.Get(); piece && !piece->IsSolved())
            open.push_back(piece);
    if (open.empty()) {
        _pieceToHighlight = {};
        return;
    }
    _pieceToHighlight =
        Engine::RefOf(open[static_cast<size_t>(KelRandom::Range(0, static_cast<int>(open.size())))]);
}

void PuzzleBoardVM::HighlightPiece() {
    if (auto* piece = _pieceToHighlight.Get())
        piece->SetPointerVisibility(true);
}

void PuzzleBoardVM::UnhighlightPiece() {
    if (auto* piece = _pieceToHighlight.Get())
        piece->SetPointerVisibility(false);
    // Forgets the ball, so using a booster later shows no pointer until another one is picked.
    _pieceToHighlight = {};
}

// The effect is a child of the board, not of the ball, so it keeps playing if the ball is hidden
// or destroyed.
void PuzzleBoardVM::PlaySolveEffect(PieceVM& piece) {
    auto* effect = BoardTemplates::MakeSolveEffect(GetTransform());
    auto& obj = effect->GetGameObject();
    obj.GetTransform().SetPosition(piece.GetTransform().Position());
    // Facing back along the flight.
    obj.GetTransform().SetRotation(Engine::LookRotation(piece.GetRotation() * glm::vec3(0.0f, 0.0f, -1.0f)));
    effect->Play();
    // Freed after its run; the timer dies with the effect if the board goes first.
    Engine::Tweens::DelayedCall(effect->Duration, [o = Engine::RefOf(&obj)] {
        if (auto* done = o.Get())
            Engine::GameObject::Destroy(done);
    }).SetLink(&obj);
}

} // namespace ProjectName::InGame
