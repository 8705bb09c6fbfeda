/*
 * Runs FileUtils on a temporary folder with real file modes, signals and size limits, so it needs
 * a POSIX system. The tests cover what is refused and with which text, how a save replaces a file,
 * how text is decoded, and how listing, patterns and copying work. Two of them let a child process
 * die in the middle of a save and then check that the old content is still there. Path operations
 * that need no files are tested last, from a table.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/io/FileUtils.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::IO::FileUtils;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
 protected:
  std::string P(const std::string& rel) const { return root + "/" + rel; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    // Goes through all levels and leaves nothing out, so a forgotten temporary shows up. The names
    // are sorted because directory order is unspecified.
    for (const auto& e : fs::recursive_directory_iterator(root))
      names.push_back(e.path().lexically_relative(root));
    std::sort(names.begin(), names.end());
    return names;
  }
  // Must stay declared before `root`, because members are initialized in that order and `root` is
  // taken from it.
  Engyn::Testing::TempFolder folder{"file_utils"};
  std::string root = folder.Path().string();
};

void ExpectIOError(const std::function<void()>& f, const char* message) {
  try {
    f();
    // Records the failure without leaving the test, so the cases that follow still run.
    ADD_FAILURE() << "expected: " << message;
  } catch (const Engyn::IOError& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST_F(FileUtilsTest, RefusedOperationsFailWithTheirTextAndWriteNothing) {
  FileUtils::WriteAllText(P("ro.txt"), "old");
  ::chmod(P("ro.txt").c_str(), 0444);
  FileUtils::WriteAllText(P("exists.txt"), "x");
  // The operations below are refused because of the form of the path, so no server has to answer
  // here.
  const std::string url = "http://127.0.0.1:9/dir/file.txt";
  struct Case {
    const char* name;
    std::function<void()> op;
    const char* message;
  };
  // Writes report that the path is not writable, and folder operations that it is not local. The
  // copy asks for overwriting and is still refused, because that flag does not lift the write
  // protection.
  const std::vector<Case> cases = {
      {"write bytes to a URL", [&] { FileUtils::WriteAllBytes(url, Bytes{1}); },
       "Path needs to be writable."},
      {"write text to a URL", [&] { FileUtils::WriteAllText(url, "a"); }, "Path needs to be writable."},
      {"write to a read-only file", [&] { FileUtils::WriteAllText(P("ro.txt"), "new"); },
       "Path needs to be writable."},
      {"copy onto a read-only file", [&] { FileUtils::CopyFile(P("exists.txt"), P("ro.txt"), true); },
       "Path needs to be writable."},
      {"create an existing file", [&] { FileUtils::CreateFile(P("exists.txt")); }, "File already exists."},
      {"create a directory at a URL", [&] { FileUtils::CreateDirectory(url); }, "Path needs to be local."},
      {"list a URL", [&] { FileUtils::GetFilesInDirectory(url); }, "Path needs to be local."},
      {"find under a URL", [&] { FileUtils::Find(url); }, "Path needs to be local."},
      {"copy a set to a URL", [&] { FileUtils::Copy(P("*.txt"), url); }, "Path needs to be local."},
      {"rename under a URL", [&] { FileUtils::ReplaceFileNames(url, "*", {}); }, "Path needs to be local."},
      {"compare with a URL", [&] { FileUtils::CompareFiles(url, P("exists.txt")); },
       "Path needs to be local."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectIOError(c.op, c.message);
  }
  EXPECT_EQ(FileUtils::ReadAllText(P("ro.txt")), "old");
  EXPECT_EQ(FileUtils::ReadAllText(P("exists.txt")), "x");
  // Neither a new file nor a temporary may be left after the refusals.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"exists.txt", "ro.txt"}));
}

TEST_F(FileUtilsTest, WritesCreateTheirDirectoryAndReplaceTheWholeContent) {
  std::string path = P("a/b/c.txt");
  FileUtils::WriteAllText(path, "first, longer content");
  // Shorter than the first text, so old bytes would remain at the end if the file were only
  // overwritten in place.
  FileUtils::WriteAllText(path, "h\xC3\xA9");
  EXPECT_EQ(FileUtils::ReadAllBytes(path), (Bytes{'h', 0xC3, 0xA9}));  // no byte-order mark
  EXPECT_EQ(FileUtils::FileSize(path), 3);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "a/b", "a/b/c.txt"}));  // no temporary left

  // A private file stays private when it is replaced.
  ::chmod(path.c_str(), 0600);
  // A save that renames a new file into place would bring that file's own mode along, so the old
  // mode has to be carried over.
  FileUtils::WriteAllBytes(path, Bytes{1, 2});
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type, which st_mode also holds.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The flag allows replacing an existing file, which ends up empty.
  FileUtils::CreateFile(path, true);
  EXPECT_EQ(FileUtils::FileSize(path), 0);
  FileUtils::CreateFile(P("new/empty.txt"));
  EXPECT_TRUE(FileUtils::ExistsFile(P("new/empty.txt")));
}

TEST_F(FileUtilsTest, TextReadsHonourByteOrderMarks) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string text;
  };
  // A byte-order mark selects the decoding and does not become part of the text. In the big-endian
  // case D8 3D DE 00 is a surrogate pair, which has to be joined into one character of four UTF-8
  // bytes, F0 9F 98 80. A malformed byte becomes U+FFFD and does not fail the read.
  const std::vector<Case> cases = {
      {"plain", {'a', 'b'}, "ab"},
      {"UTF-8 mark", {0xEF, 0xBB, 0xBF, 'a'}, "a"},
      {"UTF-16 little-endian", {0xFF, 0xFE, 'a', 0, 0xE9, 0}, "a\xC3\xA9"},
      {"UTF-16 big-endian", {0xFE, 0xFF, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00}, "a\xF0\x9F\x98\x80"},
      {"malformed UTF-8", {'a', 0xFF}, "a\xEF\xBF\xBD"},
      {"zero-width spaces are kept locally",
       {0xE2, 0x80, 0x8B, 'a'},
       "\xE2\x80\x8B"
       "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileUtils::WriteAllBytes(P("t.txt"), c.bytes);
    EXPECT_EQ(FileUtils::ReadAllText(P("t.txt")), c.text);
  }
  EXPECT_THROW(FileUtils::ReadAllText(P("missing.txt")), Engyn::FileNotFoundError);
}

TEST_F(FileUtilsTest, CopiesAndDeletionsReportWhenTheyDidNothing) {
  FileUtils::WriteAllText(P("from.txt"), "from");
  FileUtils::WriteAllText(P("to.txt"), "to");
  // Without the overwrite flag an existing target is no error: the copy returns false and leaves
  // it alone.
  EXPECT_FALSE(FileUtils::CopyFile(P("from.txt"), P("to.txt")));
  EXPECT_EQ(FileUtils::ReadAllText(P("to.txt")), "to");
  EXPECT_TRUE(FileUtils::CopyFile(P("from.txt"), P("to.txt"), true));
  EXPECT_EQ(FileUtils::ReadAllText(P("to.txt")), "from");
  EXPECT_TRUE(FileUtils::CopyFile(P("from.txt"), P("sub/copy.txt")));

  EXPECT_FALSE(FileUtils::DeleteFile(P("missing.txt")));
  EXPECT_FALSE(FileUtils::DeleteFile(P("sub")));  // a directory is no file
  EXPECT_FALSE(FileUtils::DeleteFile("http://127.0.0.1:9/x"));
  EXPECT_TRUE(FileUtils::DeleteFile(P("to.txt")));
  EXPECT_FALSE(FileUtils::ExistsFile(P("to.txt")));
  EXPECT_FALSE(FileUtils::DeleteDirectory(P("nowhere")));
  // The folder still holds copy.txt, so deleting it takes the content along.
  EXPECT_TRUE(FileUtils::DeleteDirectory(P("sub")));
  EXPECT_FALSE(FileUtils::ExistsDirectory(P("sub")));
}

// Saves more than the process may write to one file, so that the kernel stops it with SIGXFSZ
// part-way. It belongs in a child process, because it lowers the limit for good and ends by signal
// or exit.
void SaveUnderSizeLimit(const std::string& path, const std::string& content) {
  ::signal(SIGXFSZ, SIG_DFL);
  // Soft and hard limit both go down to 4096 bytes, and an ordinary process cannot raise a hard
  // limit again.
  rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  FileUtils::WriteAllText(path, content);
  // Reached only if the save went through; the caller then sees a normal exit where it expects a
  // signal.
  std::exit(0);
}

// The child is killed by the file-size limit in the middle of writing the new content.
TEST_F(FileUtilsTest, ASaveCutShortLeavesTheOldContent) {
  std::string path = P("save.json");
  FileUtils::WriteAllText(path, "old content");
  const std::string big(1 << 20, 'n');
  // In this style the child starts the test program afresh instead of going on from a fork of a
  // process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SaveUnderSizeLimit(path, big), ::testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(FileUtils::ReadAllText(path), "old content");

  // A write that fails without a crash reports it and leaves no temporary behind.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // With the signal ignored, a write past the limit returns an error and the process lives on, so
  // the failure can be tested right here.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. Keeping the hard one is what lets the saved limit be put back
  // below.
  rlimit limit{4096, saved.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_THROW(FileUtils::WriteAllText(path, big), Engyn::IOError);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(FileUtils::ReadAllText(path), "old content");
  size_t files = 0;
  // Adds one for each entry that is not the saved file itself.
  for (const auto& e : fs::directory_iterator(root)) files += e.path().filename() != "save.json";
  EXPECT_LE(files, 1u);  // at most the crashed child's temporary
}

// A write killed before its rename leaves a temporary; the next write into the folder removes it.
TEST_F(FileUtilsTest, TheNextWriteRemovesTheTemporaryOfAKilledOne) {
  const std::string path = P("save.json");
  FileUtils::WriteAllText(path, "old content");
  pid_t child = ::fork();  // the same folder: a death test would run the test again elsewhere
  // The child ends inside this call, by signal or by exit, and so never runs the parent's lines
  // below.
  if (child == 0) SaveUnderSizeLimit(path, std::string(1 << 20, 'n'));
  int status = 0;
  // Waits until the child is dead, since its temporary can be counted only then.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  // The save file and one temporary. Without this check the removal below could pass with nothing
  // to remove.
  ASSERT_EQ(Entries().size(), 2u);

  auto lock = Engyn::DataFolderLock::TryAcquire(root);  // no other app can be mid-save here
  ASSERT_TRUE(lock);
  FileUtils::WriteAllText(P("other.json"), "x");
  // The temporary is gone, and .lock is there because the lock is held in this folder.
  EXPECT_EQ(Entries(), (std::vector<std::string>{".lock", "other.json", "save.json"}));
  EXPECT_EQ(FileUtils::ReadAllText(path), "old content");
}

TEST_F(FileUtilsTest, MadeDirectoriesAreTheUsersAlone) {
  FileUtils::CreateDirectory(P("a/b"));
  // Both levels are checked, because the outer folder is made on the way and needs the same mode.
  for (const char* dir : {"a", "a/b"}) {
    struct stat st {};
    ASSERT_EQ(::stat(P(dir).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
  }
}

TEST_F(FileUtilsTest, ANameWithPatternLettersIsListedLikeAnyOther) {
  // A leading '*' used to be taken as the pattern's star, and the name was never listed.
  for (const char* name : {"*x.txt", "[y].txt", "?z.txt"}) FileUtils::WriteAllText(P("w/") + name, "1");
  auto listed = FileUtils::GetFilesInDirectory(P("w"));
  ASSERT_TRUE(listed.has_value());
  // The order is by byte value: '*' is 0x2A, '?' is 0x3F and '[' is 0x5B.
  EXPECT_EQ(*listed, (std::vector<std::string>{P("w/*x.txt"), P("w/?z.txt"), P("w/[y].txt")}));
}

TEST_F(FileUtilsTest, ListingAndFinding) {
  FileUtils::WriteAllText(P("d/a.txt"), "1");
  FileUtils::WriteAllText(P("d/b.bin"), "2");
  FileUtils::WriteAllText(P("d/sub/c.txt"), "3");
  auto direct = FileUtils::GetFilesInDirectory(P("d"));
  ASSERT_TRUE(direct.has_value());
  // The listing stays on one level, so the file in d/sub is not in it.
  EXPECT_EQ(*direct, (std::vector<std::string>{P("d/a.txt"), P("d/b.bin")}));
  // A missing folder gives no value at all, which a caller can tell from an empty list.
  EXPECT_FALSE(FileUtils::GetFilesInDirectory(P("missing")).has_value());

  std::optional<std::string> dir;
  // A folder without a pattern is searched through all its levels, and `dir` receives it with a
  // closing slash.
  EXPECT_EQ(FileUtils::Find(P("d"), dir),
            (std::vector<std::string>{P("d/a.txt"), P("d/b.bin"), P("d/sub/c.txt")}));
  EXPECT_EQ(dir, P("d/"));
  EXPECT_EQ(FileUtils::Find(P("d/*.txt"), dir), (std::vector<std::string>{P("d/a.txt")}));
  // The double star needs at least one folder in between: d/sub/c.txt matches, d/a.txt does not.
  EXPECT_EQ(FileUtils::Find(P("d/**/*.txt"), dir), (std::vector<std::string>{P("d/sub/c.txt")}));
  EXPECT_EQ(FileUtils::Find(P("d/a.txt"), dir), (std::vector<std::string>{P("d/a.txt")}));
  // A plain file path has no base folder, so the value left by the earlier calls has to be
  // cleared.
  EXPECT_FALSE(dir.has_value());

  EXPECT_FALSE(FileUtils::IsDirectoryEmpty(P("d")));
  FileUtils::CreateDirectory(P("e/f"));
  EXPECT_TRUE(FileUtils::IsDirectoryEmpty(P("e/f")));
  // A missing folder does not count as empty.
  EXPECT_FALSE(FileUtils::IsDirectoryEmpty(P("nowhere")));

  FileUtils::Copy(P("d/*.txt"), P("copy"));
  EXPECT_EQ(FileUtils::ReadAllText(P("copy/a.txt")), "1");
  // Compare returns only the pairs that differ, from source to target, so equal sets give an empty
  // map.
  EXPECT_TRUE(FileUtils::Compare(P("d/*.txt"), P("copy")).empty());
  FileUtils::WriteAllText(P("copy/a.txt"), "changed");
  EXPECT_EQ(FileUtils::Compare(P("d/*.txt"), P("copy")),
            (std::map<std::string, std::string>{{P("d/a.txt"), P("copy/a.txt")}}));

  // The wildcard picks the files, through all levels, and the regular expression then changes
  // their names. b.bin does not match and keeps its name.
  FileUtils::ReplaceFileNames(P("d"), "*.txt", {{"\\.txt$", ".md"}});
  EXPECT_TRUE(FileUtils::ExistsFile(P("d/a.md")));
  EXPECT_TRUE(FileUtils::ExistsFile(P("d/sub/c.md")));
  EXPECT_TRUE(FileUtils::ExistsFile(P("d/b.bin")));
}

TEST_F(FileUtilsTest, ContentChecks) {
  // Both files hold two zero bytes among 700, one pair at 600 and the other at 10. Only the early
  // pair makes a file binary, so the check looks at the start and not at the whole content.
  Bytes late(700, 'x'), early(700, 'x');
  late[600] = late[601] = 0;
  early[10] = early[11] = 0;
  FileUtils::WriteAllBytes(P("late"), late);
  FileUtils::WriteAllBytes(P("early"), early);
  EXPECT_FALSE(FileUtils::IsBinary(P("late")));
  EXPECT_TRUE(FileUtils::IsBinary(P("early")));

  // Two missing files compare as equal, while one missing file differs from one that exists.
  EXPECT_TRUE(FileUtils::CompareFiles(P("none1"), P("none2")));
  EXPECT_FALSE(FileUtils::CompareFiles(P("late"), P("none")));
  // Both files are 700 bytes long, so comparing sizes alone would not tell them apart.
  EXPECT_FALSE(FileUtils::CompareFiles(P("late"), P("early")));
  FileUtils::CopyFile(P("late"), P("late2"));
  EXPECT_TRUE(FileUtils::CompareFiles(P("late"), P("late2")));

  EXPECT_TRUE(FileUtils::IsWritable(P("late")));
  // A missing path counts as writable, since a write can create it.
  EXPECT_TRUE(FileUtils::IsWritable(P("missing")));
  ::chmod(P("late").c_str(), 0444);
  EXPECT_FALSE(FileUtils::IsWritable(P("late")));
  // The size of a URL is reported as 0 and not as an error.
  EXPECT_EQ(FileUtils::FileSize("http://127.0.0.1:9/x"), 0);
}

TEST(FileUtilsPaths, PureTextOperations) {
  struct Case {
    std::string got, expected;
  };
  // Combine joins local paths with one slash, and an absolute second part wins. On a URL it
  // resolves like a relative link: the text after the last slash is replaced, so a/b with c gives
  // a/c, while a/b/ with c gives a/b/c. MakeRelativePath also takes a base without a closing slash
  // as a file, so the way from /a/b/file to /a/c goes up one level, and %20 comes out as a space.
  // With different schemes the target is returned whole.
  const Case cases[] = {
      {Engyn::BoolText(FileUtils::IsUrl("http://a/b")), "True"},
      {Engyn::BoolText(FileUtils::IsUrl("file:///a")), "True"},
      {Engyn::BoolText(FileUtils::IsUrl("C:/dir/file")), "False"},
      {Engyn::BoolText(FileUtils::IsUrl("/data/file")), "False"},
      {FileUtils::Combine("/data", "x.json"), "/data/x.json"},
      {FileUtils::Combine("/data/", "x.json"), "/data/x.json"},
      {FileUtils::Combine("/data", "/abs"), "/abs"},
      {FileUtils::Combine("", "x"), "x"},
      {FileUtils::Combine("http://h/a/b", "c"), "http://h/a/c"},
      {FileUtils::Combine("http://h/a/b/", "c?q=1"), "http://h/a/b/c?q=1"},
      {FileUtils::Combine("http://h/a/b", "../c"), "http://h/c"},
      {FileUtils::Combine("http://h/a/b", "/root"), "http://h/root"},
      {FileUtils::Combine("http://h/a/b", "https://o/p"), "https://o/p"},
      {FileUtils::GetWildcardBasePath("a/b/*.txt"), "a/b"},
      {FileUtils::GetWildcardBasePath("*.txt"), ""},
      {FileUtils::GetWildcardBasePath("a/b/"), "a/b"},
      {FileUtils::CleanPath("a/b//"), "a/b"},
      {FileUtils::SetDefaultFileName("out/", "f.txt"), "out/f.txt"},
      {FileUtils::SetDefaultFileName("/nonexistent/f", "g"), "/nonexistent/f"},
      {FileUtils::MakeRelativePath("/a/b/", "/a/b/c/d.txt"), "c/d.txt"},
      {FileUtils::MakeRelativePath("/a/b/file", "/a/c/e%20f"), "../c/e f"},
      {FileUtils::MakeRelativePath("http://h/a/", "file:///a/x"), "file:///a/x"},
      {FileUtils::MakeRelativePath("http://h/a/", "http://h/a/b/c"), "b/c"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  for (const char* name : {"fromPath", "toPath"}) {
    try {
      // Only one argument is empty in each round, so the error has to name that one.
      std::string from = name == std::string("fromPath") ? "" : "/a";
      FileUtils::MakeRelativePath(from, from.empty() ? "/a" : "");
      ADD_FAILURE();
    } catch (const Engyn::ArgumentNullError& e) {
      // The text of this error is the bare parameter name.
      EXPECT_STREQ(e.what(), name);
    }
  }
}

}  // namespace
