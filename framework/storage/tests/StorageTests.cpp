/*
 * Exercises the attribute storages against real files in a temporary folder: which keys they
 * accept, what they write and with which permissions, and how they treat missing or damaged data.
 * The StorageTest fixture gives each test its own folder, preferences and freshly reset paths.
 * Several tests build a second storage over the same files, so that a value read through it must
 * have come from disk. The last test kills a forked child in mid-save and therefore needs POSIX.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/storage/FileAttrStorage.hpp"
#include "framework/storage/KeychainAttrStorage.hpp"
#include "framework/storage/KeychainBridge.hpp"
#include "framework/storage/PersistentAttrStorage.hpp"
#include "framework/storage/PlayerPrefsAttrStorage.hpp"
#include "framework/storage/StorageInstaller.hpp"
#include "framework/storage/TransitionAttrStorage.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Lanternfold::IO::FileUtils;
using Lanternfold::IO::PathsManager;
using Lanternfold::Storage::StorageInstaller;
namespace fs = std::filesystem;

AttrPtr<Attr> Dic(const std::string& key, int32_t value) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(key, value);
  return dic;
}

// The attribute must be a non-null dictionary that holds the key; neither is checked here.
int32_t Read(const AttrPtr<Attr>& attr, const std::string& key) {
  return attr->AsDic()->GetValue(key)->ToInt();
}

// The mask drops the file type and keeps the permission bits. The struct starts zeroed, so a path
// that cannot be read gives 0, which matches neither 0600 nor 0700.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// A temporary app: persistent folder, preferences on disk there, paths known.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Preferences and paths are reached through static calls and would otherwise carry over from
    // one test to the next.
    Engyn::Prefs::SetCurrent(Engyn::Prefs::Open(root));
    PathsManager::ResetForTests();
  }
  void TearDown() override {
    PathsManager::ResetForTests();
    Engyn::Prefs::SetCurrent(nullptr);
  }
  // The order of these three members matters: root is read from folder, and app is built from
  // root. They are destroyed in reverse, so the folder outlives the app that uses it.
  Engyn::Testing::TempFolder folder{"storage"};
  std::string root = folder.Path().string();
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(root)};
};

TEST_F(StorageTest, FileStorageKeysStayInsideTheRoot) {
  FileAttrStorage storage(root + "/store");
  // Dots inside a name are allowed: "a..b" is one ordinary segment, unlike a segment that is just
  // "..".
  const std::vector<std::string> good = {"a", "a.json", ".hidden", "a..b", "dir/sub/key"};
  for (const std::string& key : good) {
    SCOPED_TRACE(key);
    storage.Save(key, Dic("v", 1));
    EXPECT_TRUE(storage.Has(key));
    EXPECT_EQ(Read(storage.Load(key), "v"), 1);
    storage.Remove(key);
    EXPECT_FALSE(storage.Has(key));
  }
  // The explicit length 3 keeps the zero byte in the last key of the first row; without it the
  // string would end at "a", which is a good key.
  const std::vector<std::string> refused = {
      "", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a\\b", "..\\x", std::string("a\0b", 3),
      // Empty and "." segments name the same file as another key, or a folder.
      ".", "./x", "x/./y", "a/.", "a//b", "a/", "//a"};
  // Every operation has to refuse a bad key, the reading ones included, so each key is run through
  // all four.
  const std::vector<std::function<void(const std::string&)>> ops = {
      [&](const std::string& k) { storage.Save(k, Dic("v", 1)); },
      [&](const std::string& k) { storage.Load(k); },
      [&](const std::string& k) { storage.Remove(k); },
      [&](const std::string& k) { storage.Has(k); },
  };
  for (const std::string& key : refused) {
    for (const auto& op : ops) EXPECT_THROW(op(key), Engyn::ArgumentError) << "key: " << key;
  }
  // Nothing reached outside the store's folder.
  for (const auto& e : fs::directory_iterator(root)) {
    std::string name = e.path().filename();
    EXPECT_TRUE(name == "store" || name == "prefs.json") << name;
  }
}

TEST_F(StorageTest, FileStorageOverAMissingRootAndSharedListings) {
  const std::string dir = root + "/later";
  // Both objects are made before the folder exists, so a missing root has to read as an empty
  // storage rather than as an error.
  FileAttrStorage first(dir), second(dir);
  EXPECT_TRUE(first.StoredKeys().empty());
  EXPECT_FALSE(first.Has("k"));
  EXPECT_EQ(first.Load("k"), nullptr);
  EXPECT_TRUE(second.StoredKeys().empty());

  first.Save("k", Dic("v", 2));  // makes the folder
  EXPECT_TRUE(FileUtils::ExistsDirectory(dir));
  // The second storage has already listed the folder as empty above, so finding "k" now shows that
  // it notices a save made through the first.
  EXPECT_EQ(second.StoredKeys(), std::vector<std::string>{"k"});
  EXPECT_TRUE(second.IsSynced());
  first.Save("sub/deep", Dic("v", 3));  // a subfolder is no stored key of the root
  second.Save("m", Dic("v", 4));
  std::vector<std::string> keys = first.StoredKeys();
  // Sorted first, so the check does not depend on the order in which keys are listed.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"k", "m"}));
  EXPECT_EQ(ModeOf(dir + "/k"), 0600u);

  // A temporary left by an interrupted save is no stored key.
  FileUtils::WriteAllText(dir + "/.k.tmpAb12Cd", "{");
  // A new storage is used so that its listing is taken after the temporary was written.
  keys = FileAttrStorage(dir).StoredKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), ".k.tmpAb12Cd"), 0);
}

TEST_F(StorageTest, PreferencesStorageUsesThePrefixedKey) {
  PlayerPrefsAttrStorage storage;
  storage.Prefix = "p";
  storage.Save("k", Dic("v", 5));
  // Prefix and key are joined without a separator: "p" and "k" give "pk".
  EXPECT_TRUE(Engyn::Prefs::Current().HasKey("pk"));
  EXPECT_TRUE(storage.Has("k"));
  EXPECT_EQ(Read(storage.Load("k"), "v"), 5);
  storage.Save("flag", MakeAttr<AttrBool>(true));
  AttrPtr<Attr> flag = storage.Load("flag");
  ASSERT_TRUE(flag && flag->IsValue());
  EXPECT_EQ(flag->AsValue()->AttrValueType(), AttrValueType::BOOL);
  EXPECT_TRUE(flag->AsValue()->ToBool());

  // Written past the storage under "p" + "empty". An empty text has to load as null, just as the
  // missing key does on the line after next.
  Engyn::Prefs::Current().SetString("pempty", "");
  EXPECT_EQ(storage.Load("empty"), nullptr);
  EXPECT_EQ(storage.Load("missing"), nullptr);
  storage.Remove("k");
  EXPECT_FALSE(storage.Has("k"));
}

TEST_F(StorageTest, AStoredTextThatDoesNotParseIsLoggedWithoutItsContent) {
  PlayerPrefsAttrStorage storage;
  // The object is cut off after a comma, so parsing must fail while the text still holds something
  // that should not be logged.
  Engyn::Prefs::Current().SetString("login", R"({"token":"s3cr3t-value",)");
  try {
    storage.Load("login");
    ADD_FAILURE();
  } catch (const Engyn::SerializationError& e) {
    // The exception's own message does carry the stored text; only the form built by
    // ExceptionText, checked below, leaves it out.
    EXPECT_EQ(std::string(e.what()), R"(Error reading data: '{"token":"s3cr3t-value",)");
    // What Log::x and the engine's exception log write.
    const std::string logged = Engyn::ExceptionText(e);
    EXPECT_EQ(logged.find("s3cr3t"), std::string::npos) << logged;
    EXPECT_TRUE(logged.starts_with("SerializationError: Error reading data\n ---> FormatError: ")) << logged;
  }
}

TEST_F(StorageTest, InstallerBindsBothTagsToOnePreferencesStorageAndKnowsThePaths) {
  auto installer = std::make_shared<StorageInstaller>();
  installer->Settings.VolatilePrefix = "vol.";
  Lanternfold::Dependency::DependencyContainer container;
  container.Install(installer);
  EXPECT_TRUE(PathsManager::IsInit());
  EXPECT_EQ(PathsManager::AppPersistentDataPath(), root);

  auto volatileStorage = container.Resolve<IAttrStorage>(StorageInstaller::VolatileTag);
  auto persistentStorage = container.Resolve<IAttrStorage>(StorageInstaller::PersistentTag);
  ASSERT_NE(volatileStorage, nullptr);
  // Compares the pointers: the persistent tag has to resolve to the very object bound under the
  // volatile one, not to a second storage over the same preferences.
  EXPECT_EQ(volatileStorage, persistentStorage);
  ASSERT_NE(dynamic_cast<PlayerPrefsAttrStorage*>(volatileStorage.get()), nullptr);

  persistentStorage->Save("LanternfoldLoginClientToken", Dic("token", 42));
  // Saved to disk at once, readable by the user alone.
  const std::string prefsFile = root + "/" + Engyn::Prefs::FileName;
  ASSERT_TRUE(FileUtils::ExistsFile(prefsFile));
  EXPECT_EQ(ModeOf(prefsFile), 0600u);
  // The storage resolved earlier still works, because it asks for the current preferences on each
  // call; the 42 it reads now comes from the reopened file.
  Engyn::Prefs::SetCurrent(Engyn::Prefs::Open(root));  // as at the next launch
  EXPECT_TRUE(Engyn::Prefs::Current().HasKey("vol.LanternfoldLoginClientToken"));
  EXPECT_EQ(Read(volatileStorage->Load("LanternfoldLoginClientToken"), "token"), 42);
}

TEST_F(StorageTest, AndroidPersistentStoreStandIn) {
  // Needed before any PersistentAttrStorage is built, since its constructor asks for the
  // persistent folder.
  PathsManager::Init();
  {
    PersistentAttrStorage storage("device-1", "custom");
    AttrPtr<Attr> absent = storage.Load("k");
    // Unlike the preferences storage, this one answers a missing key with a value of type EMPTY,
    // not with null.
    ASSERT_TRUE(absent && absent->IsValue());
    EXPECT_EQ(absent->AsValue()->AttrValueType(), AttrValueType::EMPTY);
    EXPECT_FALSE(storage.Has("k"));
    storage.Save("k", Dic("v", 6));
    EXPECT_TRUE(storage.Has("k"));
  }
  // The first storage went out of scope with the block above, so the 6 can only come from the
  // file.
  PersistentAttrStorage reopened("device-1", "custom");
  EXPECT_EQ(Read(reopened.Load("k"), "v"), 6);
  // The same device and key under another custom prefix is a separate entry.
  EXPECT_FALSE(PersistentAttrStorage("device-1", "other").Has("k"));
  const std::string file = root + "/" + Lanternfold::Storage::AndroidPersistentStore::FileName;
  EXPECT_EQ(ModeOf(file), 0600u);
  reopened.Remove("k");
  EXPECT_FALSE(reopened.Has("k"));
  reopened.Dispose();
  EXPECT_THROW(reopened.Has("k"), Engyn::ObjectDisposedError);

  // A damaged file is dropped, not fatal.
  FileUtils::WriteAllBytes(file, std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 0x01});
  // Built anew because the disposed object would throw; the damaged file has to read as one
  // without the key.
  EXPECT_FALSE(PersistentAttrStorage("device-1", "custom").Has("k"));
}

// The desktop's keychain: a file of its own, the user's alone, apart from the preferences.
TEST_F(StorageTest, KeychainItemsLiveInTheirOwnPrivateFile) {
  KeychainAttrStorage storage("p");
  EXPECT_FALSE(storage.Has("k"));
  EXPECT_EQ(storage.Load("k"), nullptr);
  storage.Save("k", Dic("v", 1));
  EXPECT_EQ(Read(storage.Load("k"), "v"), 1);
  EXPECT_EQ(Read(KeychainAttrStorage("p").Load("k"), "v"), 1) << "read back from the file";
  EXPECT_FALSE(KeychainAttrStorage("q").Has("k")) << "another prefix";
  const fs::path file = Lanternfold::Storage::KeychainBridge::FilePath();
  EXPECT_EQ(file, fs::path(root) / "secrets" / "keychain.json");
  EXPECT_EQ(ModeOf(file.string()), 0600u);
  EXPECT_EQ(ModeOf(file.parent_path().string()), 0700u);
  // "pk" is the name the preferences storage would use for this prefix and key, so its absence
  // shows that the item did not land there.
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey("pk"));
  storage.Remove("k");
  EXPECT_FALSE(storage.Has("k"));

  // A damaged file loses its items; it is never fatal.
  storage.Save("k", Dic("v", 2));
  FileUtils::WriteAllBytes(file.string(), std::vector<uint8_t>{'{', 'x'});
  // The same object that saved the item must now miss it, so the answer follows the file and not
  // an earlier read.
  EXPECT_FALSE(storage.Has("k"));
  // Saving over the damaged file has to make it usable again.
  storage.Save("k", Dic("v", 3));
  EXPECT_EQ(Read(storage.Load("k"), "v"), 3);
}

// Fails every save or remove when told to.
class FailingStorage final : public Engyn::Object, public IAttrStorage {
 public:
  // Checked before inner is touched, so a failed call leaves the stored value as it was. Load and
  // Has ignore the flag.
  bool fail = false;
  PlayerPrefsAttrStorage inner;
  AttrPtr<Attr> Load(const std::string& key) override { return inner.Load(key); }
  void Save(const std::string& key, const AttrPtr<Attr>& attr) override {
    if (fail) throw Engyn::IOError("disk full");
    inner.Save(key, attr);
  }
  void Remove(const std::string& key) override {
    if (fail) throw Engyn::IOError("disk full");
    inner.Remove(key);
  }
  bool Has(const std::string& key) override { return inner.Has(key); }
};

TEST_F(StorageTest, TransitionStorageMovesKeysAndStaysConsistentOnFailure) {
  // The file storage plays From and the failing one To, the side whose errors have to be undone.
  auto from = std::make_shared<FileAttrStorage>(root + "/new");
  auto to = std::make_shared<FailingStorage>();
  TransitionAttrStorage storage(from, to);

  to->Save("only-old", Dic("v", 1));
  // From lacks the key, so the load takes the 1 from To and copies it into From.
  EXPECT_EQ(Read(storage.Load("only-old"), "v"), 1);
  EXPECT_TRUE(from->Has("only-old"));

  from->Save("both", Dic("v", 2));
  to->Save("both", Dic("v", 3));
  // When both sides hold the key From wins: the load returns 2 and overwrites the 3 in To.
  EXPECT_EQ(Read(storage.Load("both"), "v"), 2);
  EXPECT_EQ(Read(to->Load("both"), "v"), 2);

  to->fail = true;
  // From briefly holds 9; when To throws, the 2 read beforehand is written back and the error is
  // passed on.
  EXPECT_THROW(storage.Save("both", Dic("v", 9)), Engyn::IOError);
  EXPECT_EQ(Read(from->Load("both"), "v"), 2);
  // This key had no old value, so undoing the save means removing it from From.
  EXPECT_THROW(storage.Save("fresh", Dic("v", 9)), Engyn::IOError);
  EXPECT_FALSE(from->Has("fresh"));
  // From's entry is deleted first and then saved again from the value read before the removal.
  EXPECT_THROW(storage.Remove("both"), Engyn::IOError);
  EXPECT_EQ(Read(from->Load("both"), "v"), 2);
}

}  // namespace

namespace {

// A save killed between writing and renaming leaves a temporary; it goes when the storage opens.
TEST_F(StorageTest, TemporariesOfAKilledSaveGoWhenTheStorageOpens) {
  const std::string dir = root + "/store";
  FileAttrStorage(dir).Save("k", Dic("v", 1));
  // Killed between writing and renaming: a child process that ends in the middle of the save.
  pid_t child = ::fork();
  if (child == 0) {
    // The callback ends the child before the new text replaces the old file. _Exit runs no
    // destructors, so the child does not delete the temporary folder that the parent still uses.
    Engyn::AtomicFile::Write(dir + "/k", "{\"v\":2}", fs::perms::owner_read | fs::perms::owner_write,
                             [](const fs::path&) { std::_Exit(9); });
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Status 9 shows that the child ended in the callback; a save that ran to its end would give 0.
  ASSERT_EQ(WEXITSTATUS(status), 9);
  size_t temporaries = 0;
  // The comparison adds 1 for each entry not named "k", so this counts leftovers without knowing
  // their names.
  for (const auto& e : fs::directory_iterator(dir)) temporaries += e.path().filename() != "k";
  ASSERT_EQ(temporaries, 1u);
  // Without the data folder's lock another app could be mid-save: nothing is removed.
  EXPECT_EQ(FileAttrStorage(dir).StoredKeys(), std::vector<std::string>{"k"});
  // Two entries remain, "k" and the temporary: opening a storage without the lock has hidden the
  // leftover from the keys but not deleted it.
  ASSERT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

  // The lock is taken on the app's root, the parent of the storage folder, and must be held before
  // the storage below is opened.
  auto lock = Engyn::DataFolderLock::TryAcquire(root);
  ASSERT_TRUE(lock);
  FileAttrStorage reopened(dir);
  EXPECT_EQ(reopened.StoredKeys(), std::vector<std::string>{"k"});
  // Still 1: the 2 written by the child never replaced the saved file.
  EXPECT_EQ(Read(reopened.Load("k"), "v"), 1);
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "k");
}

}  // namespace
