#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Object.hpp"

// The board look of each map background: board, board letter and wheel letter colours and the
// ambiance music.
class LevelsCustomizationConfig : public Engyn::Object {
 public:
  struct LevelCustomizationConfig {
    // Board colour, board letter colour, wheel letter colour.
    std::array<std::optional<Engyn::Color>, 3> Colors;
    std::string AmbianceMusic;
  };

  // Reads the list `mapTabKey` of the table `mapConfigKey`; a later row for a background
  // replaces an earlier one.
  LevelsCustomizationConfig(const Lanternfold::Attributes::AttrDic& dataDictionary,
                            std::string_view mapConfigKey, std::string_view mapTabKey);

  std::optional<Engyn::Color> GetBaseColor(std::string_view levelBackground) const;
  std::optional<Engyn::Color> GetBoardLetterColor(std::string_view levelBackground) const;
  std::optional<Engyn::Color> GetWheelLetterColor(std::string_view levelBackground) const;
  std::string GetAmbianceMusic(std::string_view levelBackground) const;

 private:
  std::optional<Engyn::Color> GetColor(std::string_view levelBackground, size_t index) const;
  std::map<std::string, LevelCustomizationConfig, std::less<>> _configs;
};
