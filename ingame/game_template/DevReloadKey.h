#pragma once

// The R-key reload is a developer's tool: present in development builds (no NDEBUG), gone from release.
#ifdef NDEBUG
inline constexpr bool KelDevReloadKey = false;
#else
inline constexpr bool KelDevReloadKey = true;
#endif
