#pragma once

// The engine has one ray type, shared by casts and cameras.
#include "engine/physics/Shapes.h"
