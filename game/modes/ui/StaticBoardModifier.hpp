#pragma once
#include <optional>

#include "game/modes/BoardModifier.hpp"

class ConfigModel;

// A board in fixed colours: those given, and for each one not given the configuration global of
// its name ("board_base_color", "board_text_color", "wheel_letter_color"), read once when built.
// A global missing or not an HTML colour gives opaque white, with an error naming the global.
class StaticBoardModifier : public BoardModifier {
 public:
  static constexpr const char* BaseColorGlobal = "board_base_color";
  static constexpr const char* TextColorGlobal = "board_text_color";
  static constexpr const char* WheelLetterColorGlobal = "wheel_letter_color";
  static constexpr const char* BadColorText = "[StaticBoardModifier] No HTML colour in the global ";

  // The configuration of the services root's game model.
  explicit StaticBoardModifier(std::optional<Engyn::Color> baseColor = std::nullopt,
                               std::optional<Engyn::Color> textColor = std::nullopt,
                               std::optional<Engyn::Color> wheelLetterColor = std::nullopt);
  StaticBoardModifier(const ConfigModel* config, std::optional<Engyn::Color> baseColor,
                      std::optional<Engyn::Color> textColor, std::optional<Engyn::Color> wheelLetterColor);

  Engyn::Color BaseColor() override { return _baseColor; }
  Engyn::Color TextColor() override { return _textColor; }
  Engyn::Color WheelLetterColor() override { return _wheelLetterColor; }

 private:
  Engyn::Color _baseColor;
  Engyn::Color _textColor;
  Engyn::Color _wheelLetterColor;
};
