#include "platform/engyn/core/SharedLibrary.hpp"

#include <dlfcn.h>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {
std::string LoaderError() {
  const char* e = ::dlerror();
  return e ? e : "unknown reason";
}
}  // namespace

SharedLibrary SharedLibrary::Open(const char* soname, bool lazily) {
  // Already loaded (a test linking it directly, a second user) gives the same copy.
  void* handle = ::dlopen(soname, (lazily ? RTLD_LAZY : RTLD_NOW) | RTLD_LOCAL);
  if (!handle) throw InvalidOperationError(std::string("Cannot load ") + soname + ": " + LoaderError());
  return SharedLibrary(handle, soname);
}

void* SharedLibrary::Symbol(const char* name) const {
  ::dlerror();
  void* address = ::dlsym(_handle, name);
  if (!address) throw InvalidOperationError(_name + " has no " + name + ": " + LoaderError());
  return address;
}

}  // namespace Engyn
