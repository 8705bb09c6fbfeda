#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/progression/tests/AvatarTestSupport.hpp"
#include "game/progression/ui/AvatarGrid.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using AvatarTest::AvatarWorld;
using Source = PlayerNameEditionSource;

// Equal levels in reverse byte order, one avatar at the player's level 7, one above it, and a
// subscription avatar the grid leaves out while the perks are off.
struct AvatarGridWorld : AvatarWorld {
  AvatarGridWorld() {
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
        R"({"avatars_v3": {"avatars": [{"id": "eight", "texture": "avatar_bear", "unlock_level": 8},
            {"id": "b_two", "texture": "avatar_owl", "unlock_level": 2},
            {"id": "a_two", "texture": "avatar_cat", "unlock_level": 2},
            {"id": "vip", "texture": "avatar_frog", "unlock_level": 1, "unlock_by_subscription": true},
            {"id": "seven", "texture": "avatar_frog", "unlock_level": 7},
            {"id": "Z_two", "texture": "avatar_fox", "unlock_level": 2}]}})"));
  }

  Engyn::Ref<EditProfilePopupController> Open(Source source = Source::FromPlayerProfile) {
    auto editor = UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
        *stack, EditProfilePopupController::LoadPrefab(),
        [source](EditProfilePopupController& e) { e.SetEditionSource(source); });
    host.StepFrames(30);
    return editor;
  }
  static std::vector<std::string> Ids(const AvatarGridSRIA& grid) {
    std::vector<std::string> ids;
    for (const auto& cell : grid.Cells()) ids.push_back(cell.IsFacebook ? "<social>" : cell.Id());
    return ids;
  }
  // The ids whose bound cell shows the selection mark.
  static std::vector<std::string> Marked(const AvatarGridSRIA& grid) {
    std::vector<std::string> ids;
    for (AvatarItemViewsHolder* holder : grid.VisibleCells())
      if (holder->Cell() && holder->Cell()->SelectedShown())
        ids.push_back(holder->Cell()->CellModel().IsFacebook ? "<social>" : holder->Cell()->CellModel().Id());
    return ids;
  }
  static AvatarCellController& CellOf(const AvatarGridSRIA& grid, const std::string& id) {
    for (AvatarItemViewsHolder* holder : grid.VisibleCells())
      if (holder->Cell() && holder->Cell()->CellModel().Id() == id) return *holder->Cell();
    throw std::runtime_error("no bound cell " + id);
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& e : tracker->Events)
      out.push_back(e.Name + " " + Lanternfold::Attributes::JsonAttrSerializer().SerializeString(e.Data));
    return out;
  }
};

TEST_F(AvatarGridWorld, Locks) {
  playerModel->Profile.SetAvatarId("a_two");
  auto editor = Open();
  ASSERT_TRUE(editor && editor->Grid());
  AvatarGridSRIA& grid = *editor->Grid();
  // By unlock level, then byte-wise by id; the subscription avatar is not offered.
  EXPECT_EQ(Ids(grid), (std::vector<std::string>{"Z_two", "a_two", "b_two", "seven", "eight"}));
  ASSERT_TRUE(grid.SelectedAvatar);
  EXPECT_EQ(grid.SelectedAvatar->Id(), "a_two");
  EXPECT_EQ(Marked(grid), std::vector<std::string>{"a_two"});

  struct Case {
    const char* id;
    bool locked;
  };
  for (const Case& c : {Case{"Z_two", false}, Case{"seven", false}, Case{"eight", true}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CellOf(grid, c.id).Locked(), c.locked);
  }

  // A locked press: the message names the level, the selection stays.
  AvatarGridMessage& message = *grid.MessageFeedback();
  CellOf(grid, "eight").OnPressAvatar();
  host.StepFrames(30);
  EXPECT_TRUE(message.Shown());
  EXPECT_EQ(message.Message()->StoredKey(), "profile_avatar_locked_level");
  const auto& params = message.Message()->GetLocalizedTextKey()->Params();
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].Key(), "8");
  EXPECT_FLOAT_EQ(message.Visuals()->Alpha(), 1.f);
  EXPECT_EQ(grid.SelectedAvatar->Id(), "a_two");
  EXPECT_EQ(Marked(grid), std::vector<std::string>{"a_two"});
  // A second press starts it again from a transparent message.
  const float before = message.Elapsed();
  CellOf(grid, "eight").OnPressAvatar();
  EXPECT_LT(message.Elapsed(), before);
  EXPECT_FLOAT_EQ(message.Visuals()->Alpha(), 0.f);
  // It hides itself after fading out, and the close button hides it at once.
  host.StepFrames(120);
  EXPECT_FALSE(message.Shown());
  CellOf(grid, "eight").OnPressAvatar();
  host.StepFrames(5);
  message.OnButtonClose();
  EXPECT_FALSE(message.Shown());
  EXPECT_FALSE(message.Playing());

  // An unlocked press selects and marks exactly the cells of that id.
  CellOf(grid, "seven").OnPressAvatar();
  EXPECT_EQ(grid.SelectedAvatar->Id(), "seven");
  EXPECT_EQ(Marked(grid), std::vector<std::string>{"seven"});
}

TEST_F(AvatarGridWorld, TheSocialCellIsFirstAndNeverLocked) {
  connection->Connected = true;
  playerData->Value = -1;
  playerModel->Profile.SetAvatarId("");
  playerModel->SetName("");
  auto editor = Open();
  ASSERT_TRUE(editor && editor->Grid());
  // A first name: the field is there to type in, without the edit frame.
  EXPECT_TRUE(editor->InputField()->GetSceneObject().ActiveInHierarchy());
  auto frame = editor->GetTransform().Find("Panel/EditNameBackground");
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->GetSceneObject().ActiveSelf());
  AvatarGridSRIA& grid = *editor->Grid();
  ASSERT_FALSE(grid.Cells().empty());
  const AvatarCellModel social = grid.Cells().front();
  EXPECT_TRUE(social.IsFacebook);
  EXPECT_FALSE(grid.IsLocked(social));
  EXPECT_TRUE(grid.IsLocked(grid.Cells()[1]));
  // No avatar id: the social picture is the player's choice.
  ASSERT_TRUE(grid.SelectedAvatar);
  EXPECT_TRUE(grid.SelectedAvatar->IsFacebook);
  EXPECT_EQ(Marked(grid), std::vector<std::string>{"<social>"});
  // Connected: no connect button, and the panel's lower edge rises.
  EXPECT_FALSE(editor->FacebookButton()->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(editor->BackgroundRect()->OffsetMin().y, 100.f);
}

TEST_F(AvatarGridWorld, EditProfileFlow) {
  // How each opener goes on after a save.
  struct Continuation {
    Source source;
    bool replacedByProfile;
  };
  for (const Continuation& c :
       {Continuation{Source::Unknown, false}, Continuation{Source::FromAvatarReward, false},
        Continuation{Source::FromPlayerProfile, false}, Continuation{Source::FromEvent, false},
        Continuation{Source::FromPlayerProfileFirstTime, true}}) {
    SCOPED_TRACE(static_cast<int>(c.source));
    auto editor = Open(c.source);
    ASSERT_TRUE(editor);
    editor->InputField()->SetText("Fern");
    editor->ChangeName();
    host.StepFrames(30);
    auto top = stack->Top();
    const bool profileOnTop = top && Engyn::RefCast<ProfilePopupController>(top->Controller);
    EXPECT_EQ(profileOnTop, c.replacedByProfile);
    EXPECT_FALSE(top && top->Controller == Engyn::RefCast<Lanternfold::GUIControl::UIViewController>(editor));
    if (profileOnTop) {
      top->Controller->Close();
      host.StepFrames(30);
    }
  }
  EXPECT_TRUE(Events().empty());

  // Avatar and name changed: the avatar is tracked first.
  playerModel->Profile.SetAvatarId("Z_two");
  auto editor = Open(Source::FromEvent);
  ASSERT_TRUE(editor && editor->Grid());
  CellOf(*editor->Grid(), "seven").OnPressAvatar();
  editor->InputField()->SetText("Fern Moss");
  editor->ChangeName();
  host.StepFrames(30);
  EXPECT_EQ(playerModel->Profile.AvatarId(), "seven");
  EXPECT_EQ(Events(),
            (std::vector<std::string>{
                R"(profile.avatar_set {"profile":{"edit_source":"from_event","avatar_id":"seven"}})",
                R"(profile.name_set {"profile":{"edit_source":"from_event","first_time":false}})"}));

  // A stored id that is not offered, no social cell: nothing selected, the id is kept.
  tracker->Events.clear();
  playerModel->Profile.SetAvatarId("vip");
  editor = Open();
  ASSERT_TRUE(editor && editor->Grid());
  EXPECT_FALSE(editor->Grid()->SelectedAvatar);
  EXPECT_TRUE(Marked(*editor->Grid()).empty());
  editor->ChangeName();
  host.StepFrames(30);
  EXPECT_EQ(playerModel->Profile.AvatarId(), "vip");
  EXPECT_TRUE(Events().empty());

  // A login attempt, even a failed one, offers the social cell; choosing it saves an empty id.
  editor = Open(Source::FromPlayerProfile);
  ASSERT_TRUE(editor && editor->Grid() && editor->FacebookButton());
  EXPECT_TRUE(editor->FacebookButton()->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(editor->BackgroundRect()->OffsetMin().y, 0.f);
  ASSERT_TRUE(editor->FacebookButton()->OnConnectionChange);
  editor->FacebookButton()->OnConnectionChange();
  EXPECT_FALSE(editor->FacebookButton()->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(editor->BackgroundRect()->OffsetMin().y, 100.f);
  ASSERT_FALSE(editor->Grid()->Cells().empty());
  ASSERT_TRUE(editor->Grid()->Cells().front().IsFacebook);
  host.StepFrames(2);
  for (AvatarItemViewsHolder* holder : editor->Grid()->VisibleCells())
    if (holder->Cell()->CellModel().IsFacebook) holder->Cell()->OnPressAvatar();
  editor->ChangeName();
  host.StepFrames(30);
  EXPECT_EQ(playerModel->Profile.AvatarId(), "");
  EXPECT_EQ(Events(),
            std::vector<std::string>{
                R"(profile.avatar_set {"profile":{"edit_source":"from_player_profile","avatar_id":""}})"});
}

TEST_F(AvatarGridWorld, AnyKeyOrButtonDownPlaysTheCloseSound) {
  auto editor = Open();
  ASSERT_TRUE(editor);
  const int before = Played("btn_close");
  host.Input().Key(Engyn::KeyCode::A);
  host.StepFrames(2);
  EXPECT_EQ(Played("btn_close"), before + 1);
  host.StepFrames(2);
  EXPECT_EQ(Played("btn_close"), before + 1);
}

}  // namespace
