#pragma once
// The one kind of exception that the sound manager raises to its direct callers. The sound
// controllers catch it and report it, so that a missing sound never stops the game.

#include <stdexcept>

class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
