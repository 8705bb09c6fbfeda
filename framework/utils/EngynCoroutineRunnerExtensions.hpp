#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Error.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::Utils {

// Helpers started on a runner: delayed actions and watched scene loads. The waits on scaled
// time and on scene loads are the engine's, so they need the engine runner.
class EngynCoroutineRunnerExtensions {
 public:
  // Takes the operation; may be empty everywhere.
  using OperationCallback = Engyn::Action<const std::shared_ptr<Engyn::AsyncOperation>&>;
  using LoadSceneMode = Engyn::LoadSceneMode;
  // Takes the texture (none on failure) and the error (none on success); may be empty.
  using TextureCallback =
      Engyn::Action<const Engyn::Ref<Engyn::Texture2D>&, const std::optional<Base::Error>&>;

  // Starts DownloadTextureCoroutine on the runner and returns that routine.
  static Engyn::Routine DownloadTexture(ICoroutineRunner& runner, std::string url, TextureCallback cbk);
  // GETs `url` through the engine's web requests and decodes the body as a PNG (within the
  // decoder's size bounds). A failed request gives its error text and its body is never
  // decoded; a body that is no image gives "Could not load texture.". The request is disposed
  // in every case, with or without a callback.
  static Engyn::Routine DownloadTextureCoroutine(std::string url, TextureCallback cbk);

  // Pictures whose address came from outside (a provider's answer): https only, a body of at most
  // MaxPictureBytes, a PNG of at most MaxPictureSide on each side. Anything else fails as a failed
  // download does; the callback answers once, on every path.
  static constexpr size_t MaxPictureBytes = size_t{1} << 20;
  static constexpr int MaxPictureSide = 512;
  static constexpr const char* RefusedPictureText = "Refused picture address.";
  static constexpr const char* PictureTooLargeText = "Picture too large.";
  static Engyn::Routine DownloadPicture(ICoroutineRunner& runner, std::string url, TextureCallback cbk);

  // Single mode, no progress calls. The engine's operation, or none (and nothing watched)
  // for a scene the build list does not have.
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner,
                                                               std::string_view name,
                                                               OperationCallback finished) {
    return LoadSceneAsync(runner, name, false, LoadSceneMode::Single, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner, int index,
                                                               OperationCallback finished) {
    return LoadSceneAsync(runner, index, false, LoadSceneMode::Single, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner,
                                                               std::string_view name, LoadSceneMode mode,
                                                               OperationCallback finished) {
    return LoadSceneAsync(runner, name, false, mode, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner, int index,
                                                               LoadSceneMode mode,
                                                               OperationCallback finished) {
    return LoadSceneAsync(runner, index, false, mode, std::move(finished));
  }
  // With `progress`, `finished` is also called at every step while loading.
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner,
                                                               std::string_view name, bool progress,
                                                               LoadSceneMode mode,
                                                               OperationCallback finished);
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsync(ICoroutineRunner& runner, int index,
                                                               bool progress, LoadSceneMode mode,
                                                               OperationCallback finished);

  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsyncProgress(ICoroutineRunner& runner,
                                                                       std::string_view name,
                                                                       OperationCallback finished) {
    return LoadSceneAsync(runner, name, false, LoadSceneMode::Single, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsyncProgress(ICoroutineRunner& runner, int index,
                                                                       OperationCallback finished) {
    return LoadSceneAsync(runner, index, false, LoadSceneMode::Single, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsyncProgress(ICoroutineRunner& runner,
                                                                       std::string_view name,
                                                                       LoadSceneMode mode,
                                                                       OperationCallback finished) {
    return LoadSceneAsync(runner, name, true, mode, std::move(finished));
  }
  static std::shared_ptr<Engyn::SceneOperation> LoadSceneAsyncProgress(ICoroutineRunner& runner, int index,
                                                                       LoadSceneMode mode,
                                                                       OperationCallback finished) {
    return LoadSceneAsync(runner, index, true, mode, std::move(finished));
  }

  // Each step: when the operation is done, calls `finished` and ends; otherwise calls it when
  // `progress` is set, and waits a frame.
  static Engyn::Routine CheckAsyncOp(std::shared_ptr<Engyn::AsyncOperation> op, bool progress,
                                     OperationCallback finished);

  // Calls the action after `time` seconds (negative counts as 0: the next frame) and returns
  // the handle for StopCoroutine; none, and nothing started, for an empty action.
  static Engyn::Routine ActionDelayerWithScaledTime(ICoroutineRunner& runner, Engyn::Action<> action,
                                                    float time);
  static Engyn::Routine ActionDelayerWithRealSeconds(ICoroutineRunner& runner, Engyn::Action<> action,
                                                     float time);

  // Waits `time` seconds of scaled game time (an engine wait), then calls the action.
  static Engyn::Routine DelayActionWithScaledTime(Engyn::Action<> action, float time);
  // Waits TimeUtils::WaitForRealSeconds(time), then calls the action.
  static Engyn::Routine DelayActionWithRealSeconds(Engyn::Action<> action, float time);
  // Yields once, then calls the action at the next step.
  static Engyn::Routine DelayOneFrame(Engyn::Action<> action);
};

}  // namespace Lanternfold::Utils
