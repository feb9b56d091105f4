#pragma once
// Developer switches, both off in every build that players get.

class Debug {
public:
    Debug() = delete;

    static constexpr bool debugMode = false;
    // When set, the siege game hides its HUD and its building and shooting controls.
    static constexpr bool hideHUD = false;
};
