#pragma once
// The picture store `dessins`: every picture of the program is an SVG resource, rendered at the
// size it is shown and kept per size, so that painting a page never renders an SVG again.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "pictures/picture_index.h"

namespace abaquix {

// The screens' own pictures, outside the indexed store; design sizes in pixels.
enum class ImageÉcran {
  titre,           // start-up screen, 673 x 500, fills the screen
  additions,       // the five activity pictures of the identification screen, 75 x 80, in the
  multiplications, // order of the activity table; the screen writes the number on the white
  calculmental,    // plate at the bottom (and "Tables" on the taller plate of the tables game)
  jeuxdetables,
  suitesdeleçons,
  sortie,    // exit picture, 60 x 65
  continuer, // "Continue" of the lesson choice, 57 x 65; caption on the plate below y 45
  annuler,   // "Annule", the same
  nuage,     // cloud of the exercise screen, 113 x 73; the points go in its middle
};
inline constexpr int nombreimagesécran = 10;

// The activity picture of activity 0..4.
ImageÉcran imageactivité(int activité);

class Dessins {
public:
  Dessins();

  // Picture `index` (0..130) drawn over `taille` logical pixels, for `ratio` device pixels per
  // logical pixel (QWidget::devicePixelRatioF). Rendered once per size, then taken from the cache.
  QPixmap image(int index, QSize taille, qreal ratio = 1.0);
  // The same for a screen picture; the title alone is rendered afresh each time, never kept.
  QPixmap image(ImageÉcran image, QSize taille, qreal ratio = 1.0);

  // Band `bande` of `bandes` equal horizontal bands of a screen picture drawn over `taille`,
  // opaque over black, as an image any thread may draw, never kept; its offset is the device
  // pixel row it starts at. The start-up draws the title in bands on other threads while its
  // window goes up.
  static QImage bandeseule(ImageÉcran image, QSize taille, qreal ratio, int bande, int bandes);

  // Size the picture is drawn for, in design pixels of the 640 x 480 reference.
  static QSizeF taillenaturelle(int index);
  static QSizeF taillenaturelle(ImageÉcran image);
  // Resource path of the SVG file.
  static QString chemin(int index);
  static QString chemin(ImageÉcran image);

  int imagesencache() const { return static_cast<int>(cache.size()); }
  qint64 octetsencache() const;

private:
  // A rendered picture: its source (store index, then the screen pictures after the store),
  // its size in device pixels and the ratio it was drawn for.
  struct Clé {
    int source;
    QSize pixels;
    qreal ratio;
    bool operator==(const Clé&) const = default;
    friend size_t qHash(const Clé& clé, size_t graine = 0) {
      return qHashMulti(graine, clé.source, clé.pixels.width(), clé.pixels.height(), clé.ratio);
    }
  };

  QPixmap rendu(int source, const QString& fichier, QSize taille, qreal ratio, bool garder);

  QHash<Clé, QPixmap> cache;
};

} // namespace abaquix
