#pragma once

#include <string>
#include <typeinfo>

namespace Detail {
// The unqualified class name of a type's run-time name ("ProjectName::InGame::InGameClearPopup" ->
// "InGameClearPopup").
std::string UnqualifiedTypeName(const std::type_info& type);
} // namespace Detail

// The class name a popup's template is named after.
template <typename T> const std::string& PopupClassName() {
    static const std::string name = Detail::UnqualifiedTypeName(typeid(T));
    return name;
}
