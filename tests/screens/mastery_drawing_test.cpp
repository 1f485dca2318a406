// The cells of the mastery grid are told apart without their colours: printed in grey, or seen
// by a colour-blind reader, each state keeps a grey of its own and a figure.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "pupil/mastery_drawing_qt.h"

using namespace abaquix;

namespace {

// A cell of 600 x 400 twips drawn at `unités` pixels a twip, in grey.
QImage grise(ÉtatFait état, int réussites, double unités) {
  QImage image(static_cast<int>(600 * unités) + 2, static_cast<int>(400 * unités) + 2,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    Toile toile(peintre, unités);
    dessinercase(toile, QRectF(0, 0, 600, 400), état, réussites);
  }
  return image.convertToFormat(QImage::Format_Grayscale8);
}

struct Mesure {
  double fond;        // the grey of the cell (its commonest shade)
  double claires = 0; // share of the inside far lighter than the fill
  double sombres = 0; // share of the inside far darker than the fill
};

Mesure mesurer(const QImage& image) {
  std::array<int, 256> nombres{};
  const int x0 = image.width() / 8, y0 = image.height() / 8;
  const int x1 = image.width() - x0, y1 = image.height() - y0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      ++nombres[static_cast<std::size_t>(qGray(image.pixel(x, y)))];
  const auto fond =
      static_cast<int>(std::max_element(nombres.begin(), nombres.end()) - nombres.begin());
  Mesure m{static_cast<double>(fond)};
  const double total = static_cast<double>((x1 - x0) * (y1 - y0));
  for (int g = 0; g < 256; ++g) {
    if (g > fond + 60)
      m.claires += nombres[static_cast<std::size_t>(g)] / total;
    if (g < fond - 60)
      m.sombres += nombres[static_cast<std::size_t>(g)] / total;
  }
  return m;
}

} // namespace

class MasteryDrawingTest : public QObject {
  Q_OBJECT

private slots:
  void eachStateKeepsItsOwnGreyAndFigure_data() {
    QTest::addColumn<double>("unités");
    QTest::addRow("a window at scale 1") << 1.0 / 15;
    QTest::addRow("a window at scale 2.25") << 2.25 / 15;
    QTest::addRow("a 600 dpi page") << 600.0 / 1440;
  }
  void eachStateKeepsItsOwnGreyAndFigure() {
    QFETCH(double, unités);
    const Mesure jamais = mesurer(grise(ÉtatFait::jamaisposé, 0, unités));
    const Mesure raté = mesurer(grise(ÉtatFait::raté, 0, unités));
    const Mesure encours = mesurer(grise(ÉtatFait::encours, 2, unités));
    const Mesure su = mesurer(grise(ÉtatFait::su, 0, unités));
    // Greys far enough apart to tell on paper, from the lightest to the darkest.
    const double gris[] = {jamais.fond, encours.fond, raté.fond, su.fond};
    for (std::size_t i = 1; i < std::size(gris); ++i)
      QVERIFY2(gris[i - 1] - gris[i] >= 25,
               qPrintable(QStringLiteral("%1 then %2").arg(gris[i - 1]).arg(gris[i])));
    // Their figures: nothing in a fact never asked, a light cross, dark dots, a light tick.
    QVERIFY(jamais.claires == 0 && jamais.sombres == 0);
    QVERIFY2(raté.claires > 0.03, qPrintable(QString::number(raté.claires)));
    QVERIFY2(su.claires > 0.03, qPrintable(QString::number(su.claires)));
    QVERIFY2(encours.sombres > 0.01, qPrintable(QString::number(encours.sombres)));
    // One dot per first-attempt success since the failure.
    const double un = mesurer(grise(ÉtatFait::encours, 1, unités)).sombres;
    const double trois = mesurer(grise(ÉtatFait::encours, 3, unités)).sombres;
    QVERIFY(un < encours.sombres && encours.sombres < trois);
    QVERIFY(std::abs(trois / un - 3) < 0.6);
  }
};

QTEST_MAIN(MasteryDrawingTest)
#include "mastery_drawing_test.moc"
