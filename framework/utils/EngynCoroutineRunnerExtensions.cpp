/*
 * Starts coroutines on a given runner for scene loads, image downloads and delayed actions, and
 * reports back through callbacks. Scene loads start at once and are then polled each frame by
 * CheckAsyncOp. Downloads send a request, wait for it and give the callback either a texture or an
 * error; the picture path adds checks on scheme, body size and image sides. The coroutines take
 * their parameters by value, because their frames outlive the call that made them.
 */
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequestAsyncOperation.hpp"
#include "platform/engyn/scene/SceneOperation.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Lanternfold::Utils {

namespace {

// Returns the operation unchanged, so the caller can use it while the coroutine polls it. When it
// is null, no coroutine starts and finished is never called, so callers must test the result.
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
  // Without a callback the request is still sent and awaited; only the decoding is left out.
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

namespace {

// The PNG header's size, read before anything is decoded; false for no PNG.
bool PngSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 8 signature bytes are followed by a 4-byte chunk length and a 4-byte chunk type, so the
  // width starts at byte 16 and the height at byte 20, and 24 bytes are the least that hold both.
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()))
    return false;
  // PNG stores numbers with the high byte first: 00 00 04 00 is 1024. Widening to uint32_t before
  // the shift keeps a high byte of 0x80 or more out of an int's sign bit.
  auto be32 = [&](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
  };
  width = be32(16);
  height = be32(20);
  return true;
}

Engyn::Routine DownloadPictureCoroutine(std::shared_ptr<Engyn::WebRequest> request,
                                        EngynCoroutineRunnerExtensions::TextureCallback cbk) {
  struct Dispose {
    std::shared_ptr<Engyn::WebRequest> request;
    ~Dispose() { request->Dispose(); }
  } dispose{request};
  std::shared_ptr<Engyn::AsyncOperation> op = request->SendWebRequest();
  co_yield op;
  if (!cbk) co_return;
  if (!request->Error().empty() || request->Result() != Engyn::WebRequestResult::Success) {
    cbk(nullptr, Base::Error(request->Error().empty() ? "Could not load texture." : request->Error()));
    co_return;
  }
  const std::vector<uint8_t>& body = request->DownloadedBytes();
  uint32_t width = 0, height = 0;
  if (!PngSize(body, width, height)) {
    cbk(nullptr, Base::Error("Could not load texture."));
    co_return;
  }
  const auto side = static_cast<uint32_t>(EngynCoroutineRunnerExtensions::MaxPictureSide);
  // Tested before FromPng, because a small compressed body can unpack to a very large image. Sides
  // equal to the limit pass; a side of MaxPictureSide + 1 is refused.
  if (body.size() > EngynCoroutineRunnerExtensions::MaxPictureBytes || width > side || height > side) {
    cbk(nullptr, Base::Error(EngynCoroutineRunnerExtensions::PictureTooLargeText));
    co_return;
  }
  std::string decodeError;
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::FromPng(body, std::string(), decodeError);
  if (texture)
    cbk(texture, std::nullopt);
  else
    cbk(nullptr, Base::Error("Could not load texture."));
}

}  // namespace

Engyn::Routine EngynCoroutineRunnerExtensions::DownloadPicture(ICoroutineRunner& runner, std::string url,
                                                               TextureCallback cbk) {
  std::shared_ptr<Engyn::WebRequest> request;
  // The request is made first so that the scheme is read from it and not from the text. A failure
  // here leaves request null and ends in the same refusal as a scheme other than https.
  try {
    request = Engyn::WebRequest::Get(std::move(url));
  } catch (const std::exception&) {
    request = nullptr;  // an address the engine cannot even parse
  }
  if (!request || request->Scheme() != "https") {
    // No coroutine owns the request yet, so it is disposed here.
    if (request) request->Dispose();
    // The refusal reaches the callback inside this call, before the caller has the null return
    // value.
    if (cbk) cbk(nullptr, Base::Error(RefusedPictureText));
    return nullptr;
  }
  request->SetMaxBodySize(MaxPictureBytes);
  return runner.StartCoroutine(DownloadPictureCoroutine(std::move(request), std::move(cbk)));
}

// Polls once per frame and needs a callable finished, as it is called without a test. An operation
// found done at the third look gives three calls with progress and one without; in the last call
// the operation is done, or null if none was given.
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
  // Negative times count as 0, and 0 waits one frame, so the action never runs inside this call:
  // -2 goes to DelayOneFrame, 1.5 to DelayActionWithScaledTime.
  time = std::max(time, 0.f);
  return runner.StartCoroutine(time > 0 ? DelayActionWithScaledTime(std::move(action), time)
                                        : DelayOneFrame(std::move(action)));
}

Engyn::Routine EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(ICoroutineRunner& runner,
                                                                            Engyn::Action<> action,
                                                                            float time) {
  // An empty action must stop here, since the delay coroutines call theirs without a test.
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
