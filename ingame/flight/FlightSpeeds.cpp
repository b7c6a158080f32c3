/*
 * Fills the speed table from numbered parameters, entry n coming from ball_bounce_speed_n, and
 * leaves judging the values to the caller.
 */
#include "ingame/flight/FlightSpeeds.h"

#include <string>

#include "data/service/ParameterService.h"

namespace ProjectName::InGame {

FlightSpeeds ReadFlightSpeeds() {
    FlightSpeeds speeds{};
    for (int n = 0; n < FlightSpeedCount; ++n)
        speeds[static_cast<size_t>(n)] =
            ParameterService::I().GetParam("ball_bounce_speed_" + std::to_string(n));
    return speeds;
}

} // namespace ProjectName::InGame
