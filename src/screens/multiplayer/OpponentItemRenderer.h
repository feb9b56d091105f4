#pragma once
// A row of the opponent chooser: the player's name over the row's picture.

#include "data/user/UserDataModel.h"
#include "ui/component/MenuListRow.h"

class OpponentItemRenderer : public MenuListRow<UserDataModel> {
public:
    OpponentItemRenderer();

protected:
    void commitData(const UserDataModel& user, int index) override;

private:
    TextField* name_;
};
