#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/level-editor/ui/Success.hpp"

class LevelEditorController;

// Selects on the editor's word list, for each wanted word, the first unselected button the test
// accepts with it; the wheel's own word stays selected.
namespace ClosestWords {

using WordTest = std::function<bool(const std::string& listWord, const std::string& buttonWord)>;

Success SelectClosestWords(LevelEditorController& editor, const std::vector<std::string>& words,
                           const WordTest& isAcceptableWordFirstPass);
// The second test runs on a fresh choice, only when the first failed.
Success SelectClosestWords(LevelEditorController& editor, const std::vector<std::string>& words,
                           const WordTest& isAcceptableWordFirstPass,
                           const WordTest& isAcceptableWordSecondPass);

}  // namespace ClosestWords
