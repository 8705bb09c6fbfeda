#include <gtest/gtest.h>
#include <link.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/plugins/WebSocketEntryPoints.hpp"

extern char** environ;

namespace {

using namespace Engyn::Plugins;

constexpr const char* ChildVariable = "MG_WEBSOCKET_FRESH_PROCESS";

// The file names of every object loaded in this process.
std::vector<std::string> LoadedObjects() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

bool Loaded(const std::string& part) {
  for (const std::string& name : LoadedObjects())
    if (name.find(part) != std::string::npos) return true;
  return false;
}

// The libraries a loaded object names as needed (its dynamic section), none when it is not loaded.
std::vector<std::string> NeededBy(const std::string& part) {
  struct Search {
    const std::string& part;
    std::vector<std::string> needed;
  } search{part, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        auto& s = *static_cast<Search*>(out);
        if (!info->dlpi_name || std::string(info->dlpi_name).find(s.part) == std::string::npos) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          if (info->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
          const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
          const char* strings = nullptr;
          for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(d->d_un.d_ptr);
          for (const ElfW(Dyn)* d = dyn; strings && d->d_tag != DT_NULL; ++d)
            if (d->d_tag == DT_NEEDED) s.needed.emplace_back(strings + d->d_un.d_val);
        }
        return 1;
      },
      &search);
  return search.needed;
}

// A port nothing listens on: bound, then closed.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Connects to a refused port and waits for the socket to give up; the polled error's code and text.
std::pair<int32_t, std::string> RefusedConnection(const char* scheme) {
  const WebSocketEntryPoints& ws = WebSocketModule();
  WebSocketHandle h = ws.LFEngynWebSocketsCreate();
  ws.LFEngynWebSocketAddUrl(h, scheme, "127.0.0.1", "/ws", ClosedPort());
  ws.LFEngynWebSocketConnect(h);
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ws.LFEngynWebSocketGetErrorCode(h) == 0 && std::chrono::steady_clock::now() < bound)
    std::this_thread::yield();
  const int32_t code = ws.LFEngynWebSocketGetErrorCode(h);
  std::string text(static_cast<size_t>(ws.LFEngynWebSocketGetErrorLenght(h)), '\0');
  ws.LFEngynWebSocketGetError(h, reinterpret_cast<uint8_t*>(text.data()));
  ws.LFEngynWebSocketDestroy(h);
  return {code, text};
}

// Run by the test below in a process of its own, where nothing has loaded TLS yet.
TEST(WebSocketModule, PlainConnectionInAFreshProcess) {
  if (!std::getenv(ChildVariable)) GTEST_SKIP() << "run in a fresh process by the test below";
  // A sanitizer build links libcurl, and with it TLS, into the program itself.
  const bool programHasTls = Loaded("libssl");
  auto [code, text] = RefusedConnection("ws");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(text, "Connection failed. Reason: Connection refused");
  const std::vector<std::string> needed = NeededBy("liblf_engyn_websocket.so");
  ASSERT_FALSE(needed.empty()) << "the module is loaded and needs at least the C library";
  for (const std::string& library : needed)
    EXPECT_TRUE(library.find("ssl") == std::string::npos && library.find("crypto") == std::string::npos)
        << "the module needs " << library;
  EXPECT_FALSE(Loaded("liblf_engyn_websocket_tls")) << "opened for a ws:// connection";
  if (!programHasTls) {
    for (const char* tls : {"libssl", "libcrypto"}) EXPECT_FALSE(Loaded(tls)) << tls << " loaded for ws://";
  }
}

TEST(WebSocketModule, APlainConnectionLoadsNoTlsLibraryAndASecureOneHandsOverToTheTlsModule) {
  std::string self(4096, '\0');
  self.resize(
      static_cast<size_t>(std::max<ssize_t>(0, ::readlink("/proc/self/exe", self.data(), self.size()))));
  ASSERT_FALSE(self.empty());
  std::string filter = "--gtest_filter=WebSocketModule.PlainConnectionInAFreshProcess";
  char* argv[] = {self.data(), filter.data(), nullptr};
  std::vector<std::string> env = {std::string(ChildVariable) + "=1"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fresh process's test failed";

  // A secure connection opens the TLS module, and its error comes back through the first one's
  // polled entry points with its code.
  auto [code, text] = RefusedConnection("wss");
  EXPECT_EQ(code, 3);
  EXPECT_EQ(text, "Connection failed. Reason: Connection refused");
  EXPECT_TRUE(Loaded("liblf_engyn_websocket_tls.so"));
  EXPECT_TRUE(Loaded("libssl"));
}

}  // namespace
