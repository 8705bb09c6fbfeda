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
  web->On("https://cdn.test/missing.png", Engyn::FakeWebResponse{.responseCode = 404, .body = Png()});
  Engyn::Ref<EngynUpdateRunner> runner =
      Engyn::SceneObject::Create("Runner")->AddComponent<EngynUpdateRunner>();

  struct Case {
    const char* url;
    bool texture;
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
    EngynCoroutineRunnerExtensions::DownloadTexture(
        *runner, c.url,
        EngynCoroutineRunnerExtensions::TextureCallback(
            [&](const Engyn::Ref<Engyn::Texture2D>& t, const std::optional<Lanternfold::Base::Error>& e) {
              ++calls;
              got = t;
              error = e;
            }));
    host.StepFrames(5);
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

}  // namespace
