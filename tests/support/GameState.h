#pragma once
// What a program that drives the whole game asks of its state: the screen now shown, and the
// campaign won up to a level as if played.

#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "ui/screen/ScreenController.h"

namespace GameState {

// The screen now shown, when it is of that kind.
template <class T>
T* active() {
    return dynamic_cast<T*>(AppContext::singleton().scrCtrl->activeScreen());
}

// Campaign levels 1 to last won with three stars, as if played.
inline void winUpTo(int last) {
    for (int n = 1; n <= last; ++n) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        AppContext::singleton().userDataCtrl->campaignLevelFinished(n, won);
    }
}

}  // namespace GameState
