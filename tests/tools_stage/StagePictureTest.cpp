// A stage drawn by the game's own views at the smallest phone size: each piece reads from its look alone.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/flight/FlightSettings.h"
#include "tests/support/Harness.h"
#include "tests/support/TestFolders.h"
#include "tools/stage/StageBoard.h"
#include "tools/stage/StageCatalog.h"
#include "tools/stage/StageRenderer.h"

namespace {

using Pixel = Engine::Color32;

// Rows top-down; the bottom row is row 0, so a cell (x, row) sits at world (x, 0, row).
const std::vector<StageTool::CellRow> kBoard{
    {"0", "1_1_1", "0", "1_2_2", "0", "1_3_3", "0", "1_4_4", "0", "0"},
    {"0", "1_2_5_3", "0", "0", "4_3_0_1", "0", "0", "4_1_0_1", "0", "0"},
    {"0", "2_0_0_1", "0", "0", "4_0_0", "3", "0", "0", "0", "0"},
    {"0", "3_2_3_0_0", "0", "0", "0", "0", "0", "0", "0", "0"},
    {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1_1_6"},
};

glm::vec3 Cell(int x, int row) {
    return {static_cast<float>(x), 0.0f, static_cast<float>(row)};
}

bool White(const Pixel& p) {
    return p.R > 200 && p.G > 200 && p.B > 200;
}

int Sum(const Pixel& p) {
    return p.R + p.G + p.B;
}

class StagePictureTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 360, kHeight = 640;

    StagePictureTest() {
        std::string error;
        EXPECT_TRUE(StageTool::LoadMasterSources(TestSupport::SourceDir() / "masterdata", error)) << error;
    }
    ~StagePictureTest() override {
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
    }

    Engine::RenderSystem& Render() { return H.Runtime().GetSystem<Engine::RenderSystem>(); }

    void Draw(float seconds = 0.0f) {
        const auto settings = ProjectName::InGame::FlightSettings::FromParameters();
        std::string error;
        ASSERT_TRUE(StageTool::DrawStage([&] { return StageTool::MakeBoard(kBoard, settings); },
                                         {kWidth, kHeight}, seconds, error))
            << error;
        _image = Render().Capture();
    }

    glm::vec2 Screen(const glm::vec3& world) const {
        const glm::vec3 s = Engine::Camera::Main()->MakeProjector(kWidth, kHeight).WorldToScreen(world);
        return {s.x, s.y};
    }
    Pixel At(const glm::vec3& world) const {
        const glm::vec2 s = Screen(world);
        return _image.AtScreen(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Calls `visit` for every pixel within `radius` world units of `centre`, with its offset in world units
    // (x to the right, z up the screen).
    void ForDisc(const glm::vec3& centre, float radius,
                 const std::function<void(glm::vec2, Pixel)>& visit) const {
        const glm::vec2 c = Screen(centre);
        const float perUnit = Screen(centre + glm::vec3(1, 0, 0)).x - c.x;
        const int r = static_cast<int>(radius * perUnit);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    visit(glm::vec2(dx, dy) / perUnit,
                          _image.AtScreen(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy));
    }

    TestSupport::Harness H;
    Engine::FrameImage _image;
};

TEST_F(StagePictureTest, ABallsArrowLiesOnTheSideItFacesAndALockKeepsItsColour) {
    Draw();
    struct Case {
        glm::vec3 Centre;
        glm::vec2 Facing;
    };
    const Case cases[] = {{Cell(1, 4), {0, 1}},
                          {Cell(3, 4), {1, 0}},
                          {Cell(5, 4), {0, -1}},
                          {Cell(7, 4), {-1, 0}},
                          {Cell(1, 3), {1, 0}}};
    for (const auto& c : cases) {
        int front = 0, back = 0;
        ForDisc(c.Centre, 0.36f, [&](glm::vec2 at, Pixel p) {
            if (!White(p))
                return;
            const float along = glm::dot(at, c.Facing);
            front += along > 0.05f ? 1 : 0;
            back += along < -0.05f ? 1 : 0;
        });
        // A mark of some size, nearly all of it ahead of the centre.
        EXPECT_GT(front, 40) << c.Centre.x << "," << c.Centre.z;
        EXPECT_LT(back * 6, front) << c.Centre.x << "," << c.Centre.z;
    }

    // The locked ball (purple, three moves to wait) still shows its colour over most of its body.
    int purple = 0, all = 0;
    ForDisc(Cell(1, 3), 0.3f, [&](glm::vec2, Pixel p) {
        ++all;
        purple += p.R > p.G + 50 && p.B > p.G + 50 ? 1 : 0;
    });
    EXPECT_GT(purple * 10, all * 3) << purple << " of " << all;
    // Its count stands in a dark badge on the top-right: a white digit there.
    int digit = 0;
    ForDisc(Cell(1, 3) + glm::vec3(0.36f, 0.0f, 0.36f), 0.16f,
            [&](glm::vec2, Pixel p) { digit += White(p); });
    EXPECT_GT(digit, 12);
}

TEST_F(StagePictureTest, RopesAreThickTurnableOnesMarkedAndTheirCountersUpright) {
    Draw();
    // The turnable rope lies across its cell: a band several pixels tall right of its middle.
    const glm::vec2 side = Screen(Cell(1, 2) + glm::vec3(0.2f, 0.0f, 0.0f));
    int thickness = 0;
    for (int dy = -12; dy <= 12; ++dy) {
        const Pixel p = _image.AtScreen(static_cast<int>(side.x), static_cast<int>(side.y) + dy);
        thickness += p.R > p.B + 25 && p.R > 90 ? 1 : 0;
    }
    EXPECT_GE(thickness, 4);

    // Only the turnable rope wears the turn arrows.
    auto teal = [this](const glm::vec3& centre) {
        int n = 0;
        ForDisc(centre, 0.4f, [&](glm::vec2, Pixel p) { n += p.G > 140 && p.B > 140 && p.R < 90 ? 1 : 0; });
        return n;
    };
    EXPECT_GT(teal(Cell(1, 2)), 20);
    EXPECT_EQ(teal(Cell(4, 2)), 0);

    // A "1" on the plate of a diagonal rope and of a rope along the board stands upright on screen.
    for (const auto& centre : {Cell(4, 3), Cell(7, 3)}) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        int lit = 0;
        // Inside the plate's white rim.
        ForDisc(centre, 0.15f, [&](glm::vec2 at, Pixel p) {
            if (!White(p))
                return;
            ++lit;
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        });
        ASSERT_GT(lit, 4) << "no digit at " << centre.x;
        EXPECT_GT(hi.y - lo.y, 2.0f * (hi.x - lo.x)) << centre.x;
    }
}

TEST_F(StagePictureTest, BombsBreatheAndRailsAreDrawn) {
    Draw();
    const Pixel plate = At(Cell(6, 0));
    // The red of the body left of the skull.
    auto bombRed = [this] {
        int red = 0, n = 0;
        ForDisc(Cell(5, 2) + glm::vec3(-0.25f, 0.0f, 0.0f), 0.05f, [&](glm::vec2, Pixel p) {
            red += p.R;
            ++n;
        });
        return red / std::max(n, 1);
    };
    // A dark body with a pale skull on it.
    int skull = 0, body = 0;
    ForDisc(Cell(5, 2), 0.3f, [&](glm::vec2, Pixel p) {
        skull += Sum(p) > 540 ? 1 : 0;
        body += Sum(p) < 120 ? 1 : 0;
    });
    EXPECT_GT(skull, 30);
    EXPECT_GT(body, 60);
    const int calm = bombRed();

    // The rail of the bomb on (1, 1) runs three cells to the right and shows on the plate.
    for (float along : {0.7f, 1.5f, 2.5f})
        EXPECT_GT(Sum(At(Cell(1, 1) + glm::vec3(along, 0.0f, 0.0f))), Sum(plate) + 60) << along;

    // A breath later the body glows red.
    for (int i = 0; i < 11; ++i)
        H.Runtime().Tick(1.0f / 60.0f);
    ASSERT_TRUE(Render().DrawFrame());
    _image = Render().Capture();
    EXPECT_GT(bombRed(), calm + 60) << calm;
}

TEST_F(StagePictureTest, TheBoardShowsItsPlayingAreaAndEdge) {
    Draw();
    const auto* camera = Engine::Camera::Main();
    const Pixel backdrop = {static_cast<std::uint8_t>(camera->BackgroundColor.r * 255.0f + 0.5f),
                            static_cast<std::uint8_t>(camera->BackgroundColor.g * 255.0f + 0.5f),
                            static_cast<std::uint8_t>(camera->BackgroundColor.b * 255.0f + 0.5f), 255};
    auto same = [](Pixel a, Pixel b) {
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) < 6;
    };
    // The pieces span columns 1 to 9 and rows 0 to 4: an empty cell inside is the plate, not the backdrop.
    EXPECT_FALSE(same(At(Cell(6, 0)), backdrop));
    // Each side: the edge just outside the outer cells (on the left, outside the turnable rope's reach) is
    // bright, the open space beyond it the backdrop.
    struct Side {
        glm::vec3 Edge, Beyond;
    };
    const Side sides[] = {{{0.24f, 0, 0}, {0.0f, 0, 0}},
                          {{9.61f, 0, 2}, {9.9f, 0, 2}},
                          {{5, 0, -0.61f}, {5, 0, -0.9f}},
                          {{5, 0, 4.61f}, {5, 0, 4.9f}}};
    for (const auto& s : sides) {
        EXPECT_GT(Sum(At(s.Edge)), Sum(At(Cell(6, 0))) + 150) << s.Edge.x << "," << s.Edge.z;
        EXPECT_TRUE(same(At(s.Beyond), backdrop)) << s.Beyond.x << "," << s.Beyond.z;
    }
}

} // namespace
