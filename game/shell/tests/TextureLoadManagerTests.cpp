/*
 * Drives the texture loader through the outcomes that are settled within the call: a name that
 * cannot be a bundle, a picture already shown, and a built-in resource that is there or is not. A
 * small fixture owns the headless host, a log sink and one image, and forwards each load with
 * callbacks that count successes and errors. The tests then compare those counts, the image's
 * state and the captured log, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

class Console : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry& entry) override { Lines.push_back(entry.message); }
  // Looks for the text anywhere in a line, so tests can name only the telling part of a message.
  bool Has(const std::string& text) const {
    for (const auto& line : Lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Lines;
};

// Member order matters: the sink is built from console and so must be declared after it.
// Destruction runs the other way, so the sink goes before the host.
struct Loads {
  Engyn::HeadlessHost host;
  std::shared_ptr<Console> console = std::make_shared<Console>();
  Engyn::Testing::ScopedLogSink sink{console};
  Engyn::Ref<Engyn::Image> image =
      Engyn::Build("Picture").Add<Engyn::Image>().Spawn()->GetComponent<Engyn::Image>();
  int successes = 0, errors = 0;
  Loads() {
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
  }
  // The resource root is set through a static call and would outlast the fixture, so it is put
  // back to empty for the tests that follow.
  ~Loads() { Engyn::Resources::SetRoot({}); }
  void Load(const std::string& path, bool fromResources, const std::string& defaultPath = "") {
    TextureLoadManager::LoadTexture(
        path, image, false, 0.5f, [this] { ++successes; }, [this] { ++errors; }, fromResources, defaultPath);
  }
};

TEST(TextureLoadManager, NamesThatCannotNameABundleFailWithoutLoading) {
  struct Case {
    const char* path;
    const char* defaultPath;
    const char* logged;
  };
  // Each name holds a slash. A null in the last column means that the log is not checked, not that
  // it must be empty. In the last row the default is refused too, and errors must still be 1: one
  // load reports one failure, not one per name tried.
  const std::vector<Case> cases = {
      {"../secret", "", nullptr},
      {"a/b", "", nullptr},
      {"a/b", "../c", "Could not load a/b, loading default ../c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new fixture per case, so the counts start from 0.
    Loads f;
    f.Load(c.path, false, c.defaultPath);
    EXPECT_EQ(f.successes, 0);
    EXPECT_EQ(f.errors, 1);
    EXPECT_FALSE(f.image->Enabled());
    if (c.logged) {
      EXPECT_TRUE(f.console->Has(c.logged));
    }
  }
}

TEST(TextureLoadManager, ThePictureShownAlreadyAndTheBuiltInResources) {
  Loads f;
  auto texture = Engyn::Texture2D::Create(4, 4, "pic");
  auto sprite = Engyn::Sprite::Create(texture, Engyn::Rect(0, 0, 4, 4), Engyn::Vector2(0.5f, 0.5f));
  // The name is what ties the sprite to the path asked for below. They match, so the load succeeds
  // at once and keeps this same sprite object.
  sprite->SetName("pic");
  f.image->SetSprite(sprite);
  f.Load("pic", false);
  EXPECT_EQ(f.successes, 1) << "already shown: at once";
  EXPECT_EQ(f.image->GetSprite(), sprite);

  // A slash is allowed here, since the path names a built-in resource and not a bundle. The counts
  // run on from the load above, hence 2.
  f.Load("ResourceIcons/coin_icon", true);
  EXPECT_EQ(f.successes, 2);
  ASSERT_TRUE(f.image->GetSprite());
  EXPECT_EQ(f.image->GetSprite()->Name(), "ResourceIcons/coin_icon");
  EXPECT_TRUE(f.image->Enabled());

  f.Load("ResourceIcons/none_such", true);
  EXPECT_EQ(f.successes, 2);
  EXPECT_EQ(f.errors, 1);
  EXPECT_TRUE(f.console->Has("Couldn't load texture from Resources"));
}

}  // namespace
