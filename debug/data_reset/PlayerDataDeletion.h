#pragma once

#include <string>

// The debug reset of the player: every player table dropped, so the next start is a first start. From the
// deletion on nothing of the old player may be written back: the tables' unsaved rows are forgotten and the
// game's pause step asks IsDeleted before it saves anything.
class PlayerDataDeletion {
public:
    // Drops the tables in one transaction; false (nothing dropped, error says why) when it fails.
    static bool Run(std::string& error);
    static bool IsDeleted() { return Deleted(); }
    static void ResetForTests() { Deleted() = false; }

private:
    static bool& Deleted() {
        static bool deleted = false;
        return deleted;
    }
};
