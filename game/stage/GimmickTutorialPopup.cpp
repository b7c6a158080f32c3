#include "game/stage/GimmickTutorialPopup.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ProjectName::InGame {

void GimmickTutorialPopup::Init(const std::string& thumbnailPath, const std::string& title,
                                const std::string& description) {
    BasePopup::Init();
    if (auto* text = _titleText.Get())
        text->SetText(title);
    if (auto* text = _descriptionText.Get())
        text->SetText(description);
    auto* image = _thumbnailImage.Get();
    if (!image)
        return;
    // The path comes from downloaded master data: only a plain path below the assets folder is loaded.
    if (thumbnailPath.empty() || !Engine::Resources::IsSafePath(thumbnailPath)) {
        if (!thumbnailPath.empty())
            Engine::Log::Warning("tutorial thumbnail refused: \"" + thumbnailPath + "\"");
        image->SetSprite(nullptr);
        return;
    }
    image->SetSpritePath(thumbnailPath);
}

} // namespace ProjectName::InGame
