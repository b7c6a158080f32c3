/*
 * Groups the dialog's fixed title and description by the case that ErrorPanel shows.
 */
#pragma once

#include <string>

namespace Shared::UI {

// The error panel's texts.
struct ErrorWord {
    // Desc needs its mark, or the error number is not shown.
    struct Default {
        static inline const std::string Title = "Error occurred";
        // {0}: the error number.
        static inline const std::string Desc = "Please Go to the title\nError Code {0}";
    };
    struct AppUpdate {
        static inline const std::string Title = "Notice";
        static inline const std::string Desc = "Please update to the latest version from the store";
    };
    // Passed to the panel as it stands, with no mark filled in.
    struct MasterDataUpdate {
        static inline const std::string Title = "New data available";
        static inline const std::string Desc = "Please Go to the title";
    };
};

} // namespace Shared::UI
