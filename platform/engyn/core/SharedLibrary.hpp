#pragma once
#include <string>
#include <utility>

namespace Engyn {

// A system library opened when first needed instead of at the program's start, so a run that never
// uses it (no window, no web request) does not load it and everything it depends on. Opened for
// good: its users keep pointers into it until the process ends.
class SharedLibrary {
 public:
  // Throws InvalidOperationError naming the library and the loader's reason. `lazily`: the calls
  // between the library and the libraries it brings are bound at their first call, not all at
  // once (a library linked for immediate binding still binds at once); the functions taken with
  // Symbol are found at once either way.
  static SharedLibrary Open(const char* soname, bool lazily = false);

  // The address of `name`; throws when the library lacks it.
  void* Symbol(const char* name) const;
  template <class F>
  void Bind(F*& function, const char* name) const {
    function = reinterpret_cast<F*>(Symbol(name));
  }

  const std::string& Name() const { return _name; }

 private:
  SharedLibrary(void* handle, std::string name) : _handle(handle), _name(std::move(name)) {}
  void* _handle;
  std::string _name;
};

}  // namespace Engyn
