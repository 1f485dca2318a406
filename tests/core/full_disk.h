#pragma once
// A disk that fills up: a write past a given size fails as on a full disk, without the signal
// that would otherwise end the test process.

#include <csignal>

#include <sys/resource.h>

namespace abaquix::test {

// The disk is full past `octets` bytes of any file while it lives (or until `libérer`).
class DisquePlein {
public:
  explicit DisquePlein(rlim_t octets) : signalavant(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &avant);
    rlimit plein = avant;
    plein.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &plein);
  }
  ~DisquePlein() {
    libérer();
    std::signal(SIGXFSZ, signalavant);
  }
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

  // The disk has room again.
  void libérer() const { ::setrlimit(RLIMIT_FSIZE, &avant); }

private:
  rlimit avant{};
  void (*signalavant)(int);
};

} // namespace abaquix::test
