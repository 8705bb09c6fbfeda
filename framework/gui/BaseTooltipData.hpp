#pragma once
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GUIControl {

// What a trigger hands to its tooltip view; concrete tooltips derive their own.
class BaseTooltipData : public Engyn::Object {};

}  // namespace Lanternfold::GUIControl
