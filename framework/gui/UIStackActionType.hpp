#pragma once
#include <cstdint>

namespace Lanternfold::GUIControl {

// What a stack is doing; UIStackController::ActionType. Declared apart so view controllers can
// take it in their stack hook without the stack's header.
enum class UIStackActionType : int32_t {
  None = 0,
  Push = 1,
  PushImmediate = 2,
  Replace = 3,
  ReplaceImmediate = 4,
  Pop = 5,
  PopImmediate = 6,
  PopUntilType = 7,
  PopUntilPos = 8,
  PopUntilCheck = 9,
  Remove = 10,
};

}  // namespace Lanternfold::GUIControl
