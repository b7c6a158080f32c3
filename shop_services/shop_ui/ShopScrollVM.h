#pragma once

#include <functional>

#include "app/mvvm/VM.h"
#include "engine/core/Life.h"
#include "engine/core/WeakRef.h"
#include "shop_services/shop_ui/ShopModel.h"

class ShopScrollView;

// Binds the shop model to the cell list and turns presses into purchases by cost.
class ShopScrollVM : public Shared::MVVM::VM<ShopModel> {
public:
    Engine::WeakRef<ShopScrollView> _scrollView;
    std::function<void(int)> OnPlayCoinGetAnim;

    void Init(std::shared_ptr<ShopModel> model) override;
    void Bind() override;
    void SetEvent() override;
    void SetLoading(bool isLoading);

    static inline const std::string NoVideoTitle = "No video";
    static inline const std::string NoVideoText = "No video is available now. Please try again later.";

protected:
    // A purchase still running when the shop closes leaves no busy overlay behind.
    void OnDestroy() override;

private:
    void BuyWithVideo(const ShopData& data);
    void ShowNoVideo();
    // Video answers after this view-model has gone reach nothing.
    Engine::LifeOwner _life;
};
