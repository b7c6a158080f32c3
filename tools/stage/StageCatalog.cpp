/*
 * Fills the process-wide game master cache from JSON sources and hands out stages and boards that
 * read from it. LoadMasterSources has to succeed first, since CachedStages and the boards made by
 * CachedBoard carry only ids and counts and look everything else up in that shared cache.
 */
#include "tools/stage/StageCatalog.h"

#include <algorithm>

#include "data/model/DBModel.h"
#include "tools/masterdata/MasterPacker.h"

namespace StageTool {

namespace fs = std::filesystem;

bool LoadMasterSources(const fs::path& masterdataDir, std::string& error) {
    std::vector<fs::path> files;
    // With an error code a missing folder does not throw; it gives an empty listing and ends in
    // the message below.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(masterdataDir / "game", ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(e.path());
    if (ec || files.empty()) {
        error = "no master sources in " + (masterdataDir / "game").string();
        return false;
    }
    // Directory order is unspecified, so sorting keeps the table order the same on every machine.
    std::sort(files.begin(), files.end());
    nlohmann::ordered_json tables, document;
    // The scramble byte only matters for encoding, which is not done here.
    MasterTool::MasterPacker packer(0);
    if (!MasterTool::MasterPacker::ReadTables(files, tables, error) ||
        !packer.BuildDocument(tables, document, error))
        return false;
    return Shared::Database::DBModel::I().Game.CacheFromJson(
        nlohmann::json::parse(document["gameMaster"].dump()), error);
}

std::vector<StageInfo> CachedStages() {
    std::vector<StageInfo> out;
    for (const auto& row : Shared::Database::DBModel::I().Game.StageNormal.Values())
        out.push_back({row->StageId, row->ContentId, row->MoveCount});
    return out;
}

StageSolver::BoardFactory CachedBoard(const StageInfo& stage) {
    // The id is copied into the factory, which may therefore outlive `stage`.
    const int content = stage.ContentId;
    return [content] { return std::make_shared<ProjectName::InGame::PuzzleBoardModel>(content, 0, 0, 0); };
}

} // namespace StageTool
