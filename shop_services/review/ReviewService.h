#pragma once

#include <string>

#include "app/mvvm/Singleton.h"
#include "engine/async/Routine.h"

// The one store-review prompt per app version: allowed while player_info.enable_review is set (the version
// service sets it on every new app version) and the parameter "can_review_Android" is on.
class ReviewService : public Shared::Singleton<ReviewService> {
public:
    // "can_review_Android", then the stored flag (not read while the parameter is off).
    bool ShouldShowReview() const;
    // When allowed: clears the flag (so a declined or failing prompt still counts), then runs the store's
    // review flow to its end. The stage's clear sequence waits for it.
    Engine::Routine ShowReviewPopup();
    // The store's flow: the request, then, unless it failed, the launch; each polled frame by frame.
    Engine::Routine ShowAndroidReview();
    // Each stores the flag and saves the row at once.
    void SetEnabledReview(bool value);
    void SetEnabledFirstReview(bool value);
    void Log(const std::string&) const {}

private:
    friend class Shared::Singleton<ReviewService>;
    ReviewService() = default;
    static bool CanReview();
    static bool CanReviewAfterUpdate();
};
