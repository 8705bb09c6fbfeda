#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/social/ShareType.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

class IBoardTrackingInfoHelper;
class IShareController;
namespace Engyn {
class Image;
class Texture2D;
}  // namespace Engyn

// Shows the board's last screenshot and shares it by e-mail, text message or any other app.
// The picture is looked for every 0.1 s until it decodes; a share, done or failed, closes it.
class ShareScreenShotHintPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ShareScreenShotHintPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given at each SetUp (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<ShareScreenShotHintPopupController>& d);
  static constexpr float kCheckInterval = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_screenShot", _screenShot);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnShareByEmail", &ShareScreenShotHintPopupController::OnShareByEmail);
    m("OnShareBySMS", &ShareScreenShotHintPopupController::OnShareBySMS);
    m("OnShareOthers", &ShareScreenShotHintPopupController::OnShareOthers);
    m("OnClose", &ShareScreenShotHintPopupController::OnClose);
  }

  // The board, guarded: the popup may outlive it (a restart under the popup).
  void SetUp(Guarded<IBoardTrackingInfoHelper> boardHelper);
  void OnShareByEmail();
  void OnShareBySMS();
  void OnShareOthers();
  void OnClose();

  IBoardTrackingInfoHelper* BoardHelper() const { return _boardHelper; }
  const std::string& ImagePath() const { return _imagePath; }
  const Engyn::Ref<Engyn::Image>& ScreenShot() const { return _screenShot; }
  // Still looking for the picture.
  bool Polling() const { return _polling; }

 protected:
  void OnStart() override;
  void OnDisappeared() override;
  void OnDestroyed() override;
  void OnDestroy() override;

 private:
  static Engyn::Routine PollRoutine(Engyn::Ref<ShareScreenShotHintPopupController> self);
  // True once the picture is shown.
  bool TryLoadPicture();
  void Share(ShareType type);
  void StopPolling();

  Engyn::Ref<Engyn::Image> _screenShot;
  std::string _imagePath;
  Guarded<IBoardTrackingInfoHelper> _boardHelper;
  std::shared_ptr<IShareController> _shareController;
  Engyn::Subscription _shareReady;
  Engyn::Subscription _shareFailed;
  Engyn::Routine _poll;
  Engyn::Ref<Engyn::Texture2D> _texture;
  bool _polling = false;
  bool _decodeFailureLogged = false;
};
