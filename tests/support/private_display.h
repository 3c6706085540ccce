#pragma once
// An Xvfb server on a free display number of its own, for as long as the object lives; DISPLAY
// names it once it has started. The server ends with the object, or with the process.
#include <string>
#include <sys/types.h>

namespace korv::test {

class PrivateDisplay {
 public:
  PrivateDisplay() = default;
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // Starts the server and waits until it takes connections; false, with failure(), when it
  // cannot be started.
  bool start();
  const std::string& failure() const { return failure_; }

 private:
  pid_t pid_ = -1;
  std::string failure_;
};

}  // namespace korv::test
