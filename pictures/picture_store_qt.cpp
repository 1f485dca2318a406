/*
 * Renders SVG resources at the pixel size asked for. Both image overloads turn their picture into
 * a source number and a path for rendu, which looks in the cache and calls dessiner on a miss.
 * bandeseule goes to dessiner directly, outside the cache, and returns a QImage because a QPixmap
 * belongs to the GUI thread. The resources must be registered before a path is opened, which the
 * constructor and bandeseule each see to.
 */
#include "pictures/picture_store_qt.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cassert>
#include <cmath>

// The resources live in a static library: nothing would pull them into the program otherwise.
static void chargerressourcesdessins() {
  // Qt does not allow this macro inside a namespace, hence a function outside abaquix.
  Q_INIT_RESOURCE(pictures);
}

namespace abaquix {

namespace {

struct FicheÉcran {
  const char* fichier;
  QSizeF taille;
};

// Indexed by the value of ImageÉcran, so the rows keep the order of the enumerators: sortie is 6
// and finds exit.svg.
const std::array<FicheÉcran, nombreimagesécran> fichesécran{{
    {"screens/title.svg", {673, 500}},
    {"screens/activity_additions.svg", {75, 80}},
    {"screens/activity_multiplications.svg", {75, 80}},
    {"screens/activity_mental.svg", {75, 80}},
    {"screens/activity_tables.svg", {75, 80}},
    {"screens/activity_sequences.svg", {75, 80}},
    {"screens/exit.svg", {60, 65}},
    {"screens/continue.svg", {57, 65}},
    {"screens/cancel.svg", {57, 65}},
    {"screens/cloud.svg", {113, 73}},
}};

const FicheÉcran& ficheécran(ImageÉcran image) {
  return fichesécran[static_cast<std::size_t>(image)];
}

void ressourceschargées() {
  // The static local registers the resources once, even when bands start on several threads: the
  // language makes the others wait for its initialisation.
  static const bool chargées = (chargerressourcesdessins(), true);
  (void)chargées;
}

// Rounds to the nearest device pixel, with a minimum of 1: 57 x 65 at ratio 1.25 gives 71 x 81.
QSize enpixels(QSize taille, qreal ratio) {
  return {qMax(1, int(std::lround(taille.width() * ratio))),
          qMax(1, int(std::lround(taille.height() * ratio)))};
}

// The rows `haut` to `bas` of the picture drawn over `pixels`, over `fond`: transparent, or
// opaque black for a picture that fills its frame, which the screen then copies as it is.
QImage dessiner(const QString& fichier, QSize pixels, int haut, int bas, Qt::GlobalColor fond) {
  QImage toile(pixels.width(), bas - haut, QImage::Format_ARGB32_Premultiplied);
  toile.fill(fond);
  QSvgRenderer svg(fichier);
  QPainter peintre(&toile);
  peintre.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // Brings row haut to the top of the canvas; the picture is still laid out at its full size, so
  // the bands fit together.
  peintre.translate(0, -haut);
  svg.render(&peintre, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return toile;
}

QString cheminressource(const char* fichier) {
  return QStringLiteral(":/pictures/") + QString::fromLatin1(fichier);
}

} // namespace

ImageÉcran imageactivité(int activité) {
  assert(activité >= 0 && activité <= 4);
  // Relies on the activity enumerators following additions in order: activity 3 gives 1 + 3 = 4,
  // jeuxdetables.
  return static_cast<ImageÉcran>(static_cast<int>(ImageÉcran::additions) + activité);
}

Dessins::Dessins() {
  ressourceschargées();
}

QPixmap Dessins::image(int index, QSize taille, qreal ratio) {
  return rendu(index, chemin(index), taille, ratio, true);
}

QPixmap Dessins::image(ImageÉcran image, QSize taille, qreal ratio) {
  // The title fills the screen once, at start-up: keeping it would cost megabytes for nothing.
  return rendu(nombredessins + static_cast<int>(image), chemin(image), taille, ratio,
               image != ImageÉcran::titre);
}

QImage Dessins::bandeseule(ImageÉcran image, QSize taille, qreal ratio, int bande, int bandes) {
  ressourceschargées();
  if (taille.isEmpty())
    return {};
  const QSize pixels = enpixels(taille, ratio);
  // Each band ends on the row where the next starts, by the same division: 500 rows in 3 bands
  // split at 166 and 333, without gap or overlap.
  const int haut = pixels.height() * bande / bandes;
  QImage toile =
      dessiner(chemin(image), pixels, haut, pixels.height() * (bande + 1) / bandes, Qt::black);
  toile.setDevicePixelRatio(ratio);
  toile.setOffset({0, haut});
  return toile;
}

QSizeF Dessins::taillenaturelle(int index) {
  if (index == avionplein || index == avionvide)
    return {75, 65};
  if (index >= parachutisteavantsaut && index <= parachutisteausol)
    return {89, 105};
  if (index == montgolfière)
    return {59, 65};
  if (index >= premièrebrique)
    return {32, 32};
  return {28.8, 28.8}; // objects, glyphs and the taken-away sign fill a 432-twip picture
}

QSizeF Dessins::taillenaturelle(ImageÉcran image) {
  return ficheécran(image).taille;
}

QString Dessins::chemin(int index) {
  return cheminressource(fichedessin(index).fichier);
}

QString Dessins::chemin(ImageÉcran image) {
  return cheminressource(ficheécran(image).fichier);
}

qint64 Dessins::octetsencache() const {
  qint64 octets = 0;
  // depth is in bits: a 60 x 65 pixmap of depth 32 counts 15600 bytes.
  for (const QPixmap& pixmap : cache)
    octets += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
  return octets;
}

QPixmap Dessins::rendu(int source, const QString& fichier, QSize taille, qreal ratio, bool garder) {
  // Tested before enpixels, which would raise an empty size to one pixel.
  if (taille.isEmpty())
    return {};
  const QSize pixels = enpixels(taille, ratio);
  const Clé clé{source, pixels, ratio};
  if (const auto trouvé = cache.constFind(clé); trouvé != cache.constEnd())
    return *trouvé;

  QPixmap pixmap =
      QPixmap::fromImage(dessiner(fichier, pixels, 0, pixels.height(), Qt::transparent));
  // Set before the insertion, so that the copy in the cache carries the ratio too.
  pixmap.setDevicePixelRatio(ratio);
  if (garder)
    cache.insert(clé, pixmap);
  return pixmap;
}

} // namespace abaquix
