#pragma once

// Kinds of haptic feedback the game asks for.
enum class VibrateType { None = 0, Heavy = 1, Medium = 2, Light = 3, Selection = 4 };
