#pragma once

namespace Shared::UI::SlideBox {

// A data item of a carousel; items are matched by Id.
class IContentData {
public:
    virtual ~IContentData() = default;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

} // namespace Shared::UI::SlideBox
