/*
 * Starts Xvfb in a forked child and learns its display number through a pipe. The child gets the
 * pipe's write end through -displayfd. The parent reads until a newline, end of file or 30
 * seconds. A complete number becomes DISPLAY; otherwise failure_ holds the reason. The destructor
 * sends SIGTERM to a started child and waits for it.
 */
#include "tests/support/private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace korv::test {

namespace {

constexpr int kStartLimitMs = 30000;
const char* const kScreen = "1024x768x24";

}  // namespace

bool PrivateDisplay::start() {
  int ready[2];
  if (::pipe(ready) != 0) {
    failure_ = "no pipe";
    return false;
  }
  // Formatted before the fork; pipe sets no O_CLOEXEC, so this descriptor stays open across exec.
  const std::string fd = std::to_string(ready[1]);
  pid_ = ::fork();
  if (pid_ < 0) {
    failure_ = "no fork";
    return false;
  }
  if (pid_ == 0) {
    // The server goes when the tests go, however they end.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::close(ready[0]);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    // -displayfd: the server picks a free display number and writes it there once it listens.
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", "-br",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
  while (number.empty() || number.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{ready[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char c[16];
    const ssize_t n = ::read(ready[0], c, sizeof c);
    if (n <= 0) break;
    number.append(c, static_cast<std::size_t>(n));
  }
  ::close(ready[0]);
  if (number.empty() || number.back() != '\n') {
    failure_ = "Xvfb did not start (is it installed? tools/setup.sh installs it)";
    return false;
  }
  // Drops the newline, so "1\n" sets DISPLAY to ":1".
  number.pop_back();
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

PrivateDisplay::~PrivateDisplay() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace korv::test
