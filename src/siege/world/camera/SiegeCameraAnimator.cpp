/*
 * Slides the camera's x back to 0 with one delayed tween, unless there is no camera or the context
 * reports it as being moved.
 */
#include "siege/world/camera/SiegeCameraAnimator.h"

#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/camera/SiegeCamera.h"

void SiegeCameraAnimator::doComeback(ISiegeContext& context, Juggler& juggler) {
    SiegeCamera* camera = context.camera();
    if (!camera || context.movingCamera()) return;
    // A come-back still running would pull x against the new one.
    juggler.removeTweens(camera);
    juggler.tween(camera->guard(), camera, COMEBACK_TIME)
        .to([camera] { return static_cast<float>(camera->x()); }, [camera](float v) { camera->setX(v); }, 0)
        .delay(COMEBACK_DELAY)
        .ease(Ease::out);
    Log::print("SiegeCameraAnimator.doComeback()", Log::CND_CAMERA);
}
