/*
 * Reads the address from the configuration once, at start, and then answers the clicks of the
 * button on its own object.
 */
#include "game/shell/ui/DoNotSellMyInfoButtonController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/controls/Button.hpp"

void DoNotSellMyInfoButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DoNotSellMyInfoButtonController>& d) {
  d.Field(&DoNotSellMyInfoButtonController::_game, Lanternfold::Dependency::OptionalDependency());
}

void DoNotSellMyInfoButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  // A missing game, configuration, entry or value leaves the address empty; the button then still
  // answers with its sound.
  if (_game && _game->Config())
    if (auto node = _game->Config()->GetGlobal(UrlKey))
      if (auto value = node->AsValue()) _url = value->ToString();
  if (auto button = GetComponent<Engyn::Button>()) {
    // Earlier listeners go first, so a click runs this handler and nothing bound before it.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &DoNotSellMyInfoButtonController::OnClick));
  }
}

void DoNotSellMyInfoButtonController::OnClick() {
  // The app itself opens web and mail addresses only.
  if (!_url.empty()) Engyn::App::Current().OpenURL(_url);
  // Played whether or not an address was opened.
  SoundPlayer::Play("btn_close");
}
