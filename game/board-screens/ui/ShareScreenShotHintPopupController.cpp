/*
 * Shows a screenshot whose file may not be there yet, and passes share requests on with the
 * board's tracking helper. SetUp injects the share service and subscribes to its two outcomes;
 * OnStart begins a routine that tries the file until it decodes. Either outcome, like the close
 * button, ends in OnClose. Closing, disappearing and destruction each stop the polling, while the
 * texture is kept until OnDestroy.
 */
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"

#include <filesystem>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/IShareController.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ShareScreenShotHintPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ShareScreenShotHintPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ShareScreenShotHintPopupController::_shareController, OptionalDependency());
}

void ShareScreenShotHintPopupController::SetUp(Guarded<IBoardTrackingInfoHelper> boardHelper) {
  _boardHelper = std::move(boardHelper);
  // SetUp may run again: the former subscriptions go first, and the service is cleared so that the
  // test below cannot pass on one left from an earlier call.
  _shareReady.Reset();
  _shareFailed.Reset();
  _shareController = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_shareController) return;
  Engyn::Ref<ShareScreenShotHintPopupController> self{this};
  auto close = [self] {
    if (self) self.Get()->OnClose();
  };
  _shareReady = _shareController->OnShareReady.Subscribe(close);
  _shareFailed = _shareController->OnShareFailed.Subscribe(close);
}

void ShareScreenShotHintPopupController::OnStart() {
  UIViewController::OnStart();
  _imagePath = ScreenShotFile::GetScreenShotPath(true);
  // Stays hidden until TryLoadPicture has a sprite for it.
  if (_screenShot) _screenShot->GetSceneObject().SetActive(false);
  _polling = true;
  _poll = StartCoroutine(PollRoutine(Engyn::Ref<ShareScreenShotHintPopupController>(this)));
}

Engyn::Routine ShareScreenShotHintPopupController::PollRoutine(
    Engyn::Ref<ShareScreenShotHintPopupController> self) {
  // The first try comes at once, the next ones after each interval. The condition is read again
  // after the wait, so a popup closed meanwhile ends the loop.
  while (self && self.Get()->_polling) {
    if (self.Get()->TryLoadPicture()) {
      self.Get()->_polling = false;
      co_return;
    }
    co_yield Engyn::WaitForSeconds{kCheckInterval};
  }
}

// False means try again: a missing file, a failed read and a picture that does not decode are
// treated alike. The number of tries has no limit; StopPolling ends them.
bool ShareScreenShotHintPopupController::TryLoadPicture() {
  std::error_code ec;
  // The overload with an error code returns false on a file system error instead of throwing out
  // of the routine.
  if (_imagePath.empty() || !std::filesystem::is_regular_file(_imagePath, ec)) return false;
  std::vector<uint8_t> bytes;
  try {
    // The file can still vanish or be locked after the test above, hence the catch.
    bytes = Lanternfold::IO::FileUtils::ReadAllBytes(_imagePath);
  } catch (const std::exception&) {
    return false;
  }
  // The board writes the file whole, by a rename; a picture that does not decode is looked for
  // again at the next check.
  std::string error;
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::FromPng(bytes, "ScreenShot", error);
  if (!texture) {
    // Logged once, since at an interval of 0.1 s a broken file would add ten lines a second.
    if (!_decodeFailureLogged) {
      _decodeFailureLogged = true;
      Lanternfold::Base::Log::w("ShareScreenShotHintPopupController",
                                "The screenshot does not decode yet: " + error);
    }
    return false;
  }
  if (_texture) Engyn::Destroy(_texture.Get());
  _texture = texture;
  if (_screenShot) {
    _screenShot->SetSprite(Engyn::Sprite::Create(
        texture,
        Engyn::Rect{0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        Engyn::Vector2{0.f, 0.f}));
    _screenShot->GetSceneObject().SetActive(true);
  }
  return true;
}

void ShareScreenShotHintPopupController::StopPolling() {
  // The flag is cleared along with the routine because Polling() and the loop read it. Repeated
  // calls do no harm: the second finds an empty routine.
  _polling = false;
  if (_poll) StopCoroutine(_poll);
  _poll = {};
}

void ShareScreenShotHintPopupController::Share(ShareType type) {
  if (_shareController) _shareController->ScreenShotShare(type, _boardHelper);
}

void ShareScreenShotHintPopupController::OnShareByEmail() {
  Share(ShareType::MAIL);
}
void ShareScreenShotHintPopupController::OnShareBySMS() {
  Share(ShareType::SMS);
}
void ShareScreenShotHintPopupController::OnShareOthers() {
  Share(ShareType::ALL);
}

void ShareScreenShotHintPopupController::OnClose() {
  StopPolling();
  Hide();
  SoundPlayer::Play("btn_close");
}

void ShareScreenShotHintPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  StopPolling();
}

void ShareScreenShotHintPopupController::OnDestroyed() {
  UIViewController::OnDestroyed();
  StopPolling();
  _shareReady.Reset();
  _shareFailed.Reset();
}

// Also when destroyed with its screen, without the stack's hide.
void ShareScreenShotHintPopupController::OnDestroy() {
  UIViewController::OnDestroy();
  StopPolling();
  _shareReady.Reset();
  _shareFailed.Reset();
  if (_texture) Engyn::Destroy(_texture.Get());
  _texture = {};
}
