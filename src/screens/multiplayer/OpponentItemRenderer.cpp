#include "screens/multiplayer/OpponentItemRenderer.h"

#include "engine/utils/Strings.h"
#include "global/Const.h"
#include "platform/display/Image.h"

namespace {
// Design units.
constexpr float INSET_X = 20;
constexpr float INSET_Y = 15;
}  // namespace

OpponentItemRenderer::OpponentItemRenderer() {
    const float rowWidth = background()->width() / scale();
    name_ = addText(INSET_X, INSET_Y, rowWidth - 2 * INSET_X);
    silent = true;
}

void OpponentItemRenderer::commitData(const UserDataModel& user, int) {
    // The server may hold names longer than a player can choose; the row shows the start.
    name_->setText(Strings::shortened(user.userName.value_or(""), Const::MAX_CHAR_USERNAME));
}
