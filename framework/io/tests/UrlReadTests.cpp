/*
 * Exercises FileUtils reads of file, http and unsupported URLs. The HTTP cases talk to a loopback
 * server inside the test process, which replies with a canned response from its own thread or, in
 * the timeout case, never replies. Failures are caught as text, so the tests can check both what
 * an error message says and what it leaves out.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "framework/io/FileUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::IO::FileUtils;
using Bytes = std::vector<uint8_t>;

// A loopback socket that listens; it answers only when told to.
class LocalServer {
 public:
  LocalServer() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(_fd, 4);
    // The address was bound with port 0, so the kernel picked a free port; it has to be read back
    // before Url can name it.
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
  }
  ~LocalServer() {
    // The join waits for every promised connection, so count must match the requests a test really
    // makes: a thread still blocked in accept would hang here.
    if (_thread.joinable()) _thread.join();
    ::close(_fd);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

  // Answers the next `count` connections with `response`.
  void Answer(std::string response, int count = 1) {
    // Call this once per server: assigning over a thread that is still joinable terminates the
    // program.
    _thread = std::thread([this, response, count] {
      for (int i = 0; i < count; ++i) {
        int client = ::accept(_fd, nullptr, nullptr);
        if (client < 0) return;
        char buf[4096];
        std::string request;
        // A request may arrive in pieces, so reading goes on until the blank line that ends its
        // headers.
        while (request.find("\r\n\r\n") == std::string::npos) {
          ssize_t n = ::recv(client, buf, sizeof buf, 0);
          if (n <= 0) break;
          request.append(buf, static_cast<size_t>(n));
        }
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(client);
      }
    });
  }

 private:
  int _fd = -1;
  int _port = 0;
  std::thread _thread;
};

std::string IOErrorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const Engyn::IOError& e) {
    return e.what();
  }
  // This text holds none of the expected words, so a missing exception fails the caller's positive
  // search.
  return "no IOError";
}

TEST(UrlReads, FileUrlsReadThroughTheWebRequestTrimmedOfZeroWidthSpaces) {
  Engyn::Testing::TempFolder folder("url_reads");
  const std::string dir = folder.Path().string();
  FileUtils::WriteAllText(dir + "/t.txt",
                          "\xEF\xBB\xBF"
                          "hello\xE2\x80\x8B");
  const std::string url = "file://" + dir + "/t.txt";
  EXPECT_TRUE(FileUtils::ExistsFile(url));
  EXPECT_EQ(FileUtils::ReadAllText(url), "hello");
  // Bytes and stream length stay untrimmed: 3 for the leading mark, 5 for hello and 3 for the
  // trailing space make 11.
  EXPECT_EQ(FileUtils::ReadAllBytes(url).size(), 11u);
  EXPECT_EQ(FileUtils::ReadFileStream(url)->Length(), 11);
  EXPECT_FALSE(FileUtils::ExistsFile("file://" + dir + "/missing.txt"));
  EXPECT_THROW(FileUtils::ReadAllBytes("file://" + dir + "/missing.txt"), Engyn::IOError);
}

TEST(UrlReads, AnErrorStatusIsAnIOErrorNotContent) {
  LocalServer server;
  // Two connections are answered, one for ExistsFile and one for ReadAllText.
  server.Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 13\r\nConnection: close\r\n\r\nerror page!!!", 2);
  EXPECT_FALSE(FileUtils::ExistsFile(server.Url("/a.txt")));
  std::string text = IOErrorText([&] { FileUtils::ReadAllText(server.Url("/a.txt?token=secret")); });
  EXPECT_NE(text.find("404"), std::string::npos) << text;
  EXPECT_EQ(text.find("secret"), std::string::npos) << text;  // the query stays out of the message
  EXPECT_EQ(text.find("error page"), std::string::npos) << text;
}

TEST(UrlReads, ASuccessfulAnswerIsTheContent) {
  LocalServer server;
  server.Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nabcde");
  EXPECT_EQ(FileUtils::ReadAllBytes(server.Url("/x")), (Bytes{'a', 'b', 'c', 'd', 'e'}));
}

TEST(UrlReads, AServerThatNeverAnswersTimesOut) {
  // The kernel completes the connection from the listen backlog, so the client connects and then
  // waits for a reply.
  LocalServer silent;  // listens, never accepts
  EXPECT_EQ(FileUtils::UrlReadTimeout(), FileUtils::DefaultUrlReadTimeout);
  FileUtils::SetUrlReadTimeout(0.2);
  std::string text = IOErrorText([&] { FileUtils::ReadAllBytes(silent.Url("/slow")); });
  // The timeout is shared by all reads, so the default goes back before the checks.
  FileUtils::SetUrlReadTimeout(FileUtils::DefaultUrlReadTimeout);
  EXPECT_NE(text.find("timeout"), std::string::npos) << text;
  EXPECT_THROW(FileUtils::SetUrlReadTimeout(0), Engyn::OutOfRangeError);
}

TEST(UrlReads, OnlyHttpHttpsAndFileUrls) {
  EXPECT_FALSE(FileUtils::ExistsFile("ftp://127.0.0.1:9/x"));
  EXPECT_THROW(FileUtils::ReadAllText("gopher://127.0.0.1:9/x"), Engyn::IOError);
}

}  // namespace
