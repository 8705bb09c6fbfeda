// The portrait over a level node: the player's own (hopping, reloaded when the avatar changes),
// a made-up player's on their levels, or none; the name plate; the connect press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/map/ui/NodeUserPortraitAnimator.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

// Makes a new sprite on each call, so tests can tell pictures apart by comparing references.
Engyn::Ref<Engyn::Sprite> Picture(const std::string& name) {
  auto texture = Engyn::Texture2D::Create(4, 4, name);
  auto sprite = Engyn::Sprite::Create(texture, Engyn::Rect(0.f, 0.f, 4.f, 4.f), Engyn::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

// The player stands on `playerLevel`; made-up players on `fakeLevels`, named "fake<level>".
struct PortraitModifier : ModeFakes::FakeMapModifier {
  // Overrides the base fake, which reports no player anywhere, so that one level takes the
  // player's path. Just one of the two actions runs, and an empty one is skipped.
  void DoIfPlayer(int32_t level, const std::string&, std::function<void()> isPlayer,
                  std::function<void()> noPlayer) override {
    const auto& action = level == playerLevel ? isPlayer : noPlayer;
    if (action) action();
  }
  // On a level without a made-up player the image is left alone, so putting the default photo back
  // is up to the portrait.
  bool TryDisplayFakeUser(int32_t level, const std::string&, Engyn::Image& image) override {
    if (std::find(fakeLevels.begin(), fakeLevels.end(), level) == fakeLevels.end()) return false;
    image.SetSprite(fakePicture);
    return true;
  }
  // Level 4 gives "fake4"; a level outside the list gives an empty name.
  std::string GetUserName(int32_t level, const std::string&, bool) override {
    return std::find(fakeLevels.begin(), fakeLevels.end(), level) == fakeLevels.end()
               ? ""
               : "fake" + std::to_string(level);
  }
  // The case table and the hop test rely on these numbers: 7 is the player's level, 4 and 12 are
  // made-up players' levels, and 5 is nobody's.
  int32_t playerLevel = 7;
  std::vector<int32_t> fakeLevels{4, 12};
  Engyn::Ref<Engyn::Sprite> fakePicture = Picture("fake");
};

// Keeps the source of each connect request in order, so a test can check both that a press got
// through and that no extra one did.
struct FakeConnectFlow : Engyn::Object, IFacebookConnectUIFlowHelper {
  void ConnectWithUIPopup(FacebookActionSource source) override { asked.push_back(source); }
  void DisconnectWithUIPopup(FacebookActionSource) override {}
  std::vector<FacebookActionSource> asked;
};

// Loads a real portrait from a template and drives it through its controller, with the player and
// the connect flow bound to objects the fixture holds.
class NodePortrait : public ModelTest::RootFixture {
 protected:
  void SetUp() override {
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<IFacebookConnectUIFlowHelper>().ToInstance(flow);
    });
    StartRoot();
    // Has to come before ReadTemplate below, which needs the types to be registered.
    MapTest::RegisterTypesOnce();
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/Resources/PortraitTest.tpl.json";
    node = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    portrait = node->GetComponentInChildren<NodeUserPortraitController>();
    animator = portrait->Animator();
    photo = portrait->UserPhoto();
    name = portrait->UserName();
    // The hop is measured on the photo's own transform, and the button sits on the same object.
    container = photo->GetSceneObject().GetComponent<Engyn::RectTransform>();
    button = photo->GetSceneObject().GetComponent<Engyn::Button>();
    // Taken before the first Init, because binding to a made-up player's level replaces the sprite
    // and the original could no longer be read from the image.
    defaultPicture = photo->GetSprite();
  }

  // Reads the portrait's own active flag, whatever the state of its parents.
  bool Shown() const { return portrait->GetSceneObject().ActiveSelf(); }
  bool Jumping() const {
    // Looks the tween up by its id, so it also finds a paused one; whether it is running is asked
    // of the animator's PinpointAnimation.
    return Engyn::tween::IsActive(Engyn::tween::TweenId(std::string("UserPortraitJump")));
  }
  // The plate is the parent of the name label, so the label's own flag would not tell whether the
  // plate is hidden.
  bool PlateShown() const { return name->GetTransform().Parent()->GetSceneObject().ActiveSelf(); }

  // The modifier as a mode bundle hands it out: guarded by the bundle's life.
  Guarded<IMapModifier> Modifier() { return {&modifier, bundleLife.Guard()}; }

  std::shared_ptr<PlayerModel> player = CampaignTest::Player(7);
  std::shared_ptr<FakeConnectFlow> flow = std::make_shared<FakeConnectFlow>();
  PortraitModifier modifier;
  // Revoking this ends the guards handed out by Modifier(), which imitates the bundle going away
  // while `modifier` itself still exists.
  Liveness bundleLife;
  Engyn::Ref<Engyn::Sprite> defaultPicture;
  Engyn::Ref<Engyn::SceneObject> node;
  Engyn::Ref<Engyn::RectTransform> container;
  Engyn::Ref<Engyn::Image> photo;
  Engyn::Ref<Engyn::Button> button;
  Engyn::Ref<Engyn::TextLabel> name;
  Engyn::Ref<NodeUserPortraitAnimator> animator;
  Engyn::Ref<NodeUserPortraitController> portrait;
};

// The order of the cases matters: each one starts from what the previous one left behind. Going
// from 4 to 5, for example, shows that the made-up picture and the plate are cleared, and going
// from -10 to 7 that the jump starts again.
TEST_F(NodePortrait, PlayerFakeUserOrNone) {
  struct Case {
    int32_t level;
    bool shown, jumping, plate;
    const char* picture;
    const char* plateName;
  };
  // The same pooled portrait bound again and again, as a cell rebinds its nodes.
  const Case cases[] = {
      {7, true, true, false, "default", ""},    // the player: no avatar can load here, shown anyway
      {4, true, false, true, "fake", "fake4"},  // a made-up player with their name
      {5, false, false, false, "default", ""},  // nobody: the photo is back to the default
      {12, true, false, true, "fake", "fake12"}, {-10, false, false, false, "default", ""},
      {7, true, true, false, "default", ""},
  };
  for (const Case& c : cases) {
    // Adds the level to a failure message, since all the cases share the same checks.
    SCOPED_TRACE(c.level);
    portrait->Init(c.level, Modifier());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Jumping(), c.jumping);
    EXPECT_EQ(animator->PinpointAnimation() != nullptr, c.jumping);
    EXPECT_EQ(portrait->DisplayingFakeUser(), std::string(c.picture) == "fake");
    EXPECT_EQ(photo->GetSprite(), std::string(c.picture) == "fake" ? modifier.fakePicture : defaultPicture);
    EXPECT_EQ(PlateShown(), c.plate);
    // The text is compared only while the plate is visible; what a hidden label holds is left
    // open.
    if (c.plate) {
      EXPECT_EQ(name->Text(), c.plateName);
    }
  }
  // Without a modifier nobody is shown.
  portrait->Init(4, nullptr);
  EXPECT_FALSE(Shown());
  // Nor once the bundle that owns the modifier is gone.
  portrait->Init(4, Modifier());
  // Confirms that the portrait is visible first, so that the final check can only pass because of
  // the revocation.
  ASSERT_TRUE(Shown());
  bundleLife.Revoke();
  portrait->TryDisplayFakeUserAvatar();
  EXPECT_FALSE(Shown());
}

// One hop is 18 frames up and 18 down at 60 frames a second, 0.3 s each way, taking the container
// from y = 100 to 120 and back.
TEST_F(NodePortrait, ThePlayersPortraitHopsTwentyUnitsAndPausesWhileHidden) {
  portrait->Init(7, Modifier());
  host.StepFrames(18, 1.0 / 60.0);  // the top of the 0.3 s rise
  EXPECT_NEAR(container->LocalPosition().y, 120.f, 0.5f);
  host.StepFrames(18, 1.0 / 60.0);
  EXPECT_NEAR(container->LocalPosition().y, 100.f, 0.5f);
  portrait->Hide();
  // A full second, longer than the 0.6 s hop, so a jump that merely ran to its end while hidden
  // would be noticed.
  host.StepFrames(60, 1.0 / 60.0);
  EXPECT_TRUE(Jumping()) << "paused, not killed";
  EXPECT_FALSE(animator->PinpointAnimation()->IsPlaying());
  portrait->Show();
  EXPECT_TRUE(animator->PinpointAnimation()->IsPlaying());
  // Bound to another level: the jump is killed and the container put back.
  host.StepFrames(80, 1.0 / 60.0);
  // 80 frames is not a multiple of the 36-frame hop, so the container need not be at rest when it
  // is bound again. The exact comparison with 100 below expects the position to be set back and
  // not just to be close.
  portrait->Init(5, Modifier());
  EXPECT_FALSE(Jumping());
  EXPECT_FLOAT_EQ(container->LocalPosition().y, 100.f);
}

TEST_F(NodePortrait, TheAvatarChangeReloadsOnlyThePlayersNodeAndTheConnectPressOnlyOthers) {
  // The event is reached through a static function and may have other listeners, so the test
  // compares with this starting count and not with zero.
  const size_t before = AvatarHelper::OnPlayerImageChange().Count();
  portrait->Init(7, Modifier());
  EXPECT_EQ(AvatarHelper::OnPlayerImageChange().Count(), before + 1);
  button->OnClick().Invoke();
  EXPECT_TRUE(flow->asked.empty()) << "the player's own portrait asks for nothing";
  portrait->Init(4, Modifier());
  EXPECT_EQ(AvatarHelper::OnPlayerImageChange().Count(), before) << "left when bound to another level";
  button->OnClick().Invoke();
  // Exactly one entry: the press on level 4 was passed on, and the earlier one on level 7 added
  // nothing.
  EXPECT_EQ(flow->asked, std::vector<FacebookActionSource>{FacebookActionSource::NodeUserPic});
  // Binds to the player's level again so that there is a subscription for the destruction to
  // remove; on level 4 the last check would pass without proving anything.
  portrait->Init(7, Modifier());
  Engyn::Engine::Current().Destroy(node.Get());
  // Runs a frame after the destroy request, so the node's clean-up has happened by the time the
  // listeners are counted.
  host.Step();
  EXPECT_EQ(AvatarHelper::OnPlayerImageChange().Count(), before) << "left when destroyed";
}

}  // namespace
