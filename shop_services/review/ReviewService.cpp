/*
 * Gates and runs the store's review prompt as coroutines. ShowReviewPopup checks the parameter and
 * the stored flag, uses the flag up, then awaits ShowAndroidReview, which waits for the request
 * and the launch one after the other. A missing operation or a failed request ends the routine
 * quietly, so whoever awaits it simply goes on.
 */
#include "shop_services/review/ReviewService.h"

#include <functional>
#include <memory>

#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "sdk/Services.h"
#include "sdk/review/IReview.h"

using Shared::Database::DBModel;

bool ReviewService::CanReview() {
    return ParameterService::I().GetBool("can_review_Android");
}

bool ReviewService::CanReviewAfterUpdate() {
    return ParameterService::I().GetBool("after_update_can_review_Android");
}

bool ReviewService::ShouldShowReview() const {
    if (!CanReview())
        return false;
    // Without a player row there is no flag to read, and the answer is no.
    const auto* row = DBModel::I().Player.PlayerInfo.Value();
    return row && row->EnableReview;
}

Engine::Routine ReviewService::ShowReviewPopup() {
    if (!ShouldShowReview())
        co_return;
    SetEnabledReview(false);
    SetEnabledFirstReview(false);
    co_await ShowAndroidReview();
}

Engine::Routine ReviewService::ShowAndroidReview() {
    // The operations are held here, so the polls never outlive what they read.
    std::shared_ptr<const Sdk::ReviewRequestOperation> request = Sdk::Services::Review().RequestReviewFlow();
    if (!request)
        co_return;
    std::function<bool()> requestDone = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(requestDone);
    // Read only after the wait, when the operation is done. Both the error and the info are
    // tested, because the launch below dereferences the info.
    auto info = request->Result();
    if (request->Error() != Sdk::ReviewError::None || !info)
        co_return;
    std::shared_ptr<const Sdk::ReviewOperation> launch = Sdk::Services::Review().LaunchReviewFlow(*info);
    if (!launch)
        co_return;
    std::function<bool()> launchDone = [launch] { return launch->IsDone(); };
    co_await Engine::WaitUntil(launchDone);
    // What the launch reports is not looked at: the store decides whether anything was shown.
}

void ReviewService::SetEnabledReview(bool value) {
    auto& table = DBModel::I().Player.PlayerInfo;
    if (auto* row = table.Value()) {
        row->EnableReview = value;
        table.SaveAll();
    }
}

// There is one stored flag: this writes EnableReview too, so the later of the two setters wins.
void ReviewService::SetEnabledFirstReview(bool value) {
    SetEnabledReview(value);
}
