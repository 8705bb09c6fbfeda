// The shared confirmation popups on a real screen stack: each way out with its actions in order,
// the default keys, the layouts, a double press, the connection-error popup and the portrait.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;

// Gives each test a running root with one map screen on the stack, so a count of 1 means that no
// popup is left. Popup actions write their names to ran, whose order is what most tests compare.
struct ConfirmationTest : ScreenTest::ScreenFixture {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::vector<std::string> ran;

  ConfirmationTest() {
    // Set before StartRoot, so the bindings are there when the root starts and popups that spawn
    // themselves can be given the stack and the game.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        // Runs when the stack is asked for, not when it is bound, so it sees the stack as it is
        // then. The pointer returned shares ownership with the stack's owner and points at the
        // controller itself.
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
      c.Bind<GameModel>().ToInstance(game);
    };
    StartRoot();
    // A screen under the popups, as the game always has.
    auto o = Engyn::SceneObject::Create("Map");
    // Kept off while its components are added, so that both are in place when the object first
    // becomes active.
    o->SetActive(false);
    o->AddComponent<Engyn::RectTransform>();
    Ref<ScreenTest::FakeMap> map = o->AddComponent<ScreenTest::FakeMap>();
    o->SetActive(true);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
    Settle();
  }

  // The function keeps its own copy of the name but points back to the fixture, so it must not be
  // called after the test has ended.
  std::function<void()> Record(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
  // Every action of the popup recorded by name.
  void RecordAll(ConfirmationPopupController& popup) {
    // Three different names tell the ways out apart: confirm and cancel exclude each other, and
    // OnClose follows either when the popup closes. The second action is not set here; tests that
    // want it add it themselves.
    popup.SetConfirmationCallback(Record("confirm"));
    popup.SetCancelCallback(Record("cancel"));
    popup.OnClose = Record("OnClose");
  }
  std::string Text(const Engyn::Component& popup, const std::string& path) {
    Ref<Engyn::Transform> t = popup.GetTransform().Find(path);
    Ref<Engyn::TextLabel> label = t ? t->GetComponent<Engyn::TextLabel>() : nullptr;
    // A missing label gives a text that names its path, so a failed comparison shows which path
    // was wrong and does not look like an empty label.
    return label ? label->Text() : "<no label at " + path + ">";
  }
  bool Active(const Engyn::Component& popup, const std::string& path) {
    Ref<Engyn::Transform> t = popup.GetTransform().Find(path);
    // Looks at the whole chain of parents, so a button inside a hidden layout counts as inactive
    // even if it is on itself. A path that is not found counts as inactive too.
    return t && t->GetSceneObject().ActiveInHierarchy();
  }
};

// Every case opens a new popup, leaves it one way and then tries the other ways while it is still
// hiding. The popup has to guard itself against a second press, as its object lives on until the
// hide is over.
TEST_F(ConfirmationTest, EachWayOutRunsItsActionsInOrderOnceAndAnotherPressThenDoesNothing) {
  struct Case {
    const char* name;
    bool closeOnConfirm;
    bool twoButtons;
    bool hideClose;
    // Performs the way out. For the case that stays open it is called a second time.
    std::function<void(ConfirmationTest&, ConfirmationPopupController&)> leave;
    std::vector<std::string> expected;
    bool closes;
  };
  auto tap = [](const char* path) {
    return [path](ConfirmationTest& t, ConfirmationPopupController& p) { t.Tap(p, path); };
  };
  // Closing always ends with OnClose, after the action of the button used. The close button and
  // the back key both count as cancel, and hiding the button does not take the back key away. A
  // confirm that leaves the popup open runs its own action and no OnClose.
  const Case cases[] = {
      {"confirm, closing", true, false, false, tap("Panel/OneButton/Confirm"), {"confirm", "OnClose"}, true},
      {"confirm of the two-button layout",
       true,
       true,
       false,
       tap("Panel/TwoButtons/Confirm"),
       {"confirm", "OnClose"},
       true},
      {"confirm, staying open", false, false, false, tap("Panel/OneButton/Confirm"), {"confirm"}, false},
      {"second action", true, true, false, tap("Panel/TwoButtons/Second"), {"second", "OnClose"}, true},
      {"close button", true, true, false, tap("Panel/Close"), {"cancel", "OnClose"}, true},
      {"back key with the close button hidden",
       true,
       false,
       true,
       [](ConfirmationTest& t, ConfirmationPopupController&) { t.stack->OnSpecialButtonClickedEvent(); },
       {"cancel", "OnClose"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    // The count of sounds goes on from case to case, so the checks below look at the difference.
    const int soundsBefore = Played("btn_close");
    Ref<ConfirmationPopupController> popup =
        UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
            *stack, ConfirmationPopupController::LoadTemplate(),
            [&](ConfirmationPopupController& p) {
              if (c.closeOnConfirm)
                p.SetTitleAndDescription("exit_game_popup_title", "exit_game_popup_description");
              else  // as a template that leaves it open would have it
                Engyn::JsonUtility::FromJsonOverwrite(R"({"_closeOnConfirm": false})", p);
              RecordAll(p);
              // Comes after the title, because setting the title goes back to the layout with one
              // button and would hide the second one again.
              if (c.twoButtons) p.SetSecondActionConfirmationCallback(Record("second"));
              if (c.hideClose) p.HideCloseButton();
            },
            true);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Active(*popup, "Panel/Close"), !c.hideClose);
    c.leave(*this, *popup);
    EXPECT_EQ(ran, c.expected);
    EXPECT_EQ(Played("btn_close") - soundsBefore, 1) << "the sound once, first";
    if (!c.closes) {
      c.leave(*this, *popup);
      EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "confirm"})) << "repeatable while it stays open";
      // This case has not closed anything yet, so the popup is closed by hand. What that records
      // is dropped, and the checks after the branch then hold for both kinds of case.
      popup->Close();
      ran.clear();
    } else {
      ran.clear();
      // During the hide: every button and the back key again.
      popup->Confirm();
      popup->ConfirmSecondAction();
      popup->Close();
      stack->OnSpecialButtonClickedEvent();
      // The message is evaluated only when the check fails, and then ran has at least one entry,
      // so front() is valid.
      EXPECT_TRUE(ran.empty()) << ran.front();
      EXPECT_EQ(Played("btn_close") - soundsBefore, 1);
    }
    // The Ref turns empty when the popup is destroyed, which comes some frames after the press.
    // 240 frames are the limit for it.
    EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240)) << "closed and destroyed";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stack->Count(), 1);
  }
}

// Texts and layout are changed several times on one open popup. The title setter selects the
// one-button layout and the second-action setter the two-button one, so whichever was called last
// decides what is shown.
TEST_F(ConfirmationTest, EmptyKeysFallBackAndTheLastLayoutSetterWins) {
  Ref<ConfirmationPopupController> popup = ConfirmationPopupController::SpawnPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(stack->Count(), 2) << "already pushed";
  EXPECT_TRUE(stack->Top()->HideControllersBelow);
  // The setters return the popup and can be chained. Neither button gets an action, and no key for
  // its text either, so the labels checked below have to come from the defaults.
  popup->SetTitleAndDescription("exit_game_popup_title", "tid_changing_language_desc", {"tid_language_es"})
      .SetConfirmationCallback(nullptr)
      .SetSecondActionConfirmationCallback(nullptr, "");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Text(*popup, "Panel/Title"), "Leave the game?");
  EXPECT_EQ(Text(*popup, "Panel/Description"), "Changing the puzzle language to tid_language_es...")
      << "parameters are literal";
  EXPECT_EQ(Text(*popup, "Panel/TwoButtons/Confirm/Label"), "OK");
  EXPECT_EQ(Text(*popup, "Panel/TwoButtons/Second/Label"), "Cancel");
  EXPECT_TRUE(Active(*popup, "Panel/TwoButtons"));
  EXPECT_FALSE(Active(*popup, "Panel/OneButton"));

  // Changes the confirm text while the two-button layout is showing, and the label follows without
  // a frame. The same key must turn up later on the other layout's confirm button.
  popup->SetConfirmationCallback(nullptr, "exit_game_popup_yes");
  EXPECT_EQ(Text(*popup, "Panel/TwoButtons/Confirm/Label"), "Yes");
  popup->SetTitleAndDescription("exit_game_popup_title", "exit_game_popup_description");
  EXPECT_TRUE(Active(*popup, "Panel/OneButton")) << "back to one button";
  EXPECT_FALSE(Active(*popup, "Panel/TwoButtons"));
  host.Step();  // the label of the layout just shown starts
  EXPECT_EQ(Text(*popup, "Panel/OneButton/Confirm/Label"), "Yes") << "one key for both layouts";

  // A second button without an action closes running OnClose alone.
  popup->SetSecondActionConfirmationCallback(nullptr);
  popup->OnClose = Record("OnClose");
  popup->SetCancelCallback(Record("cancel"));
  host.Step();
  Tap(*popup, "Panel/TwoButtons/Second");
  EXPECT_EQ(ran, std::vector<std::string>{"OnClose"});
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240));
}

// The action given to Init has to run once whether the player confirms, closes or presses the back
// key, and pressing again during the hide must not repeat it.
TEST_F(ConfirmationTest, TheConnectionErrorLogsOnceAndRunsItsActionOnceWhicheverWay) {
  const std::function<void(ConfirmationTest&, NiceErrorPopupController&)> ways[] = {
      [](ConfirmationTest& t, NiceErrorPopupController& p) { t.Tap(p, "Panel/OneButton/Confirm"); },
      [](ConfirmationTest& t, NiceErrorPopupController& p) { t.Tap(p, "Panel/Close"); },
      [](ConfirmationTest& t, NiceErrorPopupController&) { t.stack->OnSpecialButtonClickedEvent(); },
  };
  for (const auto& way : ways) {
    // The log collects over the whole test. Without this the second turn would also find the error
    // of the first.
    host.Log().Clear();
    // Lives for one turn, and the popup's action refers to it. The turn waits for the popup to be
    // destroyed before it ends, so no action is left that could still use it.
    int closes = 0;
    Ref<NiceErrorPopupController> popup = NiceErrorPopupController::SpawnPopup();
    ASSERT_TRUE(popup);
    popup->Init(Lanternfold::Base::Error(503, "Service Unavailable"), [&] { ++closes; });
    std::vector<std::string> errors;
    // Keeps the errors alone, as entries of other types may be in the log too. Init must have
    // written its line by now, before the popup has even settled.
    for (const auto& e : host.Log().Entries())
      if (e.type == Engyn::LogType::Error) errors.push_back(e.message);
    EXPECT_EQ(errors, std::vector<std::string>{"NiceErrorPopup: [503] Service Unavailable"});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text(*popup, "Panel/Title"), "Connection lost");
    EXPECT_EQ(Text(*popup, "Panel/OneButton/Confirm/Label"), "OK");
    EXPECT_FALSE(Active(*popup, "Panel/ExtraInfo"));
    EXPECT_FALSE(Active(*popup, "Panel/Debug"));
    popup->ToggleDebugInfo();
    EXPECT_TRUE(Active(*popup, "Panel/Debug"));
    popup->ToggleDebugInfo();
    EXPECT_FALSE(Active(*popup, "Panel/Debug"));
    way(*this, *popup);
    // Whichever way was used, these two follow while the popup is still hiding, and the count must
    // stay at 1.
    popup->Confirm();
    popup->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240));
    ASSERT_TRUE(Settle());
  }
}

// A texture that is already loaded goes before an avatar id. An address alone or nothing at all
// leaves the template's picture as it was.
TEST_F(ConfirmationTest, APortraitFromTheTextureTheAvatarIdOrNeither) {
  // Gives the game one avatar, so the id "fox" leads to the texture name "avatar_fox" and from
  // there to the resource "Avatars/avatar_fox", which the second case expects.
  game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"avatars_v3": {"avatars": [{"id": "fox", "texture": "avatar_fox", "unlock_level": 0}]}})"));
  struct Case {
    const char* name;
    bool texture;
    std::string avatarId, pictureUrl;
    const char* expectedPicture;  // the texture's resource path; "" for the template's
  };
  const Case cases[] = {
      {"a loaded texture wins", true, "fox", "", "given"},
      {"an avatar id", false, "fox", "", "Avatars/avatar_fox"},
      {"an address offline", false, "", "https://example.test/me.png", ""},
      {"neither", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<ConfirmationAvatarPopupController> popup = ConfirmationAvatarPopupController::SpawnPopup();
    ASSERT_TRUE(popup);
    Ref<Engyn::Image> portrait = popup->UserPortrait();
    ASSERT_TRUE(portrait);
    const Ref<Engyn::Sprite> before = portrait->GetSprite();
    // Switched off by hand, so the checks can tell whether SetAvatar shows the portrait or merely
    // changes its picture.
    portrait->GetSceneObject().SetActive(false);
    SocialData data;
    data.Name = "Ruth";
    data.AvatarId = c.avatarId;
    data.PictureUrl = c.pictureUrl;
    Ref<Engyn::Texture2D> given = c.texture ? Engyn::Texture2D::Create(8, 4, "given") : nullptr;
    data.PortraitTexture = given;
    ConfirmationAvatarPopupController& same = popup->SetAvatar(data);
    EXPECT_EQ(&same, popup.Get());
    EXPECT_EQ(popup->NameLabel()->Text(), "Ruth");
    const std::string expected = c.expectedPicture;
    if (expected.empty()) {
      EXPECT_EQ(portrait->GetSprite(), before) << "left as the template has it";
      EXPECT_FALSE(portrait->GetSceneObject().ActiveSelf());
    } else if (c.texture) {
      ASSERT_TRUE(portrait->GetSprite());
      // Must be the same texture object that was handed in, not another with equal contents. The
      // first case also gives an avatar id, so this shows that the texture was preferred.
      EXPECT_EQ(portrait->GetSprite()->Texture(), given);
      EXPECT_EQ(portrait->GetSprite()->Pivot(), Engyn::Vector2(0.f, 0.f));
      EXPECT_FALSE(portrait->GetSceneObject().ActiveSelf()) << "the picture alone, nothing else";
    } else {
      ASSERT_TRUE(portrait->GetSprite());
      // No frame has passed since SetAvatar, so a picture found through an avatar id is in place
      // as soon as the call returns.
      EXPECT_EQ(Engyn::Resources::PathOf(*portrait->GetSprite()->Texture()), expected);
      EXPECT_TRUE(portrait->GetSceneObject().ActiveSelf()) << "shown once loaded";
    }
    ASSERT_TRUE(Settle());
    popup->Close();
    EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240));
    ASSERT_TRUE(Settle());
  }
  EXPECT_TRUE(ConfirmationAvatarPopupController::LoadNeutralTemplate());
}

TEST_F(ConfirmationTest, TheImagePopupTakesASpriteOrAResourcePicture) {
  Ref<ConfirmationImagePopupController> popup = ConfirmationImagePopupController::SpawnPopup();
  ASSERT_TRUE(popup);
  Ref<Engyn::Image> image = popup->GetImage();
  ASSERT_TRUE(image);
  // The typed empty Ref selects the overload that takes a sprite; the std::string below selects
  // the one that loads a picture by its path.
  popup->SetSprite(Ref<Engyn::Sprite>());
  EXPECT_FALSE(image->GetSprite()) << "none leaves it";
  popup->SetSprite(std::string("ResourceIcons/coin_icon"));
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Pivot(), Engyn::Vector2(0.f, 0.f));
  const Ref<Engyn::Texture2D> texture = image->GetSprite()->Texture();
  // The sprite made from a resource covers the whole texture, whatever its size, so the expected
  // rectangle is taken from the texture itself.
  EXPECT_EQ(image->GetSprite()->GetRect(), Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()),
                                                       static_cast<float>(texture->Height())));
  ASSERT_TRUE(Settle());
  popup->Close();
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240));
}

}  // namespace

#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

// The scene path of an object, from its root.
std::string PathOf(const Engyn::SceneObject& object) {
  std::string path = object.Name();
  // Walks up to the root and puts each parent's name in front: an object C under B under A gives
  // "A/B/C".
  for (const Engyn::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
    path = t->GetSceneObject().Name() + "/" + path;
  return path;
}

// Unlike the tests above, this one uses the stack of the GUI root loaded from resources, and taps
// by the full scene path. Each kind of popup is opened from its own template and left by one
// button.
TEST_F(ConfirmationTest, EachPopupOnTheGuiRootsPopupsIsTappedThroughToItsClose) {
  Ref<Engyn::SceneObject> guiRoot =
      Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_Root_Glyph_Grove"));
  ASSERT_TRUE(guiRoot);
  Ref<Lanternfold::GUIControl::PopupsController> popups =
      guiRoot->GetComponentInChildren<Lanternfold::GUIControl::PopupsController>();
  ASSERT_TRUE(popups);
  // Has to be done before the first popup is pushed on this stack, which was not set up by the
  // fixture.
  popups->SetFactory(factory);
  host.Step();
  using Base = ConfirmationPopupController;
  struct Case {
    const char* name;
    std::function<Ref<Base>()> loadTemplate;
    std::function<void(Base&)> setUp;
    const char* button;
    std::vector<std::string> expected;
  };
  auto ask = [this](Base& p) {
    p.SetTitleAndDescription("exit_game_popup_title", "exit_game_popup_description");
    RecordAll(p);
  };
  // The loaders return the base type, so one loop can handle the different popups. The avatar
  // cases call ask first and set the second action afterwards, because setting the title would
  // return them to one button. A second action of nullptr still brings up both buttons, and
  // confirm works as before.
  const Case cases[] = {
      {"ConfirmationPopup",
       [] { return Base::LoadTemplate(); },
       ask,
       "Panel/OneButton/Confirm",
       {"confirm", "OnClose"}},
      {"ConfirmationImagePopup",
       [] { return Ref<Base>(ConfirmationImagePopupController::LoadTemplate()); },
       ask,
       "Panel/Close",
       {"cancel", "OnClose"}},
      {"ConfirmationAvatarPopup",
       [] { return Ref<Base>(ConfirmationAvatarPopupController::LoadTemplate()); },
       [&](Base& p) {
         ask(p);
         p.SetSecondActionConfirmationCallback(Record("second"));
       },
       "Panel/TwoButtons/Second",
       {"second", "OnClose"}},
      {"NeutralConfirmationAvatarPopup",
       [] { return Ref<Base>(ConfirmationAvatarPopupController::LoadNeutralTemplate()); },
       [&](Base& p) {
         ask(p);
         p.SetSecondActionConfirmationCallback(nullptr);
       },
       "Panel/TwoButtons/Confirm",
       {"confirm", "OnClose"}},
      {"NiceErrorPopup",
       [] { return Ref<Base>(NiceErrorPopupController::LoadTemplate()); },
       [&](Base& p) {
         // A cast to a reference throws if the template holds another kind of popup, so a wrong
         // template cannot go unnoticed.
         dynamic_cast<NiceErrorPopupController&>(p).Init(Lanternfold::Base::Error(503, "down"),
                                                         Record("closed"));
         // The action given to Init does not take the place of OnClose. Both are set here, and the
         // expected order is "closed" first, then "OnClose".
         p.OnClose = Record("OnClose");
       },
       "Panel/OneButton/Confirm",
       {"closed", "OnClose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    Ref<Base> popup =
        UIStackControllerExtension::InstantiateAndPushView<Base>(*popups, c.loadTemplate(), c.setUp);
    ASSERT_TRUE(popup);
    // Waits until the stack has finished showing the popup, so that the tap does not fall into the
    // transition.
    ASSERT_TRUE(
        host.StepUntil([&] { return popups->CurrentAction() == UIStackController::ActionType::None; }, 120));
    // Worked out after the push, when the popup has its place under the GUI root, since the path
    // includes every parent's name.
    const std::string path = PathOf(popup->GetSceneObject()) + "/" + c.button;
    Engyn::testkit::Tap(host, path);
    EXPECT_EQ(ran, c.expected);
    EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 240)) << "closed and gone";
    // The popup can be gone before the stack has ended its own action, so this is waited for
    // separately, before the count is read and the next case pushes.
    ASSERT_TRUE(
        host.StepUntil([&] { return popups->CurrentAction() == UIStackController::ActionType::None; }, 120));
    // Zero and not one, because this stack has no map screen underneath.
    EXPECT_EQ(popups->Count(), 0);
  }
}

}  // namespace
