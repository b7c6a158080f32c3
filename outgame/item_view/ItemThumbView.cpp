/*
 * Fills a thumbnail's image and count text, and can pop the image in. The item overload only
 * unpacks its data for the string one.
 */
#include "outgame/item_view/ItemThumbView.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/item/ItemData.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

void ItemThumbView::Init(const ItemData* data) {
    // Leaves the image and text as they were, so a reused view keeps its former content.
    if (!data || data->Type == ItemType::None)
        return;
    Init(data->ThumbPath, data->CountText);
}

void ItemThumbView::Init(const std::string& path, const std::string& countText) {
    SvgSpriteLibrary::SetSprite(_img.Get(), path);
    if (auto* text = _countText.Get())
        text->SetText(countText);
}

void ItemThumbView::ScaleThumb() {
    auto* image = _img.Get();
    if (!image)
        return;
    // The thumbnails are drawn at the size their frame sets, so native size is the frame's size here.
    auto& t = image->GetTransform();
    // Must precede the tween, which grows the image from its current scale.
    t.SetLocalScale(glm::vec3(0.0f));
    Engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetLink(image);
}
