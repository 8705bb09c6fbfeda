/*
 * Holds the widgets and the two actions of one reminder popup. Init gives it texts, pictures and
 * callbacks; a press then ends in OnClickClose, either directly or through OnClickGo, so the close
 * action runs on both ways out.
 */
#pragma once
#include <functional>
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// The popup that reminds of a game type: its title, its line, its icon or the event's trophy, and
// a way to go and play it.
class GameTypeReminderPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GameTypeReminderPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The widgets are listed here, the two actions are not: they come from Init at run time.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
    v("_descriptionText", _descriptionText);
    v("_iconImage", _iconImage);
    v("_trophyImage", _trophyImage);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClickClose", &GameTypeReminderPopupController::OnClickClose);
    m("OnClickGo", &GameTypeReminderPopupController::OnClickGo);
  }

  // An empty trophy name hides the trophy image. Either callback may be empty.
  void Init(const std::string& titleKey, const std::string& descriptionKey,
            const Engyn::Ref<Engyn::Sprite>& iconSprite, const std::string& trophyIconName,
            std::function<void()> onClose, std::function<void()> onGo);
  void OnClickClose();
  void OnClickGo();

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& TitleText() const { return _titleText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DescriptionText() const {
    return _descriptionText;
  }
  const Engyn::Ref<Engyn::Image>& IconImage() const { return _iconImage; }
  const Engyn::Ref<Engyn::Image>& TrophyImage() const { return _trophyImage; }

 private:
  // A widget may be unset; Init checks it before writing to it.
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<Engyn::Image> _iconImage;
  Engyn::Ref<Engyn::Image> _trophyImage;
  // Emptied when it runs, so it fires at most once for each Init.
  std::function<void()> _onClose;
  std::function<void()> _onGo;
};
