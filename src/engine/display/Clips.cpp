#include "engine/display/Clips.h"

#include <memory>

void Clips::makeWeak(MovieClip& clip, bool dispose) {
    // The listener removes itself, so it needs its own id.
    auto id = std::make_shared<ListenerId>(0);
    *id = clip.on(
        EventType::COMPLETE,
        [&clip, id, dispose] {
            clip.removeEventListener(*id);
            clip.removeFromParent(dispose);
        },
        clip.guard());
}
