/*
 * Settles three board colours at construction, each from the caller's value or else from a
 * configuration global parsed as an HTML colour. The constructor without a configuration finds one
 * through the services root and delegates to the other, which fills the fields. The getters only
 * return those fields, so a later configuration change does not reach a modifier already built.
 */
#include "game/modes/ui/StaticBoardModifier.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"

namespace {

Engyn::Color FromGlobal(const ConfigModel* config, const char* global) {
  Engyn::Color color = Engyn::Color::white();
  auto node = config ? config->GetGlobal(global) : nullptr;
  auto value = node ? node->AsValue() : nullptr;
  // A null configuration, node or value takes the same path as a text that does not parse: one log
  // line, and no failure for the caller.
  if (!value || !Engyn::Color::ParseHtml(value->ToString(), color))
    Lanternfold::Base::Log::e(std::string(StaticBoardModifier::BadColorText) + global);
  return color;
}

// Looked up: the modes' bundles make it with their colours or none, holding no game model.
const ConfigModel* RootConfig() {
  auto game = RootServices::TryResolve<GameModel>();
  return game ? game->Config().get() : nullptr;
}

}  // namespace

// With all three colours given, the services root is not asked and null is passed on, since
// FromGlobal then has nothing to read. One missing colour is enough for the lookup.
StaticBoardModifier::StaticBoardModifier(std::optional<Engyn::Color> baseColor,
                                         std::optional<Engyn::Color> textColor,
                                         std::optional<Engyn::Color> wheelLetterColor)
    : StaticBoardModifier(baseColor && textColor && wheelLetterColor ? nullptr : RootConfig(), baseColor,
                          textColor, wheelLetterColor) {}

StaticBoardModifier::StaticBoardModifier(const ConfigModel* config, std::optional<Engyn::Color> baseColor,
                                         std::optional<Engyn::Color> textColor,
                                         std::optional<Engyn::Color> wheelLetterColor)
    : _baseColor(baseColor ? *baseColor : FromGlobal(config, BaseColorGlobal)),
      _textColor(textColor ? *textColor : FromGlobal(config, TextColorGlobal)),
      _wheelLetterColor(wheelLetterColor ? *wheelLetterColor : FromGlobal(config, WheelLetterColorGlobal)) {}
