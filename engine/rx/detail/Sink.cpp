/*
 * Gets an exception's message for the log by rethrowing it.
 */
#include "engine/rx/detail/Sink.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine::Rx::Detail {

void LogStreamError(const char* what, std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null logs nothing.
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(what);
    }
}

} // namespace Engine::Rx::Detail
