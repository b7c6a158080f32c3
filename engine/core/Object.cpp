/*
 * Numbers objects from 1 in creation order and marks each dead on destruction.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::~Object() {
    _life.Kill();
}

} // namespace Engine
