#pragma once
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class SocialData;

// The confirmation popup with another player's name and portrait.
class ConfirmationAvatarPopupController : public ConfirmationPopupController {
  ENGYN_TYPE(ConfirmationAvatarPopupController, (ConfirmationPopupController))
 public:
  static constexpr const char* TemplateName = "ConfirmationAvatarPopup";
  static constexpr const char* NeutralTemplateName = "NeutralConfirmationAvatarPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_name", _name);
    v("_userPortrait", _userPortrait);
  }

  static Engyn::Ref<ConfirmationAvatarPopupController> LoadTemplate();
  // The same popup in the neutral look.
  static Engyn::Ref<ConfirmationAvatarPopupController> LoadNeutralTemplate();
  static Engyn::Ref<ConfirmationAvatarPopupController> SpawnPopup();

  // The name, and the portrait from the loaded picture, else from the avatar id or the picture
  // address; with none of them the portrait stays as the template has it.
  ConfirmationAvatarPopupController& SetAvatar(const SocialData& socialData);

  const Engyn::Ref<Engyn::TextLabel>& NameLabel() const { return _name; }
  const Engyn::Ref<Engyn::Image>& UserPortrait() const { return _userPortrait; }

 private:
  Engyn::Ref<Engyn::TextLabel> _name;
  Engyn::Ref<Engyn::Image> _userPortrait;
};
