#pragma once

namespace MissionsTest {

// Three groups of missions over the counters "play", "stage_clear" and "booster_use_2"; the day's reward
// (id 10) is 50 coins.
inline constexpr const char* MissionMaster = R"({
    "parameter": [["id","keyword","number"], [],
        [1,"daily_mission_enable",1], [2,"daily_mission_unlock_stage",5.7],
        [3,"win_streak_enable",1], [4,"win_streak_unlock_stage",1]],
    "daily_mission": [["id","mission_id","group_id","title","mission_key","count_type","clear_count","reward_id"], [],
        [1,11,1,"Play 3 stages","play","Daily",3,10],
        [2,12,1,"Clear 3 stages","stage_clear","Total",3,10],
        [3,13,1,"Use the hammer","booster_use_2","Daily",1,10],
        [4,21,2,"Use the hammer","booster_use_2","Daily",1,10],
        [5,31,3,"Clear 2 in a row","stage_clear","Continue",2,10],
        [6,32,3,"Best of 4","stage_clear","Max",4,10]],
    "reward": [["id","reward_id","item_type","item_id","item_count"], [], [1,10,"Coin",0,50]]})";

} // namespace MissionsTest
