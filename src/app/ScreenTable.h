#pragma once
// Which class stands behind each screen id. An id whose screen is not part of the game yet stays
// unregistered, so a route to it shows nothing.

class ScreenController;

namespace ScreenTable {
void registerScreens(ScreenController& scrCtrl);
}
