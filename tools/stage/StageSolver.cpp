#include "tools/stage/StageSolver.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombModel.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"

namespace StageTool {

using namespace ProjectName::InGame;

namespace {

// Plays one stage over and over: a live headless board, rebuilt and replayed to any action list.
class Replayer {
public:
    explicit Replayer(const StageSolver::BoardFactory& make, double interval)
        : _make(make), _interval(interval) {}
    ~Replayer() { Drop(); }

    bool Reset() {
        Drop();
        _model = _make();
        if (!_model || !_model->IsPlayable())
            return false;
        _board = HeadlessBoard::Build(_model);
        return _board != nullptr;
    }
    // Rebuilds the board and replays `path`; false if a step no longer does what it did.
    bool ReplayTo(const std::vector<SolverAction>& path) {
        if (!Reset())
            return false;
        for (size_t i = 0; i < path.size(); ++i)
            if (Apply(path[i], static_cast<int>(i)) == Outcome::Refused)
                return false;
        return true;
    }

    enum class Outcome { Refused, Spent, Solved, SafeSolved, Lost };
    // Plays one action as the move number `move` (0 = first).
    Outcome Apply(const SolverAction& a, int move) {
        const double clock = move * _interval;
        if (a.Type == SolverAction::Kind::Rope)
            return HeadlessBoard::TurnRope(*_board, a.Index) ? Outcome::Spent : Outcome::Refused;
        auto r = HeadlessBoard::TapBall(*_board, a.Index, clock);
        if (!r.Accepted)
            return Outcome::Refused;
        switch (r.Plan.End) {
        case FlightEnd::FlyOff:
            return BouncesOnlyOnUncountedRopes(r.Plan) && Timeless() ? Outcome::SafeSolved : Outcome::Solved;
        case FlightEnd::BombStrike:
            return Outcome::Lost;
        default:
            return Outcome::Spent;
        }
    }

    int Unsolved() const {
        int n = 0;
        for (const auto& p : _model->Pieces)
            n += p->IsRawSolved() ? 0 : 1;
        return n;
    }
    int BallCount() const { return static_cast<int>(_model->Pieces.size()); }
    int RopeCount() const { return static_cast<int>(_model->Ropes.size()); }
    bool RopeCanTurn(int i) const { return _model->Ropes[static_cast<size_t>(i)]->CanRotate; }
    // True when the clock of a tap does not matter: no rail moves, or every rail is back at the same place
    // after each tap interval (its ping-pong period 2L / speed divides the interval).
    bool Timeless() const {
        auto repeats = [&](float speed, int length) {
            if (speed == 0.0f || length == 0)
                return true;
            const double travel = std::abs(_interval * speed) / (2.0 * std::abs(length));
            return std::abs(travel - std::round(travel)) < 1e-6;
        };
        for (const auto& r : _model->Ropes)
            if (!repeats(r->MoveSpeed, r->MoveLength))
                return false;
        for (const auto& b : _model->Bombs)
            if (!repeats(b->MoveSpeed, b->MoveLength))
                return false;
        return true;
    }

    // What decides the future: solved balls, locks, rope facings and counters (and the move number when
    // the rails make the clock matter).
    std::string Key(int move) const {
        std::string k;
        for (const auto& p : _model->Pieces) {
            k += p->IsRawSolved() ? 'S' : 'w';
            k += std::to_string(p->UnlockCount().Value());
        }
        k += '|';
        for (const auto& r : _model->Ropes) {
            const auto n = r->Normal();
            k += std::to_string(static_cast<int>(std::lround(n.x * 2))) + ',' +
                 std::to_string(static_cast<int>(std::lround(n.z * 2))) + ',' +
                 std::to_string(r->RawCutCount) + (r->IsCut.Value() ? 'c' : 'u');
        }
        if (!Timeless())
            k += '|' + std::to_string(move);
        return k;
    }

private:
    // The path changed no rope: every rope it bounced on has no counter.
    static bool BouncesOnlyOnUncountedRopes(const FlightPlan& plan) {
        for (const auto& seg : plan.Segments)
            if (auto* rope = seg.Rope.Get(); rope && rope->GetModel()->RawCutCount >= 0)
                return false;
        return true;
    }
    void Drop() {
        if (_board) {
            Engine::GameObject::Destroy(&_board->GetGameObject());
            _board = nullptr;
            // Destroyed objects leave the physics world at the end of the frame.
            Engine::Runtime::Current().Tick(0.0f);
        }
        _model.reset();
    }

    const StageSolver::BoardFactory& _make;
    double _interval;
    std::shared_ptr<PuzzleBoardModel> _model;
    PuzzleBoardVM* _board = nullptr;
};

class Search {
public:
    Search(Replayer& replay, const SolveOptions& options, SolveResult& result)
        : _replay(replay), _options(options), _result(result) {}

    // True when a clear within `bound` moves was found (into _result.Solution).
    bool Run(int bound) {
        _bound = bound;
        _seen.clear();
        _path.clear();
        if (!_replay.Reset())
            return false;
        return Dfs();
    }

private:
    bool OutOfBudget() {
        if (_result.TriedActions >= _options.MaxActions) {
            _result.GaveUp = true;
            return true;
        }
        return false;
    }

    // The board is live at the state `_path` leads to.
    bool Dfs() {
        const int depth = static_cast<int>(_path.size());
        const int unsolved = _replay.Unsolved();
        if (unsolved == 0) {
            _result.Solution = _path;
            return true;
        }
        const int left = _bound - depth;
        if (unsolved > left)
            return false; // every ball still needs its own tap
        auto [it, fresh] = _seen.try_emplace(_replay.Key(depth), left);
        if (!fresh) {
            if (it->second >= left)
                return false; // been here with at least as many moves to spare
            it->second = left;
        }

        std::vector<SolverAction> actions;
        for (int i = 0; i < _replay.BallCount(); ++i)
            actions.push_back({SolverAction::Kind::Ball, i});
        for (int i = 0; i < _replay.RopeCount(); ++i)
            if (_replay.RopeCanTurn(i))
                actions.push_back({SolverAction::Kind::Rope, i});

        bool live = true; // the board still shows this node's state
        for (const auto& a : actions) {
            if (OutOfBudget())
                return false;
            if (!live && !_replay.ReplayTo(_path))
                return false;
            live = false;
            ++_result.TriedActions;
            auto outcome = _replay.Apply(a, depth);
            if (outcome == Replayer::Outcome::Refused) {
                live = true; // nothing happened
                continue;
            }
            if (outcome == Replayer::Outcome::Lost)
                continue;
            _path.push_back(a);
            const bool found = Dfs();
            _path.pop_back();
            if (found)
                return true;
            if (outcome == Replayer::Outcome::SafeSolved)
                return false; // this tap commutes with every other: no need to try them first
        }
        return false;
    }

    Replayer& _replay;
    const SolveOptions& _options;
    SolveResult& _result;
    int _bound = 0;
    std::vector<SolverAction> _path;
    std::map<std::string, int> _seen;
};

} // namespace

SolveResult StageSolver::Solve(const BoardFactory& makeBoard, const SolveOptions& options) {
    SolveResult result;
    Replayer replay(makeBoard, options.TapInterval);
    if (!replay.Reset()) {
        auto model = makeBoard();
        result.Error = model && model->Error ? *model->Error : "the board cannot be built";
        return result;
    }
    const int balls = replay.BallCount();
    if (balls == 0) {
        result.Error = "the board has no ball";
        return result;
    }
    const int limit = options.MoveLimit >= 0 ? options.MoveLimit : options.UnlimitedCap;
    Search search(replay, options, result);
    for (int bound = balls; bound <= limit && !result.GaveUp; ++bound) {
        if (search.Run(bound)) {
            result.Solvable = true;
            result.MinMoves = static_cast<int>(result.Solution.size());
            break;
        }
    }
    return result;
}

std::string StageSolver::Describe(const std::vector<SolverAction>& actions) {
    std::ostringstream out;
    for (size_t i = 0; i < actions.size(); ++i)
        out << (i ? " " : "") << (actions[i].Type == SolverAction::Kind::Ball ? 'b' : 'r')
            << actions[i].Index;
    return out.str();
}

} // namespace StageTool
