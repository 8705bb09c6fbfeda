/*
 * Runs the two picture downloads against a fake web transport with canned replies and checks what
 * their callback receives. Each table case starts a download on one shared update runner, steps
 * the headless host five frames so that delayed replies can arrive, then expects exactly one
 * callback holding either a texture or an error. The scoped transport is put in place before the
 * first download starts. The final check that nothing is pending shows that the transport holds no
 * unfinished request once the cases are through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::Utils::EngynCoroutineRunnerExtensions;
using Lanternfold::Utils::EngynUpdateRunner;

// The single marked pixel at (1, 2) is read back after the download, so a blank texture of the
// right size would not be enough to pass.
std::string Png() {
  Engyn::Ref<Engyn::Texture2D> t = Engyn::Texture2D::Create(4, 3);
  t->SetPixel32(1, 2, Engyn::Color32(9, 8, 7, 255));
  std::vector<uint8_t> bytes = t->EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

TEST(DownloadTexture, APngAnotherBodyAndFailedRequests) {
  Engyn::HeadlessHost host;
  auto web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(web);
  web->On("https://cdn.test/photo.png", Engyn::FakeWebResponse{.body = Png(), .delayFrames = 1});
  web->On("https://cdn.test/page.html", Engyn::FakeWebResponse{.body = "<html>not an image</html>"});
  // The 404 reply carries a valid PNG on purpose: if the body were decoded whatever the status,
  // this case would yield a texture and fail.
  web->On("https://cdn.test/missing.png", Engyn::FakeWebResponse{.responseCode = 404, .body = Png()});
  Engyn::Ref<EngynUpdateRunner> runner =
      Engyn::SceneObject::Create("Runner")->AddComponent<EngynUpdateRunner>();

  struct Case {
    const char* url;
    bool texture;
    // "x" accepts any non-empty message, because the wording of a connection error belongs to the
    // transport. Other texts are compared exactly, and the field is not read when a texture is
    // expected.
    std::string error;
  };
  const Case cases[] = {
      {"https://cdn.test/photo.png", true, ""},
      {"https://cdn.test/page.html", false, "Could not load texture."},
      {"https://cdn.test/missing.png", false, "HTTP/1.1 404"},  // its body is never decoded
      {"https://elsewhere.test/x.png", false, "x"},             // a connection error: its own text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    int calls = 0;
    Engyn::Ref<Engyn::Texture2D> got;
    std::optional<Lanternfold::Base::Error> error;
    // The callback writes to locals of this loop pass by reference, so it has to run before the
    // pass ends.
    EngynCoroutineRunnerExtensions::DownloadTexture(
        *runner, c.url,
        EngynCoroutineRunnerExtensions::TextureCallback(
            [&](const Engyn::Ref<Engyn::Texture2D>& t, const std::optional<Lanternfold::Base::Error>& e) {
              ++calls;
              got = t;
              error = e;
            }));
    host.StepFrames(5);
    // Stops the test here if the callback was missed or repeated, since got and error would then
    // say nothing reliable about this case.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(static_cast<bool>(got), c.texture);
    if (c.texture) {
      EXPECT_FALSE(error.has_value());
      EXPECT_EQ(got->Width(), 4);
      EXPECT_EQ(got->GetPixel32(1, 2), Engyn::Color32(9, 8, 7, 255));
    } else {
      ASSERT_TRUE(error.has_value());
      if (c.error != "x")
        EXPECT_EQ(error->Msg, c.error);
      else
        EXPECT_FALSE(error->Msg.empty());
    }
  }
  // Without a callback the request still runs and is let go.
  EngynCoroutineRunnerExtensions::DownloadTexture(*runner, "https://cdn.test/photo.png", {});
  host.StepFrames(5);
  EXPECT_EQ(web->Pending(), 0u);
}

// Picture addresses from outside: only https, a small body and a small picture get decoded; every
// refusal answers once, as a failed download does.
TEST(DownloadPicture, OnlyASmallHttpsPngIsDecodedAndEveryPathAnswersOnce) {
  Engyn::HeadlessHost host;
  auto web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(web);
  auto png = [](int w, int h) {
    std::vector<uint8_t> bytes = Engyn::Texture2D::Create(w, h)->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  };
  std::string padded = png(8, 8);
  // One byte over the limit is the smallest body that has to be refused. The 8 by 8 header would
  // pass the check on picture size, so only the byte count can stop this one.
  padded.resize(EngynCoroutineRunnerExtensions::MaxPictureBytes + 1, '\0');  // a valid header, too long
  // 512 by 512 is accepted while 513 by 4 is refused, which pins the width limit at exactly 512.
  // The delay of one frame also makes this reply arrive later than the request.
  web->On("https://cdn.test/ok.png", Engyn::FakeWebResponse{.body = png(512, 512), .delayFrames = 1});
  web->On("https://cdn.test/wide.png", Engyn::FakeWebResponse{.body = png(513, 4)});
  web->On("https://cdn.test/tall.png", Engyn::FakeWebResponse{.body = png(4, 600)});
  web->On("https://cdn.test/heavy.png", Engyn::FakeWebResponse{.body = padded});
  web->On("https://cdn.test/page.html", Engyn::FakeWebResponse{.body = "<html></html>"});
  web->On("https://cdn.test/gone.png", Engyn::FakeWebResponse{.responseCode = 404, .body = png(4, 4)});
  web->On("http://cdn.test/", Engyn::FakeWebResponse{.body = png(4, 4)});
  Engyn::Ref<EngynUpdateRunner> runner =
      Engyn::SceneObject::Create("Runner")->AddComponent<EngynUpdateRunner>();

  struct Case {
    const char* url;
    const char* error;  // "" for a texture, "*" for the transport's own text
    // Tells whether a request may reach the transport at all. A refused address has to be turned
    // away before anything is sent, while a bad body or status is only known after sending.
    bool sent;
  };
  const Case cases[] = {
      {"https://cdn.test/ok.png", "", true},
      {"https://cdn.test/wide.png", "Picture too large.", true},
      {"https://cdn.test/tall.png", "Picture too large.", true},
      {"https://cdn.test/heavy.png", "*", true},  // the body limit ends the request itself
      {"https://cdn.test/page.html", "Could not load texture.", true},
      {"https://cdn.test/gone.png", "*", true},
      {"http://cdn.test/plain.png", "Refused picture address.", false},
      {"file:///etc/passwd", "Refused picture address.", false},
      {"cdn.test/no-scheme.png", "Refused picture address.", false},
      {"", "Refused picture address.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The request log keeps growing from case to case, so only the difference across this download
    // counts: 1 if it was sent, 0 if it was refused.
    const size_t sentBefore = web->Requests().size();
    int calls = 0;
    Engyn::Ref<Engyn::Texture2D> got;
    std::optional<Lanternfold::Base::Error> error;
    EngynCoroutineRunnerExtensions::DownloadPicture(
        *runner, c.url,
        [&](const Engyn::Ref<Engyn::Texture2D>& t, const std::optional<Lanternfold::Base::Error>& e) {
          ++calls;
          got = t;
          error = e;
        });
    host.StepFrames(5);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(web->Requests().size() - sentBefore, c.sent ? 1u : 0u);
    // An empty error text marks the one case that must give a texture; it skips the error checks
    // below.
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(got);
      EXPECT_FALSE(error);
      EXPECT_EQ(got->Width(), 512);
      continue;
    }
    EXPECT_FALSE(got);
    ASSERT_TRUE(error);
    if (std::string(c.error) == "*")
      EXPECT_FALSE(error->Msg.empty());
    else
      EXPECT_EQ(error->Msg, c.error);
  }
  EXPECT_EQ(web->Pending(), 0u);
}

}  // namespace
