#pragma once
// libcurl's opened function table. Include it only from sources that call libcurl: it brings
// libcurl's header, which widely included headers must not.
#include <curl/curl.h>

namespace Engyn {

struct CurlApi {
// clang-format off
#define ENGYN_CURL_FUNCTIONS(X) \
  X(global_init)                \
  X(easy_cleanup)               \
  X(easy_getinfo)               \
  X(easy_init)                  \
  X(easy_perform)               \
  X(easy_setopt)                \
  X(easy_strerror)              \
  X(multi_add_handle)           \
  X(multi_cleanup)              \
  X(multi_info_read)            \
  X(multi_init)                 \
  X(multi_perform)              \
  X(multi_poll)                 \
  X(multi_remove_handle)        \
  X(multi_strerror)             \
  X(multi_wakeup)               \
  X(slist_append)               \
  X(slist_free_all)             \
  X(version)
// clang-format on
#define ENGYN_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
  ENGYN_CURL_FUNCTIONS(ENGYN_CURL_MEMBER)
#undef ENGYN_CURL_MEMBER
};

// libcurl (and its TLS library) opened at the first call, initialised once; throws when it
// cannot be loaded. Thread-safe.
const CurlApi& OpenedCurl();

}  // namespace Engyn
