#pragma once
// Touches that a scrolling control has taken for a drag. A button or row under the finger sees
// that the touch now scrolls and does not trigger when it ends.

class TouchClaims {
public:
    static void claim(int touchId);
    static void release(int touchId);
    static bool isClaimed(int touchId);
};
