/*
 * Checks the picture store: each index has its own SVG file, the files parse and draw without
 * warnings, the cache keeps one pixmap per size and ratio, and bricks, digits and signs line up.
 * Most tests render a file straight to an image with rendre and measure its opaque pixels, while
 * the cache test goes through a Dessins object. A last test draws the pictures on a contact sheet
 * with Planche and saves it as PNG files for a person to look at. The resources exist only once a
 * Dessins has been made, which initTestCase sees to.
 */
#include <QtTest>

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <cstring>

#include "pictures/picture_store_qt.h"

using namespace abaquix;

namespace {

constexpr QRgb fondexercice = 0xFF00C0C0; // the initial couleurfond

// Warnings Qt's SVG module prints while a picture is parsed or drawn (unsupported features).
QStringList avertissementssvg;
// Installed as Qt's message handler around a rendering. The category may be null, hence the empty
// fallback; debug messages and other categories are not collected.
void retenirsvg(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
  if (type != QtDebugMsg &&
      QByteArray(contexte.category ? contexte.category : "").startsWith("qt.svg"))
    avertissementssvg << texte;
}

QImage rendre(const QString& chemin, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; starting from full transparency lets the alpha channel tell
  // what the picture itself covers.
  image.fill(Qt::transparent);
  QSvgRenderer svg(chemin);
  QPainter peintre(&image);
  svg.render(&peintre, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

// Share of the pixels more than half opaque, from 0 to 1. Faint edges from antialiasing do not
// count as ink.
double partopaque(const QImage& image) {
  qint64 opaques = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      opaques += qAlpha(image.pixel(x, y)) > 128;
  return double(opaques) / (qint64(image.width()) * image.height());
}

// Rows of opaque ink: [first, last].
QPair<int, int> rangéesencrées(const QImage& image) {
  // Starting values beyond both ends, so the first inked pixel sets both. Without ink they stay as
  // they are: {96, -1} for a height of 96.
  int haut = image.height(), bas = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 128) {
        haut = qMin(haut, y);
        bas = qMax(bas, y);
      }
  return {haut, bas};
}

// Rounds to whole pixels and never goes below 1 x 1: 28.8 gives 29 at factor 1, and 57.6 gives 58
// at factor 2.
QSize taille(QSizeF design, qreal facteur) {
  return (design * facteur).toSize().expandedTo(QSize(1, 1));
}

} // namespace

class PictureStoreTest : public QObject {
  Q_OBJECT

private slots:
  // The store registers its resources when the first one is made.
  void initTestCase() { Dessins{}; }

  void everyIndexHasItsOwnNonEmptyFile() {
    QSet<QString> chemins;
    QSet<QByteArray> contenus;
    for (int i = 0; i < nombredessins; ++i) {
      QFile fichier(Dessins::chemin(i));
      QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(fichier.fileName()));
      const QByteArray contenu = fichier.readAll();
      QVERIFY2(contenu.contains("<svg"), qPrintable(fichier.fileName()));
      // Both the names and the raw bytes must differ, so a picture copied under another name is
      // caught too.
      QVERIFY2(!chemins.contains(fichier.fileName()), qPrintable(fichier.fileName()));
      QVERIFY2(!contenus.contains(contenu), qPrintable(fichier.fileName() + " repeats a picture"));
      chemins << fichier.fileName();
      contenus << contenu;
      QVERIFY(std::strlen(fichedessin(i).rôle) > 0);
    }
    for (int e = 0; e < nombreimagesécran; ++e) {
      QFile fichier(Dessins::chemin(static_cast<ImageÉcran>(e)));
      QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(fichier.fileName()));
      QVERIFY(!contenus.contains(fichier.readAll()));
    }
  }

  void everyPictureRenders_data() {
    // The column types must match those of the QFETCH calls in the test, which stops when they
    // differ.
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QSizeF>("design");
    for (int i = 0; i < nombredessins; ++i)
      QTest::addRow("%d %s", i, fichedessin(i).rôle)
          << Dessins::chemin(i) << Dessins::taillenaturelle(i);
    for (int e = 0; e < nombreimagesécran; ++e) {
      const auto image = static_cast<ImageÉcran>(e);
      QTest::addRow("%s", qPrintable(Dessins::chemin(image)))
          << Dessins::chemin(image) << Dessins::taillenaturelle(image);
    }
  }
  void everyPictureRenders() {
    QFETCH(QString, chemin);
    QFETCH(QSizeF, design);
    avertissementssvg.clear();
    // In place before the renderer is built, because unsupported features are reported while
    // parsing as well as drawing. It is put back before the first QVERIFY: a failing check returns
    // at once and would leave the collector installed for the tests that follow.
    const QtMessageHandler précédent = qInstallMessageHandler(retenirsvg);
    QSvgRenderer svg(chemin);
    const bool valide = svg.isValid();
    const QImage image = rendre(chemin, taille(design, 2));
    qInstallMessageHandler(précédent);
    QVERIFY(valide);
    QVERIFY2(avertissementssvg.isEmpty(), qPrintable(avertissementssvg.join('\n')));
    // The declared size is the size it is shown at, so nothing is stretched out of shape.
    QVERIFY(qAbs(svg.defaultSize().width() - design.width()) < 1);
    QVERIFY(qAbs(svg.defaultSize().height() - design.height()) < 1);
    QVERIFY2(partopaque(image) > 0.03, "the picture is (nearly) empty");
  }

  void theCacheKeepsEachSizeAndRatio() {
    Dessins dessins;
    const QPixmap petit = dessins.image(7, QSize(29, 29), 2.0);
    // The size asked for is logical: 29 at ratio 2.0 makes 58 device pixels.
    QCOMPARE(petit.size(), QSize(58, 58));
    QCOMPARE(petit.devicePixelRatio(), 2.0);
    // Equal cache keys mean the very same pixmap data, so the second request was served without a
    // new rendering.
    QCOMPARE(dessins.image(7, QSize(29, 29), 2.0).cacheKey(), petit.cacheKey());
    QCOMPARE(dessins.imagesencache(), 1);
    // Same device pixels for another ratio is another picture: its logical size differs.
    const QPixmap grand = dessins.image(7, QSize(58, 58), 1.0);
    QCOMPARE(grand.devicePixelRatio(), 1.0);
    QVERIFY(grand.cacheKey() != petit.cacheKey());
    dessins.image(ImageÉcran::nuage, QSize(113, 73), 1.5);
    QCOMPARE(dessins.imagesencache(), 3);
    // Four bytes per device pixel. The cloud, 113 x 73 at 1.5, is 169.5 x 109.5 and rounds up to
    // 170 x 110; the total is (3364 + 3364 + 18700) * 4 = 101712 bytes.
    QCOMPARE(dessins.octetsencache(), qint64(58 * 58 + 58 * 58 + 170 * 110) * 4);
    // The title is shown once: it is not kept.
    QCOMPARE(dessins.image(ImageÉcran::titre, QSize(673, 500)).size(), QSize(673, 500));
    QCOMPARE(dessins.imagesencache(), 3);
    // A size with no area gives a null pixmap.
    QVERIFY(dessins.image(7, QSize(0, 29)).isNull());
  }

  void bricksFillTheirCellSoWallsHaveNoHoles() {
    for (int chiffre = 0; chiffre < 8; ++chiffre) {
      const QImage brique = rendre(Dessins::chemin(dessinbrique(chiffre)), QSize(64, 64));
      // Exactly 1.0 means all 4096 pixels: a single one missing gives about 0.9998 and fails.
      QCOMPARE(partopaque(brique), 1.0);
    }
  }

  void digitsShareOneBaselineAndSignsSitOnTheirMiddle() {
    const auto encre = [](int code) {
      return rangéesencrées(rendre(Dessins::chemin(dessinglyphe(code)), QSize(96, 96)));
    };
    const auto zéro = encre(0);
    for (int chiffre = 1; chiffre <= 9; ++chiffre) {
      const auto rangées = encre(chiffre);
      // The zero is the reference; two rows of play out of 96 allow for the overshoot of round
      // shapes against flat ones.
      QVERIFY2(qAbs(rangées.first - zéro.first) <= 2, qPrintable(QString::number(chiffre)));
      QVERIFY2(qAbs(rangées.second - zéro.second) <= 2, qPrintable(QString::number(chiffre)));
    }
    // If the zero's ink ran from row 16 to row 79, the middle would be 47, and a sign inked from
    // 40 to 54 would sit right on it.
    const int milieu = (zéro.first + zéro.second) / 2;
    for (int signe = 10; signe <= 14; ++signe) {
      const auto rangées = encre(signe);
      QVERIFY2(qAbs((rangées.first + rangées.second) / 2 - milieu) <= 1,
               qPrintable(QString::number(signe)));
    }
  }

  void writesTheContactSheet() {
    // Both sheets have the same layout; only the number of device pixels per design pixel changes,
    // which shows how the drawings hold up when enlarged.
    for (const qreal facteur : {1.0, 3.0}) {
      const QString chemin = QCoreApplication::applicationDirPath() +
                             QStringLiteral("/contact_sheet_%1x.png").arg(int(facteur));
      QVERIFY(planchecontact(facteur).save(chemin));
      // The title on its own, at the size of the start-up screen.
      Dessins dessins;
      QVERIFY(dessins.image(ImageÉcran::titre, QSize(673, 500), facteur)
                  .save(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/contact_sheet_title_%1x.png").arg(int(facteur))));
    }
  }

private:
  // Only declared here, because its body needs Planche, which is defined further down.
  static QImage planchecontact(qreal facteur);
};

namespace {

// Everything is laid out in design pixels; the sheet is rendered at `facteur` device pixels each.
class Planche {
public:
  explicit Planche(qreal facteur)
      : image(QSize(900, 1080) * facteur, QImage::Format_ARGB32_Premultiplied), peintre(&image),
        facteur(facteur) {
    image.fill(QColor(250, 250, 247));
    // From here on callers give design coordinates only, and the painter turns them into device
    // pixels.
    peintre.scale(facteur, facteur);
    peintre.setRenderHint(QPainter::Antialiasing);
  }

  void titre(double y, const QString& texte) {
    peintre.setPen(Qt::black);
    peintre.setFont(police(11, true));
    peintre.drawText(QPointF(10, y), texte);
  }

  void fond(QRectF zone, QColor couleur) { peintre.fillRect(zone, couleur); }

  void dessin(QPointF coin, int index, QSizeF design, bool étiquette = true) {
    // The pixmap is asked for at its logical size with the sheet's factor as ratio, so it is drawn
    // pixel for pixel rather than enlarged by the painter.
    peintre.drawPixmap(coin, dessins.image(index, taille(design, 1), facteur));
    if (étiquette)
      légende(QPointF(coin.x(), coin.y() + design.height() + 9), QString::number(index));
  }

  void dessin(QPointF coin, ImageÉcran image, QSizeF design) {
    // Unlike the overload for indexes, this one fits the pixmap into the exact design rectangle,
    // fractions included: a width of 336.5 is rendered as 337 and drawn in 336.5. The empty source
    // rectangle stands for the whole pixmap.
    peintre.drawPixmap(QRectF(coin, design), dessins.image(image, taille(design, 1), facteur),
                       QRectF());
  }

  void légende(QPointF point, const QString& texte, QColor couleur = Qt::black, int taille = 8,
               bool gras = false) {
    peintre.setPen(couleur);
    peintre.setFont(police(taille, gras));
    peintre.drawText(point, texte);
  }

  QImage résultat() {
    // The painter must let go of the image before it is handed out, so nothing can be drawn on the
    // sheet after this call.
    peintre.end();
    return image;
  }

  Dessins dessins;

private:
  static QFont police(int pixels, bool gras = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    // Sized in pixels, not points, so that text follows the painter's scale and not the resolution
    // of the screen.
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
  }

  // Must stay declared before the painter: members are built in this order, and the painter opens
  // on the finished image. They are destroyed in reverse, so the painter also goes first.
  QImage image;
  QPainter peintre;
  qreal facteur;
};

} // namespace

QImage PictureStoreTest::planchecontact(qreal facteur) {
  Planche p(facteur);
  const QColor fond = QColor::fromRgb(fondexercice);

  p.titre(16, "Rewards 0-6 on the exercise background");
  p.fond(QRectF(0, 22, 900, 126), fond);
  double x = 10;
  for (int i = 0; i <= montgolfière; ++i) {
    const QSizeF design = Dessins::taillenaturelle(i);
    p.dessin(QPointF(x, 26), i, design);
    // The rewards differ in width, so each starts 22 pixels after the end of the one before.
    x += design.width() + 22;
  }

  p.titre(166, "Families 7-106 (four per family), shown at 28.8 x 28.8");
  p.fond(QRectF(0, 172, 900, 262), fond);
  for (int famille = 0; famille < nombrefamilles; ++famille) {
    const double gauche = 10 + (famille % 5) * 176, haut = 178 + (famille / 5) * 51;
    for (int thème = 1; thème <= 4; ++thème)
      p.dessin(QPointF(gauche + (thème - 1) * 40, haut), dessinobjet(famille, thème),
               Dessins::taillenaturelle(7));
  }

  p.titre(452, "Glyphs 107-121, taken-away sign 122, and lines as the screens lay them out");
  p.fond(QRectF(0, 458, 900, 160), fond);
  for (int code = 0; code < nombreglyphes; ++code)
    p.dessin(QPointF(10 + code * 36, 462), dessinglyphe(code), Dessins::taillenaturelle(107));
  p.dessin(QPointF(10 + 15 * 36 + 10, 462), dessinenlevé, Dessins::taillenaturelle(122));
  // 3 x 4 = 12 as the tables game writes it, then a column addition on the 13-pixel grid.
  const int ligne[] = {3, 12, 4, 14, 1, 2};
  // Terms are 48 apart, but the two digits of the result only 32, their own width, so that they
  // read as one number.
  const double xs[] = {16, 64, 112, 160, 208, 240};
  for (int k = 0; k < 6; ++k)
    p.dessin(QPointF(xs[k], 514), dessinglyphe(ligne[k]), {32, 32}, false);
  // 127 + 45 = 172, one row per number. A -1 leaves its cell empty; the plus sign goes one column
  // further left, beside the second row.
  const int colonnes[3][3] = {{1, 2, 7}, {-1, 4, 5}, {1, 7, 2}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (colonnes[r][c] >= 0)
        p.dessin(QPointF(400 + c * 39, 500 + r * 38), dessinglyphe(colonnes[r][c]),
                 Dessins::taillenaturelle(107), false);
  p.dessin(QPointF(400 - 39, 538), dessinglyphe(10), Dessins::taillenaturelle(107), false);
  // The bar lies between the second number, whose row starts at 538, and the result, whose row
  // starts at 576.
  p.fond(QRectF(400 - 8, 570, 3 * 39 + 4, 4), QColor(0, 0, 255));

  // The colours of the "Couleur" menu, which the exercise screens take as their background.
  const QRgb couleurs[] = {0xC0FFFF, 0x00C0C0, 0xC0C0C0, 0x808080, 0xC0FFC0, 0x80FF80, 0x008080};
  for (int c = 0; c < 7; ++c) {
    const double gauche = 560 + c * 48;
    p.fond(QRectF(gauche, 496, 48, 118), QColor::fromRgb(couleurs[c]));
    p.dessin(QPointF(gauche + 10, 500), dessinglyphe(7), Dessins::taillenaturelle(107), false);
    p.dessin(QPointF(gauche + 10, 528), dessinglyphe(10), Dessins::taillenaturelle(107), false);
    // Takes every third family and turns through the four themes, for variety: column 5 shows
    // family 15 in theme 2.
    p.dessin(QPointF(gauche + 10, 556), dessinobjet(c * 3, 1 + c % 4), Dessins::taillenaturelle(7),
             false);
    p.dessin(QPointF(gauche + 10, 584), dessinenlevé, Dessins::taillenaturelle(122), false);
  }

  p.titre(636, "Bricks 123-130 and walls built from them");
  p.fond(QRectF(0, 642, 900, 150), fond);
  for (int chiffre = 0; chiffre < 8; ++chiffre)
    p.dessin(QPointF(10 + chiffre * 44 + (chiffre > 3 ? 12 : 0), 648), dessinbrique(chiffre),
             {32, 32});
  // Each character is a brick number and a dot is a hole. The bricks are set 32 apart, exactly
  // their size, so any gap in a drawing would show as a line in the wall.
  const char* murs[2][4] = {{"3.3.3", "01112", "01112", "02.02"},
                            {"7.7.7", "45556", "45556", "46.46"}};
  for (int m = 0; m < 2; ++m)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c)
        if (const char ch = murs[m][r][c]; ch != '.')
          p.dessin(QPointF(420 + m * 200 + c * 32, 650 + r * 32), dessinbrique(ch - '0'), {32, 32},
                   false);

  p.titre(810, "Screen pictures: title (at half size), activities, exit, buttons, cloud");
  p.fond(QRectF(0, 816, 900, 264), QColor(200, 200, 200));
  p.fond(QRectF(10, 822, 336.5, 250), Qt::black);
  p.dessin(QPointF(10, 822), ImageÉcran::titre, {336.5, 250});
  p.fond(QRectF(360, 822, 530, 100), QColor(0xFF, 0x80, 0x80));
  for (int a = 0; a < 5; ++a) {
    // Five activities, 100 apart. The captions are drawn over the pictures at fixed offsets from
    // this corner, and only the fourth gets the extra "Tables".
    const QPointF coin(370 + a * 100, 830);
    p.dessin(coin, imageactivité(a), Dessins::taillenaturelle(imageactivité(a)));
    if (a == 3)
      p.légende(coin + QPointF(17, 44 + 11), "Tables", Qt::black, 13, true);
    p.légende(coin + QPointF(30, 57 + 11), QStringLiteral(" %1").arg(a + 1), Qt::black, 13, true);
  }
  p.fond(QRectF(360, 940, 80, 80), QColor(0, 0, 255));
  p.dessin(QPointF(370, 948), ImageÉcran::sortie, Dessins::taillenaturelle(ImageÉcran::sortie));
  p.dessin(QPointF(460, 948), ImageÉcran::continuer, {57, 65});
  p.légende(QPointF(466, 948 + 46 + 10), "Continue", Qt::black, 10, true);
  p.dessin(QPointF(530, 948), ImageÉcran::annuler, {57, 65});
  p.légende(QPointF(530 + 13, 948 + 46 + 10), "Annule", Qt::black, 10, true);
  p.fond(QRectF(610, 940, 130, 90), fond);
  p.dessin(QPointF(618, 948), ImageÉcran::nuage, {113, 73});
  p.légende(QPointF(618 + 46, 948 + 46), "3", QColor(192, 0, 0), 14, true);
  // Ends the painter, so every drawing call has to come before it.
  return p.résultat();
}

QTEST_MAIN(PictureStoreTest)
#include "picture_store_test.moc"
