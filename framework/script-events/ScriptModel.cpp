#include "framework/script-events/ScriptModel.hpp"

namespace Lanternfold::ScriptEvents {

std::string ScriptModel::ToString() const {
  return "[ScriptModel:" + (_data ? _data->ToString() : std::string()) + "]";
}

}  // namespace Lanternfold::ScriptEvents
