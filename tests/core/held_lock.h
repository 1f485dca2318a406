#pragma once
// A pupil's file locked by another writer, alive and busy: its heartbeat goes on from a thread of
// its own while the test runs, as an owner's does between the steps of a long write. And the
// name another process of this machine writes under.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <sys/types.h>

#include "files/file_io.h"
#include "files/lock.h"

namespace abaquix::test {

// A wait and a stale limit of a fraction of a second, so that a test sees a lock broken or given
// up quickly.
inline constexpr DélaisVerrou délaiscourts{std::chrono::milliseconds(800),
                                           std::chrono::milliseconds(200)};

class Battement {
public:
  explicit Battement(Verrou& verrou)
      : fil([this, &verrou] {
          while (!fin) {
            verrou.battre();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~Battement() {
    fin = true;
    fil.join();
  }
  Battement(const Battement&) = delete;
  Battement& operator=(const Battement&) = delete;

private:
  std::atomic<bool> fin{false};
  std::thread fil;
};

// The writer another process of this machine names.
inline std::string auteurduprocessus(pid_t processus) {
  const std::string moi = auteur();
  return moi.substr(0, moi.find('-') + 1) + std::to_string(processus);
}

} // namespace abaquix::test
