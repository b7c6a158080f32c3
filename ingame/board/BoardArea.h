#pragma once

#include <glm/glm.hpp>

namespace ProjectName::InGame {

class PuzzleBoardModel;

// The part of the board a stage uses, as world x and z bounds: the outer edges of every ball, rope and bomb
// cell and of every cell a rail reaches, grown to take in a rope's posts wherever it lies or slides. A board
// with nothing on it has an empty area (Min > Max).
struct BoardArea {
    glm::vec2 Min{1.0f};
    glm::vec2 Max{0.0f};

    bool Empty() const { return Min.x > Max.x || Min.y > Max.y; }
    glm::vec2 Size() const { return Empty() ? glm::vec2(0.0f) : Max - Min; }
    glm::vec2 Centre() const { return (Min + Max) * 0.5f; }

    static BoardArea Of(const PuzzleBoardModel& board);
};

} // namespace ProjectName::InGame
