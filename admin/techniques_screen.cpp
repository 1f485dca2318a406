/*
 * Shows three choices of technique, each frame holding two worked examples above their two option
 * buttons. The constructor goes through the table of frames and numbers the pictures as it creates
 * them; each picture gets its steps from exempletechnique and paints them whenever Qt asks. The
 * buttons are set from the session through sélectiontechniques, and saving passes them to
 * enregistrertechniques.
 */
#include "admin/techniques_screen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "files/cp1252_qt.h"
#include "widgets/frame_widget.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

constexpr double largeurtrait = 2; // design pixels

// Picture1(i): one worked example, drawn from the core's steps.
class Exemple final : public QWidget {
public:
  // The steps are computed once, with the scale of that moment. The session's scale must not
  // change while the picture lives, since pixels() divides by it at each painting, and the session
  // must outlive the picture.
  Exemple(const Session& s, int image, QWidget* parent)
      : QWidget(parent), s(s), traits(exempletechnique(image, s.échelle)) {
    setObjectName(QStringLiteral("Picture1(%1)").arg(image));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), couleurs::gris);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Steps are painted in list order, so a later one covers an earlier one where they meet.
    for (const Trait& trait : traits) {
      const QColor couleur = trait.rouge ? couleurs::rouge : Qt::black;
      if (trait.genre == Trait::Genre::ligne) {
        const double largeur = dessinverspixels(s, trait.fin ? 1 : largeurtrait);
        // A flat cap stops the line exactly at its end points; a square one would lengthen it by
        // half its width at both ends.
        peintre.setPen(QPen(couleur, largeur, Qt::SolidLine, Qt::FlatCap));
        // pixels() takes the scale back out and counts 15 twips to a pixel, before
        // dessinverspixels converts to the widget's own pixels: at scale 2, 900 twips are 900 / 30
        // = 30 design pixels.
        peintre.drawLine(QPointF(pixels(trait.x1), pixels(trait.y1)),
                         QPointF(pixels(trait.x2), pixels(trait.y2)));
        continue;
      }
      QFont police(polices::arial);
      // The size already includes the scale, unlike the coordinates once pixels() has divided
      // them, so it is used as it is.
      police.setPointSizeF(trait.points);
      police.setBold(true);
      peintre.setFont(police);
      peintre.setPen(couleur);
      // drawText takes the left end of the baseline while a step gives the top left corner, so the
      // font's ascent is added to y.
      peintre.drawText(QPointF(pixels(trait.x1), pixels(trait.y1) + QFontMetricsF(police).ascent()),
                       versQString(trait.texte));
    }
  }

private:
  const Session& s;
  std::vector<Trait> traits;

  // The steps are twips already multiplied by the scale.
  double pixels(double twips) const { return dessinverspixels(s, twips / (15.0 * s.échelle)); }
};

struct Option {
  int index;
  const char* légende;
  double gauche, haut, largeur, hauteur;
};

// Just two options to a frame, the left one first, to match the two pictures placed above them.
struct CadreTechnique {
  const char* légende;
  double gauche, haut, hauteur;
  const char* question;
  double hauteurimages;
  Option options[2];
};

// Cadre(3), Cadre(0) and Cadre(1); pictures 2k and 2k + 1 in frame k.
const CadreTechnique cadres[] = {
    {"Technique de soustraction",
     240,
     720,
     2415,
     "Choisir la méthode d'apprentissage de la soustraction.",
     1095,
     {{0, "Avec emprunts", 120, 1920, 1935, 375}, {1, "Avec retenues", 2400, 1920, 1935, 375}}},
    {"Technique de division",
     240,
     3360,
     2415,
     "Choisir la méthode d'apprentissage de la division.",
     855,
     {{2, "Le diviseur est à droite.", 120, 1800, 1935, 495},
      {3, "Le diviseur est à gauche.", 2400, 1800, 1935, 495}}},
    {"Technique de multiplication",
     4920,
     720,
     3255,
     "Choisir la méthode d'apprentissage de la multiplication.",
     1455,
     {{4, "Avec un «\u00A00\u00A0» à la fin du produit des dizaines", 120, 2400, 2055, 735},
      {5, "Sans «\u00A00\u00A0» à la fin du produit des dizaines.", 2400, 2400, 1935, 735}}},
};

} // namespace

parametr2::parametr2(Session& s, QWidget* parent)
    : ÉcranOptions(s, Écran::techniques, cadrestechniques, parent) {
  setObjectName(QStringLiteral("parametr2"));
  QLabel* information = ajouterinformation(240, 12);

  // Runs on from frame to frame: 0 and 1 for subtraction, 2 and 3 for division, 4 and 5 for
  // multiplication. Reordering the table would put the wrong examples in the frames.
  int image = 0;
  for (const CadreTechnique& c : cadres) {
    Cadre* cadre = ajoutercadre(c.légende, c.gauche, c.haut, 4455, c.hauteur);
    ajouterquestion(cadre, c.question, 4095, 735, 10.5);
    // Pictures are centred over the options 1935 wide: 480 + 1215 / 2 and 120 + 1935 / 2 both give
    // 1087.5.
    for (const double gauche : {480.0, 2760.0}) {
      auto* exemple = new Exemple(s, image++, cadre);
      placer(exemple, s, gauche, 840, 1215, c.hauteurimages);
    }
    for (const Option& o : c.options)
      ajouteroption(cadre, o.index, o.légende, o.gauche, o.haut, o.largeur, o.hauteur);
  }
  ajouterboutons(4560, 5160, 5760);

  ouvrirtechniques(s);
  information->setText(QStringLiteral("Cette option permet de choisir les techniques enseignées."));
}

// The focus goes to the subtraction option in force: 1, "Avec retenues", when
// techniquesoustraction is set, otherwise 0.
void parametr2::montrerréglages() {
  cocher(enregistrée());
  mettrefocus(s.techniquesoustraction ? 1 : 0);
}

Sélection parametr2::enregistrée() const {
  return sélectiontechniques(s);
}

// Unlike the settings screen, this save reports no refusal, so there is no focus to put back.
void parametr2::enregistrer() {
  enregistrertechniques(s, sélection());
}

void parametr2::aprèslesoptions() {
  enregistrement()->setFocus();
}

} // namespace abaquix
