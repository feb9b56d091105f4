#include "global/Const.h"

void Const::lowerFrameRatesForSlowDevice() {
    FPS_FULL = 31;
    FPS_HALF = 15;
    FPS_SIEGE = 15;
}
