/*
 * Answers both lookups by scanning cached game tables for a content id. GetStageContent gathers
 * all matches and gives an empty list for an unknown id; GetStageCamera stops at the first match.
 */
#include "data/service/ingame/StageContentService.h"

#include "data/model/DBModel.h"
#include "data/service/ingame/RowLookup.h"

namespace Shared::Service::InGame {

std::vector<StageContentService::ContentRow> StageContentService::GetStageContent(int contentId) const {
    return RowLookup::All(Database::DBModel::I().Game.StageContent.Values(),
                          [&](const auto& r) { return r.ContentId == contentId; });
}

StageContentService::CameraRow StageContentService::GetStageCamera(int contentId) const {
    return RowLookup::First(Database::DBModel::I().Game.StageCamera.Values(),
                            [&](const auto& r) { return r.ContentId == contentId; });
}

} // namespace Shared::Service::InGame
