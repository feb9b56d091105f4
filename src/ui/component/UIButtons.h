#pragma once
// The theme's six button classes. They add nothing to UIButtonBase: the theme tells them apart
// by their exact class and gives each its skin. Plain for most labelled buttons, red for
// cancelling and giving up, yellow for shop and buy actions; back, close and delete are pictures.

#include "ui/component/UIButtonBase.h"

class UIButton : public UIButtonBase {};
class UIRedButton : public UIButtonBase {};
class UIYellowButton : public UIButtonBase {};
class BackButton : public UIButtonBase {};
class CloseButton : public UIButtonBase {};
class DeleteButton : public UIButtonBase {};
