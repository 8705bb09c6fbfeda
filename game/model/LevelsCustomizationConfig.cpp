/*
 * Loads the look of each level background from a configuration table and answers lookups by
 * background name. The constructor builds the whole map, and the getters only read it.
 */
#include "game/model/LevelsCustomizationConfig.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ColorHelper.hpp"

using namespace Lanternfold::Attributes;

LevelsCustomizationConfig::LevelsCustomizationConfig(const AttrDic& dataDictionary,
                                                     std::string_view mapConfigKey,
                                                     std::string_view mapTabKey) {
  AttrPtr<Attr> table = dataDictionary.Get(mapConfigKey);
  // A missing or wrongly typed table leaves the map empty, so the getters then report no colours
  // and no music.
  if (!table || !table->IsDic()) return;
  AttrPtr<Attr> rows = table->AsDic()->Get(mapTabKey);
  if (!rows || !rows->IsList()) return;
  for (const auto& element : *rows->AsList()) {
    if (!element || !element->IsDic()) continue;
    AttrPtr<AttrDic> row = element->AsDic();
    LevelCustomizationConfig config;
    // The slot numbers must match those the three colour getters pass to GetColor.
    config.Colors[0] = ColorHelper::GetColor(*row, "board_color");
    config.Colors[1] = ColorHelper::GetColor(*row, "board_text_color");
    config.Colors[2] = ColorHelper::GetColor(*row, "wheel_letter_color");
    config.AmbianceMusic = row->GetValue("ambiance_music")->ToString();
    // The whole entry is replaced, not merged: a colour set only in an earlier row for the same
    // background is lost.
    _configs[row->GetValue("background_image")->ToString()] = std::move(config);
  }
}

std::optional<Engyn::Color> LevelsCustomizationConfig::GetColor(std::string_view levelBackground,
                                                                size_t index) const {
  auto it = _configs.find(levelBackground);
  // An unknown background and a known one without this colour both give nullopt. The index is not
  // checked and must stay below 3.
  return it == _configs.end() ? std::nullopt : it->second.Colors[index];
}

std::optional<Engyn::Color> LevelsCustomizationConfig::GetBaseColor(std::string_view levelBackground) const {
  return GetColor(levelBackground, 0);
}
std::optional<Engyn::Color> LevelsCustomizationConfig::GetBoardLetterColor(
    std::string_view levelBackground) const {
  return GetColor(levelBackground, 1);
}
std::optional<Engyn::Color> LevelsCustomizationConfig::GetWheelLetterColor(
    std::string_view levelBackground) const {
  return GetColor(levelBackground, 2);
}

std::string LevelsCustomizationConfig::GetAmbianceMusic(std::string_view levelBackground) const {
  auto it = _configs.find(levelBackground);
  return it == _configs.end() ? std::string() : it->second.AmbianceMusic;
}
