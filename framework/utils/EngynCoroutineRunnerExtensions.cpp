#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"

#include <algorithm>
#include <utility>

#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequestAsyncOperation.hpp"
#include "platform/engyn/scene/SceneOperation.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Lanternfold::Utils {

namespace {

std::shared_ptr<Engyn::SceneOperation> Watch(ICoroutineRunner& runner,
                                             std::shared_ptr<Engyn::SceneOperation> op, bool progress,
                                             EngynCoroutineRunnerExtensions::OperationCallback finished) {
  // An unknown scene gives no operation (the engine logged why): there is nothing to watch.
  if (op)
    runner.StartCoroutine(EngynCoroutineRunnerExtensions::CheckAsyncOp(op, progress, std::move(finished)));
  return op;
}

}  // namespace

std::shared_ptr<Engyn::SceneOperation> EngynCoroutineRunnerExtensions::LoadSceneAsync(
    ICoroutineRunner& runner, std::string_view name, bool progress, LoadSceneMode mode,
    OperationCallback finished) {
  return Watch(runner, Engyn::SceneManager::LoadSceneAsync(name, mode), progress, std::move(finished));
}

std::shared_ptr<Engyn::SceneOperation> EngynCoroutineRunnerExtensions::LoadSceneAsync(
    ICoroutineRunner& runner, int index, bool progress, LoadSceneMode mode, OperationCallback finished) {
  return Watch(runner, Engyn::SceneManager::LoadSceneAsync(index, mode), progress, std::move(finished));
}

Engyn::Routine EngynCoroutineRunnerExtensions::DownloadTexture(ICoroutineRunner& runner, std::string url,
                                                               TextureCallback cbk) {
  return runner.StartCoroutine(DownloadTextureCoroutine(std::move(url), std::move(cbk)));
}

Engyn::Routine EngynCoroutineRunnerExtensions::DownloadTextureCoroutine(std::string url,
                                                                        TextureCallback cbk) {
  std::shared_ptr<Engyn::WebRequest> request = Engyn::WebRequest::Get(std::move(url));
  // Disposed however the routine ends (finished, stopped or destroyed with its runner).
  struct Dispose {
    std::shared_ptr<Engyn::WebRequest> request;
    ~Dispose() { request->Dispose(); }
  } dispose{request};
  std::shared_ptr<Engyn::AsyncOperation> op = request->SendWebRequest();
  co_yield op;
  if (!cbk) co_return;
  if (!request->Error().empty() || request->Result() != Engyn::WebRequestResult::Success) {
    std::string error = request->Error().empty() ? "Could not load texture." : request->Error();
    cbk(nullptr, Base::Error(error));
    co_return;
  }
  std::string decodeError;
  Engyn::Ref<Engyn::Texture2D> texture =
      Engyn::Texture2D::FromPng(request->DownloadedBytes(), std::string(), decodeError);
  if (texture)
    cbk(texture, std::nullopt);
  else
    cbk(nullptr, Base::Error("Could not load texture."));
}

Engyn::Routine EngynCoroutineRunnerExtensions::CheckAsyncOp(std::shared_ptr<Engyn::AsyncOperation> op,
                                                            bool progress, OperationCallback finished) {
  while (true) {
    if (!op || op->IsDone()) {
      finished(op);
      co_return;
    }
    if (progress) finished(op);
    co_yield nullptr;
  }
}

Engyn::Routine EngynCoroutineRunnerExtensions::ActionDelayerWithScaledTime(ICoroutineRunner& runner,
                                                                           Engyn::Action<> action,
                                                                           float time) {
  if (!action) return nullptr;
  time = std::max(time, 0.f);
  return runner.StartCoroutine(time > 0 ? DelayActionWithScaledTime(std::move(action), time)
                                        : DelayOneFrame(std::move(action)));
}

Engyn::Routine EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(ICoroutineRunner& runner,
                                                                            Engyn::Action<> action,
                                                                            float time) {
  if (!action) return nullptr;
  time = std::max(time, 0.f);
  return runner.StartCoroutine(time > 0 ? DelayActionWithRealSeconds(std::move(action), time)
                                        : DelayOneFrame(std::move(action)));
}

Engyn::Routine EngynCoroutineRunnerExtensions::DelayActionWithScaledTime(Engyn::Action<> action, float time) {
  co_yield Engyn::WaitForSeconds{time};
  action();
}

Engyn::Routine EngynCoroutineRunnerExtensions::DelayActionWithRealSeconds(Engyn::Action<> action,
                                                                          float time) {
  co_yield TimeUtils::WaitForRealSeconds(time);
  action();
}

Engyn::Routine EngynCoroutineRunnerExtensions::DelayOneFrame(Engyn::Action<> action) {
  co_yield nullptr;
  action();
}

}  // namespace Lanternfold::Utils
