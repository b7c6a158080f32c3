/*
 * Turns a board written as text cells into a PuzzleBoardModel and gives each test a clean engine
 * around it. MakeBoard wraps the cells in master data row objects, adds a camera, tutorial cells
 * and flight settings, and hands them to the model, which tells through its own state whether the
 * board can be played. Tests then read the model or build scene objects from it. BoardTest holds
 * the harness for that time and clears the message broker and the singletons between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"
#include "data/master/game/StageTutorialDAO.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/board/PuzzleBoardModel.h"
#include "tests/support/Harness.h"

namespace IngameTest {

using Rows = std::vector<std::vector<std::string>>;

// Speeds 10, 11, 12, … so a segment's speed tells which entry it used.
inline ProjectName::InGame::FlightSettings TestSettings() {
    ProjectName::InGame::FlightSettings s;
    for (size_t i = 0; i < s.MoveSpeeds.size(); ++i)
        s.MoveSpeeds[i] = 10.0f + static_cast<float>(i);
    s.FixTimeDuration = 0.3f;
    s.ExplodeGameOverDelay = 1.0f;
    s.FixSpeed = 10.0f;
    return s;
}

// Rows top first, missing cells "0" (ten per row).
inline std::shared_ptr<ProjectName::InGame::PuzzleBoardModel>
MakeBoard(const Rows& rows, const ProjectName::InGame::FlightSettings& settings = TestSettings(),
          bool camera = true, const std::vector<std::pair<int, int>>& tutorialCells = {},
          ProjectName::InGame::PuzzleBoardModel::GimmickRow gimmick = nullptr,
          ProjectName::InGame::PuzzleBoardModel::BoosterRow booster = nullptr) {
    using namespace Shared::Database::Game;
    std::vector<ProjectName::InGame::PuzzleBoardModel::ContentRow> content;
    int id = 1;
    for (const auto& cells : rows) {
        auto row = std::make_shared<StageContentDTO>();
        row->Id = id++;
        // Pointers to the ten column fields let a loop fill them by index. A row of two cells
        // fills Col1 and Col2 and puts "0" in the other eight; cells after the tenth are ignored.
        std::string* cols[] = {&row->Col1, &row->Col2, &row->Col3, &row->Col4, &row->Col5,
                               &row->Col6, &row->Col7, &row->Col8, &row->Col9, &row->Col10};
        for (size_t i = 0; i < 10; ++i)
            *cols[i] = i < cells.size() ? cells[i] : "0";
        content.push_back(row);
    }
    std::shared_ptr<StageCameraDTO> cam;
    // With camera false the pointer stays null, a case the model has to refuse.
    if (camera) {
        cam = std::make_shared<StageCameraDTO>();
        cam->PositionX = 4.5f;
        cam->PositionY = 20.0f;
        cam->PositionZ = 3.0f;
        cam->Zoom = 8.0f;
    }
    std::vector<ProjectName::InGame::PuzzleBoardModel::TutorialRow> tutorial;
    for (auto [x, y] : tutorialCells) {
        auto row = std::make_shared<StageTutorialDTO>();
        row->PositionX = x;
        row->PositionY = y;
        tutorial.push_back(row);
    }
    return std::make_shared<ProjectName::InGame::PuzzleBoardModel>(content, cam, tutorial, std::move(gimmick),
                                                                   std::move(booster), settings);
}

// A fresh engine and message bus per test.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() { Engine::Rx::MessageBroker::ResetForTests(); }
    ~BoardTest() override {
        // Runs before _harness is destroyed, as members go after the destructor body, so the
        // broker and the singletons are cleared while the engine still exists.
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
    }
    TestSupport::Harness _harness;
};

} // namespace IngameTest
