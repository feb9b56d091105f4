#pragma once
// Values fixed at build time: version, design size, frame rates, the new user's purse, the farming
// tunables, file paths, account and level limits, physics coefficients and behaviour switches.
// Values the game server may change live in the configuration, not here.

#include <cstdint>
#include <string_view>

class Const {
public:
    Const() = delete;

    static constexpr std::string_view VERSION = "1.14009.1513.250";

    // Design screen size; the layout scale factor is stage width / DESIGN_W.
    static constexpr int DESIGN_W = 1280;
    static constexpr int DESIGN_H = 960;

    // Frame rates, the only values that change at run time: slow devices lower them once at start.
    static inline int FPS_FULL = 60;
    static inline int FPS_HALF = 30;
    static inline int FPS_SIEGE = 60;
    static void lowerFrameRatesForSlowDevice();
    // A slow device: iOS, with "iphone3" in its system's text in any letter case.
    static bool slowDevice(bool iOS, std::string_view osText);

    // A new or reset user record.
    static constexpr int USER_INIT_BANANAS = 1000;
    static constexpr int USER_INIT_GEMS = 30;
    static constexpr int USER_INIT_FARMING_GAMES_COUNT = 5;

    // Farming: rewards.
    static constexpr int FARMING_COUNT_PER_LEVEL = 1;
    static constexpr std::int64_t FARMING_DAILY_BONUS_INTERVAL = 86'400'000;  // ms, one day
    static constexpr int FARMING_DAILY_BONUS_VALUE = 2;
    // Farming: one game. Times are in seconds, sizes in design units.
    static constexpr int FARMING_LIFES = 3;
    static constexpr int FARMING_BANANA_TOUCH_COUNT = 3;
    static constexpr int FARMING_BANANA_HOLD_COUNT = 2;
    static constexpr double FARMING_START_DELAY_BASE = 1;
    static constexpr double FARMING_START_DELAY_TOLERANCE = 10;
    static constexpr double FARMING_FALLTIME_BASE = 20;
    static constexpr double FARMING_FALLTIME_TOLERANCE = 20;
    static constexpr double FARMING_TIME_SCALE = 0.8;
    static constexpr double FARMING_TIME_SCALE_MINIMUM = 0.15;
    static constexpr int FARMING_CIRCLE_TIME_MIN_PERCENT = 40;
    static constexpr double FARMING_HOLD_TIME = 0.5;
    static constexpr double FARMING_BANANA_DIAMETER = 151;
    static constexpr double FARMING_BANANA_HOLDED_DIAMETER = 250;
    static constexpr double FARMING_CIRCLE_DIAMETER = 274;

    // Campaign levels and previews, inside the application directory.
    static constexpr std::string_view PATH_SINGLES = "data/maps/single/";
    static constexpr std::string_view PATH_SINGLES_PNG = "data/maps/single/previews png/";
    static constexpr std::string_view PATH_SINGLES_JPG = "data/maps/single/previews jpg/";
    // The player's files, inside the storage directory.
    static constexpr std::string_view PATH_REBUILDS = "rebuilds/";
    static constexpr std::string_view PATH_REBUILDS_PNG = "rebuilds/previews png/";
    static constexpr std::string_view PATH_REBUILDS_JPG = "rebuilds/previews jpg/";
    static constexpr std::string_view PATH_MY_LEVELS = "my levels/";
    static constexpr std::string_view PATH_MY_PREVIEWS = "my levels/previews/";
    static constexpr std::string_view PATH_CH_PREVIEWS = "challenge previews/";
    static constexpr std::string_view PREVIEWS_EXTENSION = ".jpg";
    // Joined to the game server's base address, then the challenge id and ".jpg".
    static constexpr std::string_view URL_CH_PREVIEWS = "/web/screenshots/";
    static constexpr int PREVIEW_JPEG_COMPRESSION = 40;

    // Accounts.
    static constexpr int MIN_CHAR_USERNAME = 4;
    static constexpr int MAX_CHAR_USERNAME = 20;
    static constexpr int MIN_CHAR_PASSWORD = 4;
    static constexpr int MAX_CHAR_PASSWORD = 50;

    // Levels: banana targets a saved level needs, and shots that still earn a star.
    static constexpr int TARGETS_MIN = 1;
    static constexpr int TARGETS_MAX = 5;
    static constexpr int MIN_1STAR_SHOTS = 5;

    // A single touch counts as moving once its travel exceeds this many pixels, times the scale.
    static constexpr double MIN_MOVE_DELTA = 8;

    // Physics. The factors at 1 leave their values unchanged.
    static constexpr double COEF_COLLISION_FORCE = 10;
    static constexpr int COEF_PHYSICS_MAX_ITER = 100;
    static constexpr double COEF_PHYSICS_DRAG = 2;
    static constexpr double COEF_DB_POSITION = 1;
    static constexpr double COEF_DB_ROTATION = 1;
    static constexpr double COEF_SHOOT_POWER = 1;
    static constexpr double COEF_PHYSICS_TIMESTEP = 1;
    static constexpr double COEF_GRAVITY = 1;
    // Factor on the game time that advances the siege game's UI tweens.
    static constexpr double UI_ANIM_SPEED = 1;

    // Switches of this build.
    static constexpr bool QUIT_ON_PHYSICS_ERROR = true;
    static constexpr bool PLAY_ANIMATIONS = true;
    static constexpr bool FREE_SHOOTING = false;
    static constexpr bool UNLOCK_MULTIPLAYER = false;
    static constexpr bool UNLOCK_BET_CHANGING = false;
    static constexpr bool UNLOCK_PUBLIC_CHALLENGES = false;
    static constexpr bool PLAY_ALL_SINGLEMAPS = false;
    static constexpr bool REBUILD_ALL_SINGLEMAPS = false;
};
