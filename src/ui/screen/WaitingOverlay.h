#pragma once
// The dimmed, pulsing clock shown over a screen while the player waits for the server.

#include <functional>

#include "platform/display/Sprite.h"

class Juggler;
class Quad;

class WaitingOverlay : public Sprite {
public:
    // Without a scheduler the application's UI scheduler runs the fades and the pulse.
    explicit WaitingOverlay(Juggler* juggler = nullptr);

    // Fades in; during a fade-out it turns back from where the fade has got to, and the
    // fade-out's completion never comes.
    void show();
    // Fades out, then removes and disposes the overlay (dispose) or only hides it, then completion.
    void hide(std::function<void()> completion = {}, bool dispose = false);
    // From hide until show or the end of the fade-out.
    bool fadingOut() const { return fadingOut_; }
    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;

private:
    Juggler* juggler;
    Quad* dimmer = nullptr;
    Sprite* graphic = nullptr;
    bool fadingOut_ = false;
};
