/*
 * Checks the campaign map from its configuration rows up to the map the game ships. Rows given as
 * JSON or as CellRow values become cells, MapModelLoader::UpdateMapCellExternalData gives the
 * cells their starting levels and neighbours, and a MapModel over them answers questions about
 * levels, locations, worlds and releases. The linking has to come before the lookups, which rest
 * on those starting levels. The fixture's host collects the log, so a configuration fault is
 * checked both by the answer given and by the error logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/map/ContentReleaseManager.hpp"
#include "game/map/MapCellLayout.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/MapPathData.hpp"
#include "game/model/LevelsCustomizationConfig.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/ui/UILine.hpp"

using namespace Lanternfold::Attributes;
using Type = PathPointData::PointType;

namespace {

// A table of texts standing for the localisation service.
class FakeLocalization : public Engyn::Object, public Lanternfold::Locale::ILocalizationManager {
 public:
  bool UseAlwaysDeviceLanguage() const override { return false; }
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const override {
    return _fallbacks;
  }
  const std::vector<std::string>& SupportedLanguages() const override { return _supported; }
  const std::string& CurrentLanguage() const override { return _language; }
  void SetCurrentLanguage(std::string_view) override {}
  const std::string& SelectedLanguage() const override { return _language; }
  const Lanternfold::Locale::CultureInfo& CurrentCultureInfo() const override { return _culture; }
  const Lanternfold::Locale::CultureInfo& SelectedCultureInfo() const override { return _culture; }
  const std::shared_ptr<Lanternfold::Locale::Localization>& GetLocalization() const override { return Table; }
  const LocaleMap& Locales() const override { return _locales; }
  // Both events are one and the same object, and no test here raises it.
  Engyn::Event<>& Loaded() override { return _event; }
  Engyn::Event<>& LoadFailed() override { return _event; }
  const LanguageFlags& LanguagesInBundle() override { return _flags; }
  const LanguageFlags& LanguagesInCache() override { return _flags; }
  const std::string& GetFallback(std::string_view) const override { return _language; }
  // Calls finish before returning, since there is nothing to download.
  void DownloadSupportedLanguages(std::function<void()> finish) override {
    if (finish) finish();
  }
  void Dispose() override {}

  // Public so that a test can set a text at any moment, even after cells have been made with this
  // service; the renaming of "tid_country" further down depends on that.
  std::shared_ptr<Lanternfold::Locale::Localization> Table =
      std::make_shared<Lanternfold::Locale::Localization>();

 private:
  std::string _language = "en";
  std::unordered_map<std::string, std::string> _fallbacks;
  std::vector<std::string> _supported{"en"};
  Lanternfold::Locale::CultureInfo _culture;
  LocaleMap _locales;
  LanguageFlags _flags;
  Engyn::Event<> _event;
};

class FakeLevelProvider : public StandardLevelProvider {
 public:
  // Reads a plain field, so a test moves the player on by assigning Next, even after the model has
  // been built with this provider.
  int32_t NextLevel() const override { return Next; }
  int32_t Next = 1;
};

// Makes a path with one new point for each type given. The x of a point is its index, so the
// points stay distinguishable: the third one stands at 2, 0, 0. No level background is set.
PathData Path(std::initializer_list<Type> types) {
  std::vector<PathData::PointPtr> points;
  for (Type type : types) {
    auto p = std::make_shared<PathPointData>();
    p->type = type;
    p->position = Engyn::Vector3(static_cast<float>(points.size()), 0.f, 0.f);
    points.push_back(std::move(p));
  }
  return PathData(std::move(points));
}

// The defaults describe the plain case: a cell in "forest", released long ago because its date is
// 0, with an empty path. So {30} is a released forest cell of 30 levels.
struct CellRow {
  int32_t total;
  std::string location = "forest";
  int64_t release = 0;
  PathData path = {};
};

std::shared_ptr<MapCellData> Cell(const CellRow& row) {
  return std::make_shared<MapCellData>(nullptr, row.location, "node", "bg", "", row.path, row.total,
                                       "tid_place", "tid_country", row.release);
}

// A model of the given cells, linked as the loader links them.
std::shared_ptr<MapModel> Model(const std::vector<CellRow>& rows, std::shared_ptr<LevelProvider> provider =
                                                                      std::make_shared<FakeLevelProvider>()) {
  std::vector<std::shared_ptr<MapCellData>> cells;
  for (const auto& row : rows) cells.push_back(Cell(row));
  // Links the cells while this function still holds the vector, as the next line moves it into the
  // model. For totals of 30 and 45 the starting levels become 1 and 31.
  MapModelLoader::UpdateMapCellExternalData(cells);
  return std::make_shared<MapModel>(std::move(cells), std::move(provider));
}

// Wraps the rows in the two keys that MapConfigOf then asks for, "map_v3" and "map"; the names
// here and there must stay the same.
AttrPtr<AttrDic> Config(const std::string& rows) {
  return JsonAttrParser().ParseString(R"({"map_v3": {"map": )" + rows + "}}")->AsDic();
}

std::shared_ptr<MapConfig> MapConfigOf(const std::string& rows) {
  return std::make_shared<MapConfig>(*Config(rows), "map_v3", "map");
}

class MapModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One registry serves the whole run and lives until the program ends, while the registration
    // on the next line is repeated before each test of the fixture.
    static Engyn::TypeRegistry registry;
    RegisterMapDataTypes(registry);
    // Set before each test, because the test of the shipped map points the root at the game's own
    // content and the test after it needs the test data again.
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
  }
  int64_t Now() const { return Lanternfold::Utils::TimeUtils::Timestamp(); }
  size_t Errors() { return host.Log().Count(Engyn::LogType::Error); }
  bool Logged(std::string_view text) { return host.Log().Contains(Engyn::LogType::Error, text); }

  Engyn::HeadlessHost host;
};

// Collects the backgrounds of the level points alone, in path order, so the length of the result
// is also the number of level points.
std::vector<std::string> Backgrounds(const PathData& path) {
  std::vector<std::string> names;
  for (const auto& p : path)
    if (p->type == Type::Level) names.push_back(p->levelBackground);
  return names;
}

}  // namespace

TEST(MapConfig, ReadsTheTenKeysOfEachRowInOrderAndMissingKeysAsEmpty) {
  // The first row has every key, plus "board_color", which no accessor below reads. Its date does
  // not fit in 32 bits, so a narrower type on the way would change it. The second row is empty and
  // the third is not a dictionary at all; both still yield a cell, so the later rows keep their
  // positions.
  auto config = MapConfigOf(R"([
    {"map_name": "lake", "place_name": "p", "country_name": "c", "node_image": "n", "background_image": "b",
     "particles": "fx", "path": "path_2", "release_date": 9000000000, "total_levels": 12,
     "level_image_paths": ["x", "y"], "board_color": "#FFFFFF"},
    {}, 7])");
  auto cells = config->GetCells();
  ASSERT_EQ(cells.size(), 3u);
  const auto& row = cells[0];
  EXPECT_EQ(row.MapName(), "lake");
  EXPECT_EQ(row.PlaceName(), "p");
  EXPECT_EQ(row.CountryName(), "c");
  EXPECT_EQ(row.NodeImage(), "n");
  EXPECT_EQ(row.BackgroundImage(), "b");
  EXPECT_EQ(row.BackgroundParticles(), "fx");
  EXPECT_EQ(row.ReleaseDateTimestamp(), 9000000000);
  EXPECT_EQ(row.Path(), "path_2");
  EXPECT_EQ(row.LevelImages(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(row.TotalLevels(), 12);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(cells[i].MapName(), "");
    EXPECT_EQ(cells[i].TotalLevels(), 0);
    EXPECT_TRUE(cells[i].LevelImages().empty());
  }
  // A configuration without the table gives no cells instead of failing.
  EXPECT_TRUE(MapConfig(*Config("{}"), "map_v3", "map").GetCells().empty());
}

TEST(PathPointData, CreateFromUiPointCopiesTheHandlesAndReadsTheTypeFromTheAngle) {
  struct Case {
    float angle;
    // The rows fit rounding to the nearest whole number, with halves going to the even one: 0.5
    // goes down and joins 0.4, 1.5 goes up and joins 1.6. Angles beyond either end, -1 and 7, take
    // the type at that end, and an angle that is not a number reads as a level.
    Type type;
  } cases[] = {{-1.f, Type::Level},      {0.4f, Type::Level},         {1.6f, Type::Control},
               {2.6f, Type::ComingSoon}, {7.f, Type::ComingSoon},     {0.5f, Type::Level},
               {1.5f, Type::Control},    {std::nanf(""), Type::Level}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    Engyn::UILine::Point line;
    line.position = {3.f, 4.f};
    line.hasPrevCurve = true;
    line.prevCurvePosition = {1.f, 2.f};
    line.hasNextCurve = false;
    line.nextCurvePosition = {5.f, 6.f};
    line.angle = c.angle;
    const PathPointData p = PathPointData::CreateFromUiPoint(line);
    EXPECT_EQ(p.type, c.type);
    EXPECT_EQ(p.position, Engyn::Vector3(3.f, 4.f, 0.f));
    EXPECT_TRUE(p.hasPrevCurve);
    EXPECT_EQ(p.prevCurvePosition, Engyn::Vector3(1.f, 2.f, 0.f));
    EXPECT_FALSE(p.hasNextCurve);
    // The position of a curve handle is copied even when its flag says that there is none, so a
    // reader has to ask the flag first.
    EXPECT_EQ(p.nextCurvePosition, Engyn::Vector3(5.f, 6.f, 0.f));
  }
}

TEST(PathData, SharesGivenPointsClonesCopiesAndAnEmptyPathHasNoEnds) {
  PathData path = Path({Type::Control, Type::Level});
  // Building from a vector of pointers keeps the very same points, so a change through one path
  // shows in the other. Clone makes points of its own, which the changed background below
  // confirms.
  PathData shared(std::vector<PathData::PointPtr>(path.begin(), path.end()));
  EXPECT_EQ(shared.GetFirstPoint(), path.GetFirstPoint());
  PathData copy;
  copy.Clone(path);
  ASSERT_EQ(copy.Count(), 2u);
  EXPECT_NE(copy.GetLastPoint(), path.GetLastPoint());
  EXPECT_EQ(copy.GetLastPoint()->type, Type::Level);
  copy.GetLastPoint()->levelBackground = "changed";
  EXPECT_EQ(path.GetLastPoint()->levelBackground, "");

  PathData empty;
  EXPECT_THROW(empty.GetFirstPoint(), Engyn::OutOfRangeError);
  EXPECT_THROW(empty.GetLastPoint(), Engyn::OutOfRangeError);
  MapPathData asset;
  EXPECT_EQ(asset.PathColor(), Engyn::Color(1.f, 1.f, 1.f, 1.f));
  EXPECT_THROW(asset.GetFirstPathPoint(), Engyn::OutOfRangeError);
  // The asset takes a copy here as well: the last point has the same type as that of the path but
  // is another object.
  asset.ModifyPathData(path);
  EXPECT_EQ(asset.GetLastPathPoint()->type, Type::Level);
  EXPECT_NE(asset.GetLastPathPoint(), path.GetLastPoint());
}

// The model's lookups over the cases a map meets: ranges, levels in no cell, locations,
// releases, the coming-soon cell and the first level of a world.
TEST_F(MapModelTest, LevelRangesAndLookups) {
  auto model = Model({{30}, {45}});
  EXPECT_EQ(model->TotalCells(), 2);
  EXPECT_EQ(model->GetCellExternalData(1)->StartingLevel(), 31);
  struct Case {
    // The two cells hold levels 1 to 30 and 31 to 75, both ends included. For a level outside them
    // the index is -1, while GetCellDataForLevel falls back to the first cell, so a caller who
    // must know whether the level exists has to ask for the index.
    int32_t level, index;
  } cases[] = {{1, 0}, {30, 0}, {31, 1}, {75, 1}, {76, -1}, {0, -1}, {-5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(model->GetCellDataIndexForLevel(c.level), c.index);
    EXPECT_EQ(model->GetCellDataForLevel(c.level), model->GetCellData(c.index < 0 ? 0 : c.index));
  }
  EXPECT_EQ(model->GetCellData(2), nullptr);
  EXPECT_EQ(model->GetCellExternalData(-1), nullptr);
  EXPECT_FALSE(model->GetCellExternalData(1)->HasNextCell());
  EXPECT_TRUE(model->GetCellExternalData(1)->HasPrevCell());
  EXPECT_EQ(model->GetCellExternalData(1)->PrevCellData(), model->GetCellData(0));
}

TEST_F(MapModelTest, LocationsSumTheirCellsAndReportTheirFirstLevel) {
  auto model = Model({{40, "lake"}, {10}, {20}, {30}, {5, "hills"}});
  // Each of the three forest cells gives the same answer for the location as a whole: 10 + 20 + 30
  // = 60 levels, starting after the 40 of the lake at 41.
  for (int32_t i : {1, 2, 3}) {
    SCOPED_TRACE(i);
    int32_t start = 0;
    EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(i, start), 60);
    EXPECT_EQ(start, 41);
  }
  int32_t start = -1;
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(4, start), 5);
  EXPECT_EQ(start, 101);
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(9, start), 0);

  // Unlocked once the provider's next level reaches the location's first level.
  auto provider = std::make_shared<FakeLevelProvider>();
  model = Model({{40, "lake"}, {10}, {20}}, provider);
  // The lake begins at level 1, so it is open at 40, while the forest begins at 41. The cell at
  // index 2 starts at 51 itself but opens with its location when the next level is 41.
  provider->Next = 40;
  EXPECT_TRUE(model->IsLocationUnlocked(*model->GetCellData(0)));
  EXPECT_FALSE(model->IsLocationUnlocked(*model->GetCellData(2)));
  provider->Next = 41;
  EXPECT_TRUE(model->IsLocationUnlocked(*model->GetCellData(2)));
  // A cell made on its own and never linked into the model counts as locked, though its location
  // name is that of an open one.
  EXPECT_FALSE(model->IsLocationUnlocked(*Cell({10})));

  // A coming-soon cell linked after the last cell counts its copied total in the location.
  auto last = model->GetCellData(2);
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(1, start), 30);
  auto comingSoon = MapCellData::CreateComingSoonCell(last);
  // The sum follows the links from cell to cell and not the model's list: before this line it is
  // 10 + 20 = 30, after it the 20 copied from the last cell are added and it is 50.
  last->CellExternalData().SetNextCellData(comingSoon);
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(1, start), 50);
  EXPECT_EQ(start, 41);
  EXPECT_EQ(model->GetCellDataIndexForLevel(71), -1) << "the coming-soon cell is not in the model";
}

TEST_F(MapModelTest, HugeTotalsSaturateInsteadOfOverflowing) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  // The first cell already ends at the largest int32_t, so the next start would be one more than
  // fits and stays at the maximum. That level then belongs to the first cell, although the other
  // two also claim to start there. The two lake totals are capped in the same way when summed.
  auto model = Model({{max}, {max, "lake"}, {max, "lake"}});
  EXPECT_EQ(model->GetCellExternalData(1)->StartingLevel(), max);
  EXPECT_EQ(model->GetCellExternalData(2)->StartingLevel(), max);
  EXPECT_EQ(model->GetCellDataIndexForLevel(max), 0);
  int32_t start = 0;
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(1, start), max);
  EXPECT_EQ(start, max);
}

TEST_F(MapModelTest, ReleasesCompareWithTheCurrentSecondAndStopAtTheContent) {
  const int64_t now = Now();
  // The dates are one reached exactly at this second, one a second ahead and two further off. The
  // cell whose date equals the current second counts as released, the next one does not, and level
  // 41 lies in no cell and so is locked.
  auto model = Model({{10, "a", now}, {10, "a", now + 1}, {10, "a", now + 2000}, {10, "a", now + 1000}});
  EXPECT_TRUE(model->IsLevelUnlocked(10));
  EXPECT_FALSE(model->IsLevelUnlocked(11));
  EXPECT_FALSE(model->IsLevelUnlocked(41));
  using Kind = ContentReleaseManager::TypeContent;
  EXPECT_EQ(ContentReleaseManager::GetAllMapContent(40, *model, Kind::ALL).size(), 4u);
  EXPECT_EQ(ContentReleaseManager::GetAllMapContent(40, *model, Kind::RELEASED),
            (std::vector<MapModel::CellPtr>{model->GetCellData(0)}));
  EXPECT_EQ(ContentReleaseManager::GetAllMapContent(40, *model, Kind::NOT_RELEASED).size(), 3u);
  // A kind outside the enumeration matches no cell.
  EXPECT_TRUE(ContentReleaseManager::GetAllMapContent(40, *model, static_cast<Kind>(7)).empty());

  // The next release: the earliest date, the first cell on equal dates.
  auto later = Model({{10, "a", now + 2000}, {10, "a", now + 1000}});
  // The choice goes by date and not by position: the second cell comes first by 1000 seconds. On a
  // tie the earlier cell is kept, so a later one must have a strictly smaller date to replace it.
  EXPECT_EQ(ContentReleaseManager::GetNextMapToRelease(*later, 20), later->GetCellData(1));
  auto equal = Model({{10, "a", now + 1000}, {10, "a", now + 1000}});
  EXPECT_EQ(ContentReleaseManager::GetNextMapToRelease(*equal, 20), equal->GetCellData(0));
  // With 0 levels of content no cell qualifies, and in the line below the only cell is already
  // released; both give null, which a caller has to expect.
  EXPECT_EQ(ContentReleaseManager::GetNextMapToRelease(*equal, 0), nullptr);
  EXPECT_EQ(ContentReleaseManager::GetNextMapToRelease(*Model({{10}}), 20), nullptr);
  int calls = 0;
  ContentReleaseManager::DoWithNextRelease(*equal, [&](const MapModel::CellPtr&) { ++calls; });
  EXPECT_EQ(calls, 0) << "no level manager is bound, so no content reaches the cells";

  // 600 levels of content: a cell starting at 601 is left out of every filter, one at 600 is not.
  auto beyond = Model({{599}, {1}, {10}});
  for (Kind kind : {Kind::ALL, Kind::RELEASED}) {
    const auto taken = ContentReleaseManager::GetAllMapContent(600, *beyond, kind);
    EXPECT_EQ(taken, (std::vector<MapModel::CellPtr>{beyond->GetCellData(0), beyond->GetCellData(1)}));
  }
  // The second cell starts at 601, one past the content, so it is left out although its date lies
  // ahead.
  auto unreleased = Model({{600}, {10, "a", now + 10}});
  EXPECT_TRUE(ContentReleaseManager::GetAllMapContent(600, *unreleased, Kind::NOT_RELEASED).empty());
  // A null level manager counts as no content, so even the filter for all cells gives none.
  EXPECT_TRUE(ContentReleaseManager::GetAllMapContent(nullptr, *unreleased, Kind::ALL).empty());
}

TEST_F(MapModelTest, PathPointsOfLevelsAndTheFirstLevelOfAWorld) {
  auto model =
      Model({{40, "a", 0, Path({})},
             {2, "b", 0, Path({Type::Control, Type::World, Type::Control, Type::Level, Type::Level})},
             {2, "c", 0, Path({Type::Level, Type::World, Type::Level})},
             {3, "d", 0, Path({Type::World, Type::ComingSoon, Type::Level, Type::Level})}});
  EXPECT_TRUE(model->IsFirstLevelOfWorld(41));
  EXPECT_FALSE(model->IsFirstLevelOfWorld(42));
  EXPECT_FALSE(model->IsFirstLevelOfWorld(43)) << "a path starting with a level point";
  EXPECT_TRUE(model->IsFirstLevelOfWorld(44));
  EXPECT_FALSE(model->IsFirstLevelOfWorld(45)) << "a coming-soon point clears the world";
  EXPECT_FALSE(model->IsFirstLevelOfWorld(1)) << "an empty path";
  EXPECT_FALSE(model->IsFirstLevelOfWorld(99));

  const auto& points = model->GetCellData(1)->PathData().PointsList();
  // The level's place in its cell is matched with the level points alone: 41 is the first level of
  // the cell, and its point is at index 3, after two control points and a world point.
  EXPECT_EQ(model->GetPathPointDataForLevel(41), points[3]);
  EXPECT_EQ(model->GetPathPointDataForLevel(42), points[4]);
  // The last cell claims 3 levels but its path has two level points, so 45 and 46 find theirs and
  // 47 gets null.
  EXPECT_EQ(model->GetPathPointDataForLevel(47), nullptr) << "fewer level points than levels";
  EXPECT_EQ(model->GetPathPointDataForLevel(1), nullptr);
  EXPECT_EQ(model->GetPathPointDataForLevel(48), nullptr);
}

TEST_F(MapModelTest, LoadingCopiesTheAssetTrimsTheIdAndHandsTheImagesOut) {
  const PathData first = MapModelLoader::LoadPathData("  cell_a ", {"one", "two"});
  // The images are handed out in order, and the last one repeats when there are fewer images than
  // level points: five points and two images give "one" and then "two" four times.
  EXPECT_EQ(Backgrounds(first), (std::vector<std::string>{"one", "two", "two", "two", "two"}));
  const PathData second = MapModelLoader::LoadPathData("cell_a", {"three"});
  EXPECT_EQ(Backgrounds(second), (std::vector<std::string>(5, "three")));
  EXPECT_EQ(Backgrounds(first)[0], "one") << "two loads share no point";
  // Read after both loads, the stored asset still has empty backgrounds, so the images were
  // written to copies. Writing into the asset itself would carry one cell's pictures over to the
  // next cell that uses the same path.
  auto stored = Engyn::Resources::Load<MapPathData>("MapCells/cell_a");
  ASSERT_TRUE(stored);
  EXPECT_EQ(Backgrounds(stored->PathData()), (std::vector<std::string>(5, "")));
  EXPECT_EQ(stored->PathColor(), Engyn::Color(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_EQ(first.PointsList()[3]->nextCurvePosition, Engyn::Vector3(40.f, -180.f, 0.f));
  EXPECT_TRUE(first.PointsList()[4]->hasPrevCurve);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(MapModelTest, LoadMapDataLinksTheRowsWithTheirNamesAndTheComingSoonCellFollows) {
  auto localization = std::make_shared<FakeLocalization>();
  localization->Table->Set("tid_place_1", "Mossy Hollow");
  localization->Table->Set("tid_country", "Greenwood");
  auto config = MapConfigOf(R"([
    {"map_name": "forest", "place_name": "tid_place_1", "country_name": "tid_country", "node_image": "node",
     "background_image": "bg_forest", "particles": "fx", "path": "cell_a", "release_date": 5, "total_levels": 5,
     "level_image_paths": ["bg_forest"]},
    {"map_name": "forest", "place_name": "tid_place_2", "country_name": "tid_country", "path": "cell_a",
     "total_levels": 5, "level_image_paths": ["bg_forest"]}])");
  auto cells = MapModelLoader::LoadCellsData(*config, localization);
  // The cells carry no starting levels until this call, so it comes before the model is asked
  // anything. The vector is passed on as a copy and the test keeps its own, which is why it has to
  // be cleared at the end.
  MapModelLoader::UpdateMapCellExternalData(cells);
  auto model = std::make_shared<MapModel>(cells, std::make_shared<FakeLevelProvider>());
  ASSERT_EQ(model->TotalCells(), 2);
  const auto& cell = *model->GetCellData(0);
  EXPECT_EQ(cell.WorldMapNodeName(), "forest");
  EXPECT_EQ(cell.NodeImage(), "node");
  EXPECT_EQ(cell.BackgroundImageUnlockedPath(), "bg_forest");
  EXPECT_EQ(cell.BackgroundParticles(), "fx");
  EXPECT_EQ(cell.ReleaseDateTimestamp(), 5);
  EXPECT_EQ(cell.Name(), "Mossy Hollow");
  EXPECT_EQ(cell.CountryName(), "Greenwood");
  EXPECT_EQ(model->GetCellData(1)->Name(), "tid_place_2") << "a key without text reads as itself";
  EXPECT_FALSE(cell.IsComingSoon());
  EXPECT_EQ(Backgrounds(cell.PathData()), std::vector<std::string>(5, "bg_forest"));
  EXPECT_EQ(model->GetCellExternalData(1)->StartingLevel(), 6);
  EXPECT_EQ(model->GetCellExternalData(0)->NextCellData(), model->GetCellData(1));

  auto last = model->GetCellData(1);
  auto comingSoon = MapCellData::CreateComingSoonCell(last);
  // The text changes only after the coming-soon cell exists. That cell took the text "Greenwood"
  // as its key, and since the table has nothing under it, it reads as itself and the renaming does
  // not reach it.
  localization->Table->Set("tid_country", "Renamed");
  ASSERT_TRUE(comingSoon);
  EXPECT_TRUE(comingSoon->IsComingSoon());
  EXPECT_EQ(comingSoon->NameTid(), "tid_coming_soon");
  EXPECT_EQ(comingSoon->CountryNameTid(), "Greenwood") << "the country name as it read at creation";
  EXPECT_EQ(comingSoon->CountryName(), "Greenwood");
  EXPECT_EQ(comingSoon->WorldMapNodeName(), "forest");
  EXPECT_EQ(comingSoon->TotalLevels(), 5);
  // The start follows from the last cell: 6 + 5 = 11. The link goes one way here, as the new cell
  // knows the last one but the last one does not point to it until SetNextCellData is called.
  EXPECT_EQ(comingSoon->CellExternalData().StartingLevel(), 11);
  EXPECT_EQ(comingSoon->CellExternalData().PrevCellData(), last);
  EXPECT_TRUE(comingSoon->CellExternalData().HasPrevCell());
  EXPECT_FALSE(comingSoon->CellExternalData().HasNextCell());
  EXPECT_EQ(comingSoon->CellExternalData().NextCellData(), nullptr);
  EXPECT_EQ(Backgrounds(comingSoon->PathData()), std::vector<std::string>{});

  // Cells hold each other forward only: a dropped model frees its cells.
  std::weak_ptr<MapCellData> watched = model->GetCellData(0);
  cells.clear();
  last.reset();
  comingSoon.reset();
  model.reset();
  EXPECT_TRUE(watched.expired());
}

// Faults of configuration get a safe answer and an error naming what is wrong.
TEST_F(MapModelTest, AMissingOrUnsafePathIdGivesAnEmptyPathAndAnError) {
  // The ids cover a missing asset, path separators of both kinds, a control character and blank
  // text. The hexadecimal escape ends at the underscore, since such an escape takes in all the
  // hexadecimal digits that follow it; a letter from a to f in that place would become part of it.
  for (const char* id :
       {"no_such_path", "../MapCells/cell_a", "MapCells/cell_a", "a\\b", "cell\x01_a", "", "  "}) {
    SCOPED_TRACE(id);
    host.Log().Clear();
    // The row is put together from attributes, as the backslash and the control character would
    // need escaping inside JSON text.
    auto row = MakeAttr<AttrDic>();
    row->SetValue("map_name", "a");
    row->SetValue("path", id);
    row->SetValue("total_levels", 3);
    auto rows = MakeAttr<AttrList>();
    rows->Add(row);
    auto table = MakeAttr<AttrDic>();
    table->Set("map", rows);
    auto config = MakeAttr<AttrDic>();
    config->Set("map_v3", table);
    auto model = MapModelLoader::LoadMapData(std::make_shared<MapConfig>(*config, "map_v3", "map"),
                                             std::make_shared<FakeLevelProvider>());
    ASSERT_EQ(model->TotalCells(), 1);
    EXPECT_EQ(Errors(), 0u) << "the path is read when first asked for";
    // Asking for the path triggers its loading, so the count of errors goes from 0 to 1 across
    // this line. The log was cleared at the top of the loop, so that one error belongs to this id.
    EXPECT_TRUE(model->GetCellData(0)->PathData().Empty());
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(Logged("the cell has no path"));
    EXPECT_EQ(model->GetPathPointDataForLevel(1), nullptr);
    EXPECT_FALSE(model->IsFirstLevelOfWorld(1));
    EXPECT_EQ(model->GetCellDataIndexForLevel(2), 0) << "the cell still holds its levels";
    // The view makes this a comparison of the characters; two plain char pointers would compare by
    // address.
    if (std::string_view(id) == "cell\x01_a") {
      EXPECT_TRUE(Logged("\"" + Engyn::LoggedText(id) + "\"")) << "the id is logged escaped";
    }
  }
  host.Log().Clear();
  MapModelLoader::LoadPathData("no_such_path", {});
  // The message names the asset with its folder, not the bare id that was passed in.
  EXPECT_TRUE(Logged("No map path asset \"MapCells/no_such_path\""));
}

TEST_F(MapModelTest, LevelPointsWithoutImagesGetNoBackground) {
  const PathData path = MapModelLoader::LoadPathData("cell_a", {});
  EXPECT_EQ(Backgrounds(path), (std::vector<std::string>(5, "")));
  EXPECT_TRUE(Logged("The map path \"cell_a\" has level points but no level images"));
  host.Log().Clear();
  // This path has no level points, so the absence of images is no fault. The log is cleared first
  // because the error of the load above would be counted as well.
  EXPECT_TRUE(MapModelLoader::LoadPathData("EndPath", {}).GetFirstPoint()->levelBackground.empty());
  EXPECT_EQ(Errors(), 0u) << "a path without level points needs no image";
}

TEST_F(MapModelTest, AModelWithoutCellsAnswersNone) {
  // The two ways to get an empty model: no configuration at all, and a table without rows, there
  // also without a provider. The fallback to the first cell has nothing to fall back on, so
  // GetCellDataForLevel gives null.
  for (const auto& model : {MapModelLoader::LoadMapData(nullptr, std::make_shared<FakeLevelProvider>()),
                            MapModelLoader::LoadMapData(MapConfigOf("[]"), nullptr)}) {
    EXPECT_EQ(model->TotalCells(), 0);
    EXPECT_EQ(model->GetCellDataForLevel(1), nullptr);
    EXPECT_EQ(model->GetCellDataIndexForLevel(1), MapModel::kInvalidWorldIndex);
    EXPECT_EQ(model->GetPathPointDataForLevel(1), nullptr);
    EXPECT_FALSE(model->IsLevelUnlocked(1));
  }
  EXPECT_TRUE(Logged("The map has no cells"));
}

TEST_F(MapModelTest, ARowWithoutPositiveTotalHoldsNoLevel) {
  auto model = MapModelLoader::LoadMapData(MapConfigOf(R"([
    {"map_name": "a", "place_name": "first", "path": "cell_a", "total_levels": 5, "level_image_paths": ["x"]},
    {"map_name": "a", "place_name": "zero", "path": "cell_a", "total_levels": 0, "level_image_paths": ["x"]},
    {"map_name": "a", "place_name": "negative", "path": "cell_a", "total_levels": -7, "level_image_paths": ["x"]},
    {"map_name": "a", "place_name": "last", "path": "cell_a", "total_levels": 5, "level_image_paths": ["x"]}])"),
                                           std::make_shared<FakeLevelProvider>());
  // The messages number the rows from 1, while the model counts cells from 0, so row 2 is the cell
  // at index 1.
  EXPECT_TRUE(Logged("Map row 2 (\"zero\"): \"total_levels\" 0 is not positive; the cell holds no level"));
  EXPECT_TRUE(Logged("Map row 3 (\"negative\"): \"total_levels\" -7 is not positive"));
  EXPECT_EQ(Errors(), 2u);
  // The two faulty rows keep their places but add nothing to the count, so three cells share the
  // start 6. Level 6 has to skip the two without levels and land in the cell at index 3, which
  // holds 6 to 10. The total of -7 is stored as 0; taken as it stands it would pull the later
  // starts back.
  for (int32_t i : {1, 2, 3}) EXPECT_EQ(model->GetCellExternalData(i)->StartingLevel(), 6);
  EXPECT_EQ(model->GetCellData(2)->TotalLevels(), 0);
  EXPECT_EQ(model->GetCellDataIndexForLevel(6), 3);
  EXPECT_EQ(model->GetCellDataIndexForLevel(10), 3);
  EXPECT_EQ(model->GetCellDataIndexForLevel(11), -1);
  int32_t start = 0;
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(2, start), 10);
  EXPECT_EQ(start, 1);
}

// The map the game ships: 25 cells of 20 levels over the campaign's 500, each point inside its
// cell, and the board look still keyed by the location pictures.
TEST_F(MapModelTest, TheShippedMapCoversTheCampaign) {
  // Replaces the test data root set by SetUp. It has to come before the model is asked for paths,
  // as they are loaded from this root.
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
  const std::string text =
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  AttrPtr<AttrDic> config = JsonAttrParser().ParseString(text)->AsDic()->Get("config")->AsDic();
  auto model = MapModelLoader::LoadMapData(std::make_shared<MapConfig>(*config, "map_v3", "map"),
                                           std::make_shared<StandardLevelProvider>());
  ASSERT_EQ(model->TotalCells(), 25);
  EXPECT_EQ(model->GetCellDataIndexForLevel(1), 0);
  EXPECT_EQ(model->GetCellDataIndexForLevel(500), 24);
  EXPECT_EQ(model->GetCellDataIndexForLevel(501), -1);
  for (int32_t i = 0; i < model->TotalCells(); ++i) {
    SCOPED_TRACE(i);
    const auto& cell = *model->GetCellData(i);
    EXPECT_EQ(cell.CellExternalData().StartingLevel(), 1 + 20 * i);
    int32_t levels = 0;
    for (const auto& p : cell.PathData()) {
      // The level points are counted against the 20 levels of each cell, because one point too few
      // would leave the last level without a place on the map.
      if (p->type == Type::Level) ++levels;
      EXPECT_TRUE(MapCellLayout::IsInsideCell(MapCellLayout::TransformPointInCell(p->position)));
    }
    EXPECT_EQ(levels, 20);
    EXPECT_TRUE(model->IsFirstLevelOfWorld(1 + 20 * i));
    // The first level's picture must be the same as the background of its cell.
    EXPECT_EQ(model->GetPathPointDataForLevel(1 + 20 * i)->levelBackground,
              cell.BackgroundImageUnlockedPath());
  }
  const auto& last = *model->GetCellData(24);
  PathData::PointPtr lastLevel;
  // Each level point overwrites the one before, so the loop ends with the last level point of the
  // path, which has to be the place of level 500.
  for (const auto& p : last.PathData())
    if (p->type == Type::Level) lastLevel = p;
  EXPECT_EQ(model->GetPathPointDataForLevel(500), lastLevel);
  EXPECT_EQ(last.BackgroundImageUnlockedPath(), "bg_peaks");
  int32_t start = 0;
  // The location of the cell at index 7 takes in five cells, those at index 5 to 9, which hold
  // levels 101 to 200.
  EXPECT_EQ(model->TotalLevelsAndStartingLevelForLocation(7, start), 100);
  EXPECT_EQ(start, 101);
  auto comingSoon = MapCellData::CreateComingSoonCell(model->GetCellData(24));
  EXPECT_TRUE(comingSoon->IsComingSoon());
  EXPECT_EQ(comingSoon->CellExternalData().StartingLevel(), 501);

  LevelsCustomizationConfig look(*config, "map_v3", "map");
  // Stops the test when the colour is missing, since the lines below dereference the result.
  ASSERT_TRUE(look.GetBaseColor("bg_forest"));
  // Looks the colour up by the picture that the first cell names, so a picture renamed in the map
  // but not in the look would show here.
  EXPECT_EQ(*look.GetBaseColor("bg_forest"),
            *look.GetBaseColor(model->GetCellData(0)->BackgroundImageUnlockedPath()));
  const Engyn::Color forest = *look.GetBaseColor("bg_forest");
  EXPECT_NEAR(forest.r, 0x4E / 255.f, 1e-4f);
  EXPECT_NEAR(forest.g, 0x9A / 255.f, 1e-4f);
  EXPECT_NEAR(forest.b, 0x5B / 255.f, 1e-4f);
  EXPECT_EQ(look.GetAmbianceMusic("bg_forest"), "ambiance_forest");
  // Any entry in the log fails the test, not only errors, and the message of each is printed, so
  // the shipped content has to load without a single remark.
  for (const auto& entry : host.Log().Entries()) ADD_FAILURE() << entry.message;
}
