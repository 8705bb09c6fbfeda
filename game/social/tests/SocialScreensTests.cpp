// The rankings popup, its list and rows, the title's buttons and the inbox popup on a real stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/social/InboxDeleteMessageCommand.hpp"
#include "game/social/RankingDataParser.hpp"
#include "game/social/tests/SocialScreensSupport.hpp"
#include "game/social/ui/CountdownFormatter.hpp"
#include "game/social/ui/InboxCellViews.hpp"
#include "game/social/ui/InboxPopupController.hpp"
#include "game/social/ui/InboxScrollList.hpp"
#include "game/social/ui/ProfileButtonController.hpp"
#include "game/social/ui/RankingListCell.hpp"
#include "game/social/ui/RankingListController.hpp"
#include "game/social/ui/RankingsButtonController.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "game/social/ui/RankingsPortrait.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace SocialScreenTest;
using Names = std::vector<std::string>;

// Flattens a ranking to a line such as "1:Me=900 2:F1=300", so a single comparison covers order,
// positions, names and points.
std::string Order(const RankingData& data) {
  std::string out;
  for (const auto& cell : data.GeneralRankingData)
    out += (out.empty() ? "" : " ") + std::to_string(cell.RankingUserData->Position) + ":" +
           cell.RankingUserData->Name + "=" + std::to_string(cell.RankingUserData->Points);
  return out;
}

// Runs without a stack or popup, since BuildFriendsRanking is called on the class and works on
// plain data.
TEST(FriendsRanking, ThePlayerGoesAfterEveryFriendWithAsManyPoints) {
  struct Case {
    const char* why;
    std::vector<int64_t> friends;
    int64_t player;
    const char* order;
    int32_t position;
  };
  // In the first case the sorted friends are 500, 300, 300, 100. The player's 300 goes behind both
  // equal scores, which makes position 4 and pushes the friend with 100 to 5. F1 stays before F2,
  // the order in which they came.
  const Case cases[] = {
      {"ties go before the player",
       {500, 300, 300, 100},
       300,
       "1:F0=500 2:F1=300 3:F2=300 4:Me=300 5:F3=100",
       4},
      {"first", {100, 300}, 900, "1:Me=900 2:F1=300 3:F0=100", 1},
      {"last", {100, 300}, 50, "1:F1=300 2:F0=100 3:Me=50", 3},
      {"friends arrive unsorted", {100, 500, 300}, 200, "1:F1=500 2:F2=300 3:Me=200 4:F0=100", 3},
      {"no friends", {}, 10, "1:Me=10", 1},
  };
  for (const Case& c : cases) {
    std::vector<FacebookAndSocialData> friends;
    for (size_t i = 0; i < c.friends.size(); ++i) {
      // The name holds the index in the input, so F1 in front of F0 in the expected text shows
      // that sorting took place.
      auto data = SocialTest::Player(std::to_string(i), "F" + std::to_string(i));
      data->Points = c.friends[i];
      friends.emplace_back(std::nullopt, data);
    }
    // Built without a position. BuildFriendsRanking has to fill it in, because Order prints it
    // from the row.
    auto me = std::make_shared<RankingUserData>("Me", c.player, 3, "", Engyn::Ref<Engyn::Texture2D>(), "");
    const RankingData ranking = RankingsPopupController::BuildFriendsRanking(friends, me);
    EXPECT_EQ(Order(ranking), c.order) << c.why;
    // Counted from 1 and checked apart from the number in the player's row, since the two are
    // stored separately.
    EXPECT_EQ(ranking.PlayerPosition, c.position) << c.why;
  }
}

struct RankingsPopup : SocialScreens {
  // Needs Start to have run. The frames after settling give the list time to lay out its rows,
  // which the tests read right after this returns.
  Engyn::Ref<RankingsPopupController> Open() {
    auto popup = UIStackControllerExtension::InstantiateAndPushView(
        *stack, RankingsPopupController::LoadPrefab(), {}, true);
    Settle();
    host.StepFrames(3);
    return popup;
  }
  // The pointers belong to the list, which reuses its rows for other entries, so fetch them again
  // after the data changes.
  std::vector<RankingEntryViewsHolder*> Rows(const RankingsPopupController& popup) const {
    return popup.List()->VisibleHolders();
  }
};

TEST_F(RankingsPopup, WithoutFriendsItInvitesToConnectOrSaysThereAreNone) {
  Start();
  // Facebook is disconnected by default, so the popup offers to connect and keeps both the message
  // about no friends and the ranking hidden.
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->ConnectArea()->ActiveSelf());
  EXPECT_FALSE(popup->NoFriends()->ActiveSelf());
  EXPECT_FALSE(popup->RankingArea()->GetSceneObject().ActiveSelf());
  popup->Close();
  Settle();
  // Lets the closing run to its end before the second popup is pushed.
  host.StepFrames(60);

  // Only this flag differs from the first half: still no friends, but now connecting would not
  // help.
  facebook->Connected = true;
  popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->ConnectArea()->ActiveSelf());
  EXPECT_TRUE(popup->NoFriends()->ActiveSelf());
}

TEST_F(RankingsPopup, TheFriendsTabShowsThePlayersRowHighlighted) {
  AddFriend("Ada", 500);
  AddFriend("Bo", 300, 0);
  AddFriend("Cy", 300);
  AddFriend("Di", 100);
  // The player's score on the friends tab comes from this resource in the player model, not from
  // the social data. At 300 it ties with Bo and Cy, which puts the player fourth. It is set before
  // the popup opens.
  QPResourcesUtils::SetResource(*playerModel, QPResourcesUtils::ResourceType::TRAVEL_POINTS, 300);
  Start();
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->Ranking(RankingType::Friends));
  EXPECT_EQ(popup->Ranking(RankingType::Friends)->PlayerPosition, 4);
  EXPECT_EQ(popup->CurrentRankingType(), RankingType::Friends);
  EXPECT_FALSE(popup->LoadingView()->ActiveSelf());
  const auto rows = Rows(*popup);
  // Four friends and the player. The order is Ada, Bo, Cy, Moss, Di, so index 1 is Bo and index 3
  // the player.
  ASSERT_EQ(rows.size(), 5u);
  const RankingListCell& bo = *rows[1]->Cell();
  EXPECT_FALSE(bo.PositionField()->GetSceneObject().ActiveSelf()) << "a medal for the top three";
  EXPECT_TRUE(bo.PositionIcon()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(bo.LevelField()->Text(), "-") << "level 0";
  // Position 4 is the first without a medal, so the number is shown and the icon hidden, the
  // reverse of Bo's row.
  const RankingListCell& me = *rows[3]->Cell();
  EXPECT_EQ(me.NameField()->Text(), "Moss");
  EXPECT_EQ(me.PositionField()->Text(), "4");
  EXPECT_TRUE(me.PositionField()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(me.PositionIcon()->GetSceneObject().ActiveSelf());
  // Compared with the fifth row, an ordinary one past the medals, whose colour is pinned down on
  // its own just below.
  EXPECT_NE(me.Background()->GetColor(), rows[4]->Cell()->Background()->GetColor())
      << "the player's highlight";
  EXPECT_EQ(rows[4]->Cell()->Background()->GetColor(), Engyn::Color::white()) << "past the colour list";
  EXPECT_TRUE(tracker->Events.empty()) << "the friends tab asks no back end";
}

TEST_F(RankingsPopup, TheLocalTabAddsThePlayersRowBeyondTheListOnly) {
  auto portrait = Engyn::Texture2D::Create(8, 8, "me");
  // Set on the social data only. The answer from the back end has no picture for the player, so
  // finding this one in row 12 shows that it was carried over.
  friendsSocial->Local->PortraitTexture = portrait;
  struct Case {
    int position;
    size_t rows;
  };
  // Both answers have 50 rows. Position 120 is not among them, so the player is added as a 51st
  // row; position 12 is already listed and nothing is added.
  for (const Case& c : {Case{120, 51}, Case{12, 50}}) {
    http->On(kLocalUrl, 200, Answer(50, c.position));
    // An empty stack means the root screen has not been started. The second turn finds it in place
    // and must not start it again.
    if (!stack->Count()) Start();
    auto popup = Open();
    ASSERT_TRUE(popup);
    // The popup opens on the friends tab, so the local ranking has to be asked for. The frames
    // after it let the answer through.
    popup->DisplayLocalRankings();
    host.StepFrames(3);
    const RankingData* local = popup->Ranking(RankingType::Local);
    ASSERT_TRUE(local) << c.position;
    ASSERT_EQ(local->GeneralRankingData.size(), c.rows) << c.position;
    if (c.position == 120) {
      EXPECT_EQ(local->GeneralRankingData.back().RankingUserData->Position, 120);
      EXPECT_EQ(local->GeneralRankingData.back().RankingUserData->Name, "Moss");
      // Index 50 is the 51st row, counted from 0.
      EXPECT_EQ(popup->List()->CentredIndex(), 50) << "the player's own row";
    } else {
      // Position 12 sits at index 11, because positions count from 1 and the list from 0.
      EXPECT_EQ(local->GeneralRankingData[11].RankingUserData->PlayerPortrait, portrait)
          << "the own portrait";
      // The position itself is used as the index to centre, so position 12 gives index 12, one
      // past the player's row at 11.
      EXPECT_EQ(popup->List()->CentredIndex(), 12) << "the row after the player's";
    }
    popup->Close();
    host.StepFrames(60);
  }
  ASSERT_FALSE(http->Requests().empty());
  // The number comes from "ranking_limit" in the globals the fixture sets.
  EXPECT_EQ(http->Requests()[0]->QueryParams()->GetValue("limit")->ToInt(), 50);
}

TEST_F(RankingsPopup, TheListCentresThePlayerOrTheLastRow) {
  // One friend is enough for the popup to show its list in place of the views for an empty
  // ranking.
  AddFriend("Ada", 10);
  Start();
  auto popup = Open();
  ASSERT_TRUE(popup);
  struct Case {
    int32_t position;
    int rows;
    int32_t centred;
  };
  // The centred index is the position, held to the last row. Position 3 gives 3, position 57 in
  // ten rows gives 9, and 0 stays 0.
  for (const Case& c : {Case{3, 10, 3}, Case{57, 10, 9}, Case{0, 10, 0}}) {
    RankingData data = RankingDataParser::Deserialize(*Json(Answer(c.rows, c.position))->AsDic());
    popup->List()->SetData(data);
    EXPECT_EQ(popup->List()->CentredIndex(), c.centred) << c.position;
  }
  // The list still holds ten rows from the last case, so this also covers going from filled to
  // empty, where the old index has to go.
  popup->List()->SetData(RankingData{});
  EXPECT_FALSE(popup->List()->CentredIndex()) << "an empty list is not scrolled";
}

// Pictures downloaded over the fake web by the engine's runner, answering frames later.
struct RankingsPortraits : RankingsPopup {
  std::shared_ptr<Engyn::FakeWebTransport> web = std::make_shared<Engyn::FakeWebTransport>();
  // Members are built in the order they are declared, so the transport above exists when it is
  // installed here, and it is uninstalled before that member is released.
  Engyn::ScopedWebTransport scopedWeb{web};
  Engyn::Ref<Engyn::SceneObject> runnerObject = Engyn::SceneObject::Create("Runner");

  RankingsPortraits() {
    runnerObject->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
    // Copies the bindings set by the base constructor into the new function and runs them first.
    // Assigning without this would lose the stack, the fakes and the models.
    extraBindings = [this, screens = extraBindings](Lanternfold::Dependency::IBindingContainer& c) {
      screens(c);
      // A pointer that owns nothing: the component belongs to runnerObject, which has to stay
      // alive while anything uses the binding.
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(
          std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(
              std::shared_ptr<void>(),
              runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get()));
    };
  }
  // Real PNG bytes, so that the download can be decoded. The side length tells the pictures apart
  // later.
  static std::string Png(int side) {
    std::vector<uint8_t> bytes = Engyn::Texture2D::Create(side, side)->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  }
  // With a url the picture has to be downloaded, with a portrait it is there already, and with
  // neither the entry has none.
  static RankingCellData Entry(const std::string& name, int32_t position, const std::string& url,
                               Engyn::Ref<Engyn::Texture2D> portrait = {}) {
    auto data = std::make_shared<RankingUserData>(name, 1000 - position, 3, "", portrait, "");
    data->PictureUrl = url;
    data->Position = position;
    return RankingCellData{data};
  }
  // The width of the picture the first row shows; 0 when it shows none.
  static int FirstRowPicture(const RankingsPopupController& popup) {
    const RankingEntryViewsHolder* row = popup.List()->HolderOfItem(0);
    // The value -1 keeps a missing row apart from a row that is there but shows no picture.
    if (!row || !row->Cell()) return -1;
    const Engyn::Ref<Engyn::Image>& image = row->Cell()->UserPortrait()->Portrait();
    if (!image->GetSceneObject().ActiveSelf() || !image->GetSprite()) return 0;
    return image->GetSprite()->Texture()->Width();
  }
};

// A reused row whose first entry's picture is still downloading never shows it once it arrives,
// whatever picture the new entry has.
TEST_F(RankingsPortraits, APictureArrivingForTheRowsFormerEntryNeverLands) {
  // A's picture takes 4 frames and B's takes 8, so A's arrives while B's own is still on its way.
  web->On("https://cdn.test/a.png", Engyn::FakeWebResponse{.body = Png(4), .delayFrames = 4});
  web->On("https://cdn.test/b.png", Engyn::FakeWebResponse{.body = Png(6), .delayFrames = 8});
  AddFriend("Ada", 10);
  Start();
  auto popup = Open();
  ASSERT_TRUE(popup);
  struct Case {
    const char* what;
    RankingCellData b;
    int shown;  // the first row's picture width once both downloads are over
  };
  // The widths name the pictures: 2 is the one B already has, 6 is B's download, 4 would be A's
  // landing in the wrong row, and 0 is no picture.
  const Case cases[] = {
      {"B's picture already loaded", Entry("B", 1, "", Engyn::Texture2D::Create(2, 2)), 2},
      {"B's own download, slower than A's", Entry("B", 1, "https://cdn.test/b.png"), 6},
      {"B without any picture", Entry("B", 1, ""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new entry on every turn carries no portrait, so its download starts again and can be
    // caught halfway.
    RankingCellData a = Entry("A", 1, "https://cdn.test/a.png");
    popup->List()->SetItems({a}, 1);
    // One frame is enough to start the download but fewer than the 4 it needs, so it is still
    // pending when the row is bound to B.
    host.Step();
    RankingEntryViewsHolder* row = popup->List()->HolderOfItem(0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->UserData, a.RankingUserData);
    ASSERT_TRUE(row->Cell()->UserPortrait()->Spinner()->ActiveSelf()) << "A's picture is pending";
    ASSERT_EQ(web->Pending(), 1u);

    popup->List()->SetItems({c.b}, 1);
    // If the list had taken another row, A's late picture would have had nowhere to land and the
    // case would prove nothing.
    ASSERT_EQ(popup->List()->HolderOfItem(0), row) << "the same row, rebound";
    ASSERT_EQ(row->UserData, c.b.RankingUserData);
    // Longer than the 8 frames of the slower download, so both are over in every case.
    host.StepFrames(12);
    EXPECT_EQ(web->Pending(), 0u);
    EXPECT_EQ(FirstRowPicture(*popup), c.shown);
    // The entry is checked as well as the row, because a downloaded picture is also stored in the
    // entry's data. A's picture written there would come back the next time B is shown.
    const Engyn::Ref<Engyn::Texture2D>& kept = c.b.RankingUserData->PlayerPortrait;
    EXPECT_EQ(kept ? kept->Width() : 0, c.shown) << "B's entry keeps B's picture";
    EXPECT_FALSE(row->Cell()->UserPortrait()->Spinner()->ActiveSelf());
  }
}

TEST_F(RankingsPopup, TheButtonAsksForANameFirst) {
  Start();
  auto button = Engyn::Instantiate(Engyn::Resources::Load<RankingsButtonController>("Social/RankingsButton"));
  ASSERT_TRUE(button);
  host.StepFrames(2);
  // An empty name leads to the edit popup, marked as opened from the rankings.
  playerData->PlayerName = "";
  button->OnButtonClick();
  Settle();
  auto edit = Top<EditProfilePopupController>();
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->EditionSource(), PlayerNameEditionSource::FromRankings);
  edit->Close();
  host.StepFrames(60);
  // Closing the edit popup renames nobody, so the fake is given a name before the second press,
  // which then opens the rankings.
  playerData->PlayerName = "Moss";
  button->OnButtonClick();
  Settle();
  EXPECT_TRUE(Top<RankingsPopupController>());
}

TEST_F(RankingsPopup, TheProfileButtonAsksForANameTheFirstTime) {
  Start();
  auto button = Engyn::Instantiate(Engyn::Resources::Load<ProfileButtonController>("Social/ProfileButton"));
  ASSERT_TRUE(button);
  host.StepFrames(2);
  // One unit is under the minimum of three for a valid name, so it counts as having no name yet.
  // The source differs from the one the rankings button gives.
  playerData->PlayerName = "M";
  button->OnPressButton();
  Settle();
  auto edit = Top<EditProfilePopupController>();
  ASSERT_TRUE(edit) << "a name too short";
  EXPECT_EQ(edit->EditionSource(), PlayerNameEditionSource::FromPlayerProfileFirstTime);
  edit->Close();
  host.StepFrames(60);
  playerData->PlayerName = "Moss";
  button->OnPressButton();
  Settle();
  EXPECT_TRUE(Top<ProfilePopupController>());
}

TEST(CountdownFormatter, WholeSecondsLeftTheFractionCutOff) {
  using Lanternfold::Utils::TimeUtils;
  // Some time passes between this line and the check, and the fraction absorbs it: up to 0.9 s can
  // go by before 5420.9 drops under 5420.
  CountdownFormatter ahead({}, TimeUtils::Now().AddSeconds(5420.9));
  EXPECT_EQ(ahead.SecondsLeft(), 5420);
  // The cut goes towards zero, so -2.5 gives -2 where rounding down would give -3. Half a second
  // may pass before the result changes.
  CountdownFormatter past({}, TimeUtils::Now().AddSeconds(-2.5));
  EXPECT_EQ(past.SecondsLeft(), -2) << "a negative count once the end has passed";
}

struct InboxPopup : SocialScreens {
  // The payload is pasted in unquoted, so it has to be a complete JSON value of its own. The id is
  // not escaped.
  std::string Entry(const std::string& id, int64_t ts, const std::string& payload) {
    return R"({"message_id": ")" + id + R"(", "creation_ts": )" + std::to_string(ts) + R"(, "payload": )" +
           payload + "}";
  }
  Engyn::Ref<InboxPopupController> Open() {
    auto popup = UIStackControllerExtension::InstantiateAndPushView(
        *stack, InboxPopupController::LoadPrefab(), {}, true);
    Settle();
    host.StepFrames(3);
    return popup;
  }
  template <class T>
  Engyn::Ref<T> CellOf(const InboxPopupController& popup, const std::string& id) {
    // Looks only at rows on display and matches by message id, since a row can be bound to another
    // message after a change. T has to be the cell type that belongs to the message.
    for (InboxCellViewsHolder* holder : popup.List()->VisibleHolders())
      if (holder->Cell() && holder->Cell()->Data().Message && holder->Cell()->Data().Message->MessageId == id)
        return Engyn::Ref<T>::FromObject(holder->Cell().Owner());
    // An empty Ref when the message has no visible row, which callers check.
    return {};
  }
};

TEST_F(InboxPopup, NewestFirstAndRewardCellsShowWhatFits) {
  Start();
  // The messages arrive out of order, with times 100, 300, 200 and 400. The newest, "i", has an
  // empty payload and is treated as an invite, so the list starts with "five".
  inbox->ParseMessages(
      *Json("[" + Entry("a", 100, R"({"message_type": "TEST", "title": "A"})") + "," +
            Entry("five", 300, R"({"message_type": "REWARD", "title_key": "inbox_reward_title",
                                 "rewards": {"gold": 10, "hint_power_up": 2, "lives": 1, "star": 4, "ticket": 5}})") +
            "," + Entry("two", 200, R"({"message_type": "REWARD", "rewards": {"no_ads": 1, "gold": 30}})") +
            "," + Entry("i", 400, R"({})") + "]")
           ->AsList());
  auto popup = Open();
  ASSERT_TRUE(popup);
  Names order;
  for (const auto& item : popup->List()->Items()) order.push_back(item.Message->MessageId);
  EXPECT_EQ(order, (Names{"five", "two", "a"})) << "newest first, invites not listed";

  auto five = CellOf<RewardInboxCellView>(*popup, "five");
  ASSERT_TRUE(five);
  // All the reward widgets are in use, because the message has more rewards than there is room
  // for.
  for (const auto& widget : five->ResourceWidgets()) EXPECT_TRUE(widget->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(five->MoreLabel()->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(five->MoreLabel()->GetLocalizedTextKey());
  EXPECT_EQ(five->MoreLabel()->GetLocalizedTextKey()->Params().size(), 1u);
  // The count goes in as a parameter of the localized text: 5 rewards less 3 shown leaves "2".
  EXPECT_EQ(five->MoreLabel()->GetLocalizedTextKey()->Params()[0].Key(), "2") << "5 entries, 3 shown";

  auto two = CellOf<RewardInboxCellView>(*popup, "two");
  ASSERT_TRUE(two);
  // The gold takes the first widget although "no_ads" comes first in the message, so a reward that
  // is not shown leaves no gap. It is not counted by the label either, which stays hidden.
  EXPECT_TRUE(two->ResourceWidgets()[0]->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(two->ResourceWidgets()[1]->GetSceneObject().ActiveSelf()) << "no_ads is never shown";
  EXPECT_FALSE(two->MoreLabel()->GetSceneObject().ActiveSelf());
}

TEST_F(InboxPopup, AClaimGivesThatMessagesPoolWhileTheListRebinds) {
  Start();
  // The amounts are far apart on purpose. Claiming "new" takes it out of the list, and its row can
  // then be bound to "old", so giving 1000 in place of 7 would show at once.
  inbox->ParseMessages(
      *Json("[" +
            Entry("new", 300, R"({"message_type": "REWARD", "source": "promo", "rewards": {"gold": 7}})") +
            "," + Entry("old", 100, R"({"message_type": "REWARD", "rewards": {"gold": 1000}})") + "]")
           ->AsList());
  auto popup = Open();
  ASSERT_TRUE(popup);
  auto cell = CellOf<RewardInboxCellView>(*popup, "new");
  ASSERT_TRUE(cell);
  // Only the difference is checked, whatever amount the player starts with.
  const int64_t before = playerModel->Resources().Get("gold");
  cell->OnAcceptPressed();
  host.StepFrames(3);
  EXPECT_EQ(playerModel->Resources().Get("gold"), before + 7)
      << "the claimed message's pool, not the rebound one";
  // One claim sends exactly one command, the one that deletes the message.
  ASSERT_EQ(queue->Commands.size(), 1u);
  EXPECT_EQ(queue->Commands[0].Cmd->Name(), InboxDeleteMessageCommand::TypeName);
  // The message has to leave both the list on screen and the inbox behind it, each going from two
  // entries to one.
  EXPECT_EQ(popup->List()->Items().size(), 1u);
  EXPECT_EQ(inbox->Messages().Count(), 1u);
}

TEST_F(InboxPopup, ASurveyOpensItsAddressWithThePlayersIdAndIsClaimedEvenIfRefused) {
  // Every {0} is replaced, in the path as well as the query, while {1} stays as written.
  EXPECT_EQ(SurveyInboxCellView::FormatUrl("https://q.test/{0}?u={0}&x={1}", "4242"),
            "https://q.test/4242?u=4242&x={1}");
  Start();
  // The raw string needs the delimiter j because the address ends in a bracket followed by a
  // quote, which would close a plain raw string too early.
  inbox->ParseMessages(
      *Json("[" + Entry("s", 1, R"j({"message_type": "SURVEY", "url": "javascript:alert({0})"})j") + "]")
           ->AsList());
  auto popup = Open();
  ASSERT_TRUE(popup);
  auto cell = CellOf<SurveyInboxCellView>(*popup, "s");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->SurveyUrl(), "javascript:alert(4242)");
  Engyn::App& app = Engyn::App::Current();
  // The setting belongs to the current App and not to this test, so the old value is kept and put
  // back right after the press.
  const bool allowed = app.OpenUrlAllowed();
  app.SetOpenUrlAllowed(true);  // the scheme check refuses it before any browser starts
  cell->OnAcceptPressed();
  app.SetOpenUrlAllowed(allowed);
  // A refused address is recorded all the same, which lets the test see that the player's id was
  // filled in.
  EXPECT_EQ(app.OpenedUrls().back(), "javascript:alert(4242)");
  EXPECT_EQ(inbox->Messages().Count(), 0u) << "claimed all the same";
  EXPECT_TRUE(popup->List()->Items().empty());
}

}  // namespace
