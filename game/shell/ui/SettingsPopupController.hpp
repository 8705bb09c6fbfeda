#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Hardware {
class IAppInfo;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The settings popup: the player's id and the app's version, coloured by whether the session is
// online, over the switches and buttons of its template.
class SettingsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(SettingsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "SettingsPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_userIdLabel", _userIdLabel);
    v("_versionLabel", _versionLabel);
    v("_closeButton", _closeButton);
    v("_loginHintColor", _loginHintColor);
    v("_noLoginHintColor", _noLoginHintColor);
  }

  // None when the resource is missing.
  static Engyn::Ref<SettingsPopupController> LoadTemplate();

  // Plays "btn_close" and hides.
  void Close() override;
  // Leaves the popup and the screen it was opened over.
  void OnBackPressed();

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& UserIdLabel() const { return _userIdLabel; }
  const Engyn::Ref<Engyn::TextLabel>& VersionLabel() const { return _versionLabel; }
  // The services the popup is given at its start (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SettingsPopupController>& d);

 protected:
  void OnStart() override;

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _userIdLabel;
  Engyn::Ref<Engyn::TextLabel> _versionLabel;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Color _loginHintColor{1.f, 1.f, 1.f, 1.f};
  Engyn::Color _noLoginHintColor{1.f, 1.f, 1.f, 1.f};
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _session;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<Lanternfold::Hardware::IAppInfo> _appInfo;
};
