#pragma once

namespace Sdk {

// Gives the active simulated ad service and store their desktop screens (the full-screen ad and the
// purchase sheet), so a player sees and answers them. Services that are not the simulated ones are left
// as they are. A windowed run calls it once at start; tests leave the screens out and script outcomes.
void InstallSimulatedScreens();

} // namespace Sdk
