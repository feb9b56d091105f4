#pragma once
// The game clock: turns the real time of a display frame into a game-time step, scaled by a
// speed (the editor's near-stop, the slow-down after a game ends) and capped, so that a long
// frame slows the game down instead of making it jump.

class TimeManager {
public:
    explicit TimeManager(double maxDelta = 0.033, double minSpeed = 0.05)
        : maxDelta(maxDelta), minSpeed(minSpeed) {}

    // One tick of passedTime real seconds.
    void update(double passedTime) {
        // The floor is kept: a speed set to 0 stays raised to minSpeed.
        if (speed < minSpeed) speed = minSpeed;
        realDelta = passedTime;
        delta = passedTime * speed * baseSpeed;
        if (delta > maxDelta) delta = maxDelta;
        elapsed += delta;
    }
    void setBaseSpeed(double value) { baseSpeed = value; }

    // Largest game-time step, seconds.
    double maxDelta;
    // Smallest speed that an update lets through.
    double minSpeed;
    // Game-time step of the last update, seconds.
    double delta = 0;
    // Sum of all steps since the clock was made, seconds.
    double elapsed = 0;
    // Speed factor on every step; other parts of the game set it directly.
    double speed = 1;
    // The unscaled frame time of the last update, seconds.
    double realDelta = 0;

private:
    double baseSpeed = 1;
};
