/*
 * Builds the one-line text of a script and its steps for logs; null arguments print nothing after
 * the comma, and a script of no steps prints "[ScriptModel:]".
 */
#include "framework/script-events/ScriptModel.hpp"

namespace Lanternfold::ScriptEvents {

std::string ScriptStepModel::ToString() const {
  return "[ScriptStepModel: Event=" + Name + "," + (Arguments ? Arguments->ToString() : std::string()) +
         " Forward=" + ScriptConditions::Text(Forward) + " Backward=" + ScriptConditions::Text(Backward) +
         "]";
}

std::string ScriptModel::ToString() const {
  std::string text = "[ScriptModel:";
  for (size_t i = 0; i < Steps.size(); ++i) {
    if (i > 0) text += ", ";
    text += Steps[i].ToString();
  }
  return text + "]";
}

}  // namespace Lanternfold::ScriptEvents
