// Time to render the whole picture store at a display scale, the time of a page painted from the
// cache, and the memory the cached pictures take.

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "pictures/picture_store_qt.h"

using namespace abaquix;

namespace {

using horloge = std::chrono::steady_clock;

double millisecondes(horloge::time_point début) {
  return std::chrono::duration<double, std::milli>(horloge::now() - début).count();
}

// toSize rounds each side to the nearest whole pixel: 10.4 at scale 2 gives 20.8, then 21.
QSize àléchelle(QSizeF design, double échelle) {
  return (design * échelle).toSize();
}

// The returned pictures are dropped: the calls are made for their cost and for what they leave in
// the cache.
void toutlestock(Dessins& dessins, double échelle) {
  for (int i = 0; i < nombredessins; ++i)
    dessins.image(i, àléchelle(Dessins::taillenaturelle(i), échelle));
}

void toutesimagesécran(Dessins& dessins, double échelle) {
  for (int e = 0; e < nombreimagesécran; ++e) {
    const auto image = static_cast<ImageÉcran>(e);
    dessins.image(image, àléchelle(Dessins::taillenaturelle(image), échelle));
  }
}

void mesurer(double échelle) {
  constexpr int passes = 10;
  double meilleure = 1e9, totale = 0, écrans = 1e9, relecture = 1e9;
  qint64 octetsstock = 0, octetstout = 0;
  for (int passe = 0; passe < passes; ++passe) {
    // A new store for each pass, so that the first run below has to render. Declared outside this
    // loop, it would answer from its cache from the second pass on.
    Dessins dessins;
    auto début = horloge::now();
    toutlestock(dessins, échelle);
    const double ms = millisecondes(début);
    meilleure = std::min(meilleure, ms);
    totale += ms;
    // Read before the screen pictures are asked for, so that it counts the store pictures alone;
    // octetstout, read after them, counts both.
    octetsstock = dessins.octetsencache();

    début = horloge::now();
    // The same sizes as in the first run, as the cache can only serve a picture again at a size it
    // has already made.
    toutlestock(dessins, échelle);
    relecture = std::min(relecture, millisecondes(début));

    début = horloge::now();
    toutesimagesécran(dessins, échelle);
    écrans = std::min(écrans, millisecondes(début));
    octetstout = dessins.octetsencache();
  }
  std::printf(
      "scale %.1f: render the 131 store pictures: best %.1f ms, mean %.1f ms over %d passes\n",
      échelle, meilleure, totale / passes, passes);
  std::printf("scale %.1f: the same 131 pictures again from the cache: %.3f ms\n", échelle,
              relecture);
  // 1048576 is 1024 x 1024, the bytes of a MB. The two sizes are those of the last pass, while the
  // times are the best of all passes.
  std::printf("scale %.1f: cached store: %.2f MB; the 10 screen pictures: best %.1f ms, "
              "store and screen pictures together (the title is not kept) %.2f MB\n",
              échelle, octetsstock / 1048576.0, écrans, octetstout / 1048576.0);
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  for (const double échelle : {1.0, 2.0, 3.2})
    mesurer(échelle);
  return 0;
}
