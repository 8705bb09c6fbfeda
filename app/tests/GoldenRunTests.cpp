// The loading scene booted headless for a fixed run, summed up as one hash: a change in the
// lifecycle or the loading order shows as one failing line. The stored value changes only
// through `scripts/golden --update`, which sets MG_GOLDEN_UPDATE for this test alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "framework/hardware/AppBuildInfo.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/testing/Files.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;
using Engyn::Testing::ReadFile;

constexpr int kFrames = 240;
constexpr double kFrameTime = 1.0 / 60.0;
const fs::path kStored = fs::path(MG_SOURCE_DIR) / "app" / "tests" / "data" / "golden-run.hash";

std::string Number(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, end);
}

// Texts that name the run's own folder would differ from run to run.
std::string WithoutFolder(std::string text, const std::string& folder) {
  for (size_t at; !folder.empty() && (at = text.find(folder)) != std::string::npos;)
    text.replace(at, folder.size(), "<data>");
  return text;
}

void Describe(const SceneObject& o, int depth, std::string& out) {
  const Transform& t = o.GetTransform();
  const Vector3 p = t.LocalPosition(), s = t.LocalScale();
  const Quaternion r = t.LocalRotation();
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + o.Name() + (o.ActiveSelf() ? " on" : " off") +
         " p(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ") r(" + Number(r.x) + "," +
         Number(r.y) + "," + Number(r.z) + "," + Number(r.w) + ") s(" + Number(s.x) + "," + Number(s.y) +
         "," + Number(s.z) + ")\n";
  for (const auto& c : o.Components()) {
    out += std::string(static_cast<size_t>(depth) * 2 + 2, ' ') + "+ " + c->GetType().FullName();
    if (auto* b = dynamic_cast<const Behaviour*>(c.get())) out += b->Enabled() ? " enabled" : " disabled";
    out += "\n";
  }
  for (const auto& child : t.Children()) Describe(*child, depth + 1, out);
}

uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

class GoldenRun : public Mossglyphs::Testing::AppTest {};

TEST_F(GoldenRun, TheLoadingSceneBootsTheSameWay) {
  std::string description;
  {
    // The scene tree, the persistent scene first, then the loaded ones in order.
    auto describeScenes = [&](int frame) {
      description += "frame " + std::to_string(frame) + "\n";
      for (const Scene* scene : game->GetEngine().LoadedScenes()) {
        description += "scene " + scene->Name() + (scene->IsPersistent() ? " (persistent)" : "") + "\n";
        for (const auto& root : scene->Roots()) Describe(*root, 1, description);
      }
    };
    testing::internal::CaptureStdout();
    HeadlessHost& host = BootHeadless({kFrameTime, 1, true});
    int loadedAt = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      host.Step();
      Mossglyphs::Terminal::AfterFrame();
      if (!loadedAt && Mossglyphs::Terminal::Result().loaded) loadedAt = frame;
      if (frame == 1 || frame == kFrames) describeScenes(frame);  // the loading scene, then the end
    }
    Mossglyphs::Terminal::Finish();
    const std::string terminal = testing::internal::GetCapturedStdout();
    // What the services show: the terminal, the outcome, the app, the saved data.
    const auto& outcome = Mossglyphs::Terminal::Result();
    description += "terminal\n" + terminal;
    description +=
        "loaded at frame " + std::to_string(loadedAt) + " failure " + outcome.failure.value_or("none") + "\n";
    description += std::string("quit ") + (App::Current().QuitRequested() ? "yes" : "no") + "\n";
    for (const auto& url : App::Current().OpenedUrls()) description += "url " + url + "\n";
    Prefs::Current().SaveNow();
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(data.Path()))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
      description += "file " + f.lexically_relative(data.Path()).string() + "\n" + ReadFile(f);
    // The log, in order.
    for (const auto& entry : host.Log().Entries())
      description += "log " + std::to_string(static_cast<int>(entry.type)) + " " + entry.message + "\n";
  }
  description = WithoutFolder(description, data.Path().string());
  // The build number counts the commits: the crash reporter's "last_app_version" keeps it, and
  // the app rater's record (JSON kept inside a preference, so its quotes come escaped).
  const std::string number(Lanternfold::Hardware::AppBuildInfo::BuildNumber());
  for (const std::string quote : {"\"", "\\\""}) {
    const std::string build = quote + number + quote;
    for (size_t at; (at = description.find(build)) != std::string::npos;)
      description.replace(at, build.size(), quote + "<build>" + quote);
  }

  const std::string hash = Hex(Fnv1a(description));
  const fs::path written = fs::path(testing::TempDir()) / "golden-run.txt";
  std::ofstream(written, std::ios::binary) << description;
  if (const char* update = std::getenv("MG_GOLDEN_UPDATE"); update && std::string_view(update) == "1") {
    std::ofstream(kStored, std::ios::binary) << hash << "\n";
    std::printf("golden run: stored %s in %s\n", hash.c_str(), kStored.c_str());
    return;
  }
  std::string stored = ReadFile(kStored);
  while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
  EXPECT_EQ(hash, stored) << "the loading scene's run changed (described in " << written.string()
                          << "); when on purpose, run scripts/golden --update";
}

}  // namespace
