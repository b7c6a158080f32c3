// The stage and sound tools as a user runs them: help, wrong input, and a generated board drawn.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"
#include "engine/rx/MessageBroker.h"
#include "tests/support/Harness.h"
#include "tools/sounds/SoundTool.h"
#include "tools/stage/StageCommands.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    // Differs from the codes 0, 1 and 2 that the tests expect.
    int Code = -1;
    std::string Out, Err;
};

class ToolCommands : public ::testing::Test {
protected:
    // Runs after failed assertions too, so neither shared state nor the temp folder is left for
    // the next test.
    ~ToolCommands() override {
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    ToolRun Stage(std::vector<std::string> args) {
        // Puts the master data folder right after the command word: "solve 99999" becomes "solve
        // <masterdata> 99999". With no arguments the minimum is 0, which keeps the insert position
        // within the empty list.
        args.insert(args.begin() + std::min<size_t>(1, args.size()), Masterdata());
        std::ostringstream out, err;
        ToolRun r;
        r.Code = StageTool::RunStageCommand(args, out, err);
        r.Out = out.str();
        r.Err = err.str();
        return r;
    }
    static std::string Masterdata() { return (TestSupport::SourceDir() / "masterdata").string(); }
    // The test framework builds a new fixture for each test, so each one gets its own folder.
    fs::path _dir = TestSupport::MakeTempDir("kel-tools");
};

TEST_F(ToolCommands, SoundsHelpPrintsUsageAndMakesNoFolder) {
    const fs::path before = fs::current_path();
    // Working in the empty folder makes a mistake visible: an option taken for a relative folder
    // name would appear here.
    fs::current_path(_dir);
    std::ostringstream out, err;
    const int help = RunSounds({"--help"}, out, err);
    std::ostringstream out2, err2;
    const int option = RunSounds({"--quiet"}, out2, err2);
    // Restored before the checks, and before the destructor removes the folder the process would
    // otherwise still be in.
    fs::current_path(before);

    EXPECT_EQ(help, 0);
    EXPECT_NE(out.str().find("usage: sounds <assets folder>"), std::string::npos);
    // Help asked for succeeds and goes to the output; an unknown option gives code 2, with the
    // usage among the errors.
    EXPECT_EQ(option, 2);
    EXPECT_NE(err2.str().find("usage:"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(_dir)) << "an option was taken for a folder";

    std::ostringstream out3, err3;
    ASSERT_EQ(RunSounds({(_dir / "assets").string()}, out3, err3), 0) << err3.str();
    // A plain WAV header takes 44 bytes, so a larger file holds samples as well.
    EXPECT_GT(fs::file_size(_dir / "assets" / "SE" / "se_btn_click.wav"), 44u);
}

TEST_F(ToolCommands, WrongInputIsRefusedWithAMessage) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int Code;
        const char* Says;
    };
    // Code 2 goes with option values refused as such, code 1 with requests that are well formed
    // but cannot be met. In the case of too many pieces, 3 balls and 2 bombs make 5 for 4 cells.
    const Case cases[] = {
        {"unknown stage to solve", {"solve", "99999"}, 1, "no stage 99999"},
        {"unknown stage to draw", {"render", "99999", (_dir / "x.png").string()}, 1, "no stage 99999"},
        {"colour the game lacks", {"generate", "4", "4", "2", "colors=7"}, 2, "colours 1..6"},
        {"no colour", {"generate", "4", "4", "2", "colors=0"}, 2, "colours 1..6"},
        {"negative count", {"generate", "4", "4", "2", "bombs=-1"}, 2, "bombs cannot be negative"},
        {"empty board", {"generate", "0", "4", "2"}, 2, "rows must be at least 1"},
        {"too many pieces", {"generate", "2", "2", "3", "bombs=2"}, 1, "5 pieces do not fit on 2 x 2 cells"},
        {"missing board file",
         {"render", (_dir / "none.txt").string(), (_dir / "x.png").string()},
         1,
         "cannot read the board file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto r = Stage(c.Args);
        EXPECT_EQ(r.Code, c.Code);
        EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
        // Drops the singletons of the last run, so each case starts afresh as a separate run of
        // the tool would.
        Shared::SingletonRegistry::ResetAll();
    }
    // Checked after the loop, as two of the cases name this same picture.
    EXPECT_FALSE(fs::exists(_dir / "x.png"));
}

TEST_F(ToolCommands, AnOversizedBoardIsShrunkAndSaysSoThenDraws) {
    auto made = Stage({"generate", "3", "12", "2", "seed=3"});
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_NE(made.Err.find("cols 12 shrunk to 10"), std::string::npos) << made.Err;
    // The moves line must be the last one. Searching back from size - 2 skips the final newline,
    // so the newline found ends the line before, and one past it is where "moves " has to start.
    EXPECT_EQ(made.Out.find("moves "), made.Out.rfind('\n', made.Out.size() - 2) + 1) << made.Out;
    int rows = 0;
    for (char ch : made.Out)
        rows += ch == '\n';
    EXPECT_EQ(rows, 3 + 1); // three board rows and the moves line

    const fs::path board = _dir / "board.txt";
    // The temporary stream closes at the end of the statement, so the board is on disk before the
    // render command reads it.
    std::ofstream(board) << made.Out;
    Shared::SingletonRegistry::ResetAll();
    const fs::path png = _dir / "board.png";
    // The generator's output is passed on unchanged, moves line included, so this also checks that
    // render accepts what generate prints.
    auto drawn = Stage({"render", board.string(), png.string()});
    ASSERT_EQ(drawn.Code, 0) << drawn.Err;
    EXPECT_GT(fs::file_size(png), 1000u);

    // A board the game cannot lay out is reported, not drawn.
    std::ofstream(board) << "1_9_1\t0\n";
    Shared::SingletonRegistry::ResetAll();
    auto bad = Stage({"render", board.string(), (_dir / "bad.png").string()});
    EXPECT_EQ(bad.Code, 1);
    EXPECT_FALSE(bad.Err.empty());
    // A refused board must leave no picture behind, not even an empty one.
    EXPECT_FALSE(fs::exists(_dir / "bad.png"));
}

} // namespace
