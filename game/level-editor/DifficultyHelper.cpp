/*
 * Turns the patterns JSON into a list sorted by Max and answers each level's target from it. The
 * static methods share that list through an optional: unset means nothing was read yet, while an
 * empty list means a read was done and gave no pattern. A lookup goes through Patterns(), which
 * loads on the first call, and is decided by the first pattern whose Max reaches the level.
 * _outsideLogged is set with the first warning, so a bad file or a run of uncovered levels logs
 * one line until the next load or reset.
 */
#include "game/level-editor/DifficultyHelper.hpp"

#include <cmath>
#include <limits>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/ListExtensions.hpp"
#include "game/level-editor/EditorAttrs.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

std::optional<std::vector<DifficultyPattern>> DifficultyHelper::_patterns;
std::string DifficultyHelper::_workingDirectory;
bool DifficultyHelper::_outsideLogged = false;

namespace {

std::optional<int32_t> Integer(const AttrDic& dic, std::string_view key) {
  return LevelEditor::ReadInt32(dic.Get(key));
}

bool IsNumber(const Attr& node) {
  if (!node.IsValue()) return false;
  const auto type = node.AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG || type == AttrValueType::FLOAT ||
         type == AttrValueType::DOUBLE;
}

// None when the text is not the patterns object: every entry needs its two integers and at least
// one number, or the modulo has nothing to cycle.
std::optional<std::vector<DifficultyPattern>> Parse(std::string_view json) {
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().ParseString(json);
  } catch (const Engyn::SerializationError&) {
    return std::nullopt;
  }
  if (!root || !root->IsDic()) return std::nullopt;
  AttrPtr<Attr> list = root->AsDic()->Get("grid_patterns");
  if (!list || !list->IsList()) return std::nullopt;
  std::vector<DifficultyPattern> patterns;
  for (const auto& entry : *list->AsList()) {
    // One bad entry rejects the whole text, so a half-read list never reaches the lookups.
    if (!entry || !entry->IsDic()) return std::nullopt;
    const AttrDic& dic = *entry->AsDic();
    const auto min = Integer(dic, "min_level");
    const auto max = Integer(dic, "max_level");
    AttrPtr<Attr> difficulties = dic.Get("difficulties");
    if (!min || !max || !difficulties || !difficulties->IsList() || difficulties->AsList()->Count() == 0)
      return std::nullopt;
    std::vector<float> values;
    for (const auto& value : *difficulties->AsList()) {
      if (!value || !IsNumber(*value)) return std::nullopt;
      const double d = value->AsValue()->ToDouble();
      // A finite double beyond the float range, such as 1e39, is refused here because the cast
      // below would be undefined for it.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
      values.push_back(static_cast<float>(d));
    }
    // GetLevelDifficulty depends on this rising order of Max to stop at the first pattern that
    // reaches the level.
    Lanternfold::Utils::ListExtensions::AddSorted(patterns, DifficultyPattern(*min, *max, std::move(values)));
  }
  return patterns;
}

}  // namespace

void DifficultyHelper::SetWorkingDirectory(std::string directory) {
  _workingDirectory = std::move(directory);
  // Dropping the list makes the next lookup read from the new folder.
  Reset();
}

void DifficultyHelper::Reset() {
  _patterns.reset();
  _outsideLogged = false;
}

bool DifficultyHelper::LoadText(std::string_view json) {
  _outsideLogged = false;
  _patterns = Parse(json);
  if (_patterns) return true;
  // A set but empty list keeps Patterns() from reading the file again at every lookup.
  _patterns.emplace();
  // The file's own line says why every target is 0.
  _outsideLogged = true;
  Engyn::Debug::LogWarning("The difficulty patterns file is malformed: every target difficulty is 0");
  return false;
}

void DifficultyHelper::Load() {
  const std::string path =
      (_workingDirectory.empty() ? std::string() : _workingDirectory + "/") + kPatternsFile;
  std::string text;
  try {
    text = Lanternfold::IO::FileUtils::ReadAllText(path);
  } catch (const Engyn::IOError&) {
    _outsideLogged = true;
    _patterns.emplace();
    Engyn::Debug::LogWarning(
        Lanternfold::Utils::Format("No difficulty patterns file {0}: every target difficulty is 0", path));
    return;
  }
  LoadText(text);
}

const std::vector<DifficultyPattern>& DifficultyHelper::Patterns() {
  if (!_patterns) Load();
  return *_patterns;
}

float DifficultyHelper::GetLevelDifficulty(int32_t level, float baseBoardAverageDifficulty) {
  for (const auto& pattern : Patterns()) {
    if (pattern.Max < level) continue;
    if (level < pattern.Min) break;
    const auto count = static_cast<int64_t>(pattern.Values.size());
    // With Min 10 and three values, level 14 gives (14 - 10) % 3 = 1, the second value. The
    // subtraction runs in 64 bits because a high level less a very negative Min can overflow 32.
    const float value = pattern.Values[size_t((static_cast<int64_t>(level) - pattern.Min) % count)];
    return value < 0 ? baseBoardAverageDifficulty : value;
  }
  if (!_outsideLogged) {
    _outsideLogged = true;
    Engyn::Debug::LogWarning(
        Lanternfold::Utils::Format("No difficulty pattern covers level {0}: its target is 0", level));
  }
  return 0;
}
