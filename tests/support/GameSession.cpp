/*
 * Starts the scene in the constructor's body, once _run has initialised the engine.
 */
#include "support/GameSession.h"

namespace testing_support {

GameSession::GameSession(uint32_t seed) : _run(seed) { _ready = Start(); }

}  // namespace testing_support
