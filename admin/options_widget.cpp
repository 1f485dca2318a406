/*
 * Provides the common body of the settings screens: helpers that build the controls, the reading
 * and ticking of the options, and the path of the Enter key. A derived class calls the helpers
 * while it is built, ajouterboutons included, then supplies the stored settings through its
 * virtual methods. The timer's tick asks it to show them, both at opening and on cancelling. Enter
 * on an option passes through eventFilter, which lets the frame order and the current selection
 * decide where the focus goes.
 */
#include "admin/options_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "session/management.h"
#include "widgets/frame_widget.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

constexpr double policecommandes = 10.5;
constexpr double tailleindicateur = 195; // twips, 13 pixels at scale 1

// The words of `texte` in lines no wider than `largeur` pixels.
QString envelopper(const QString& texte, const QFontMetrics& mesure, int largeur) {
  // Fills each line with as many words as fit. For a width of 100, words of 60 and 50 pixels take
  // two lines. Runs of spaces count as one.
  QString lignes, ligne;
  for (const QString& mot : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
    // A word wider than the whole line is kept uncut on a line of its own; without the empty test
    // it would be preceded by a blank line.
    if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
      lignes += ligne + QLatin1Char('\n');
      ligne = mot;
    } else {
      ligne = essai;
    }
  }
  return lignes + ligne;
}

} // namespace

// ordre is only a view, so the array behind it must outlive the screen.
ÉcranOptions::ÉcranOptions(Session& s, Écran nom, std::span<const CadreOptions> ordre,
                           QWidget* parent)
    : QWidget(parent), s(s), nom(nom), ordre(ordre) {
  dimensionnerécran(this, s, 9600, 6645);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::gris);
  colorer(this, QPalette::Button, couleurs::gris);
  mettrepolice(this, s, polices::arial, policecommandes, true);

  // The tick is delivered by the event loop, once the derived constructor has finished.
  // montrerréglages is pure virtual here and could not be called directly from this constructor.
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(1);
  connect(&Minuterie1, &QTimer::timeout, this, &ÉcranOptions::tic);
  Minuterie1.start();
}

QLabel* ÉcranOptions::ajouterinformation(double haut, double points) {
  auto* ligne = new QLabel(this);
  ligne->setObjectName(QStringLiteral("Etiquette2"));
  placer(ligne, s, 240, haut, 9135, 375);
  mettrepolice(ligne, s, polices::arial, points, true);
  colorer(ligne, QPalette::WindowText, couleurs::marine);
  return ligne;
}

Cadre* ÉcranOptions::ajoutercadre(const char* légende, double gauche, double haut, double largeur,
                                  double hauteur) {
  auto* cadre = new Cadre(QString::fromUtf8(légende), couleurs::gris, Qt::black, this);
  placer(cadre, s, gauche, haut, largeur, hauteur);
  mettrepolice(cadre, s, polices::arial, policecommandes, true);
  return cadre;
}

QLabel* ÉcranOptions::ajouterquestion(Cadre* cadre, const char* texte, double largeur,
                                      double hauteur, double points) {
  auto* question = new QLabel(QString::fromUtf8(texte), cadre);
  question->setWordWrap(true);
  question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placer(question, s, 120, 250, largeur, hauteur);
  mettrepolice(question, s, polices::arial, points, false);
  return question;
}

QRadioButton* ÉcranOptions::ajouteroption(Cadre* cadre, int index, const char* légende,
                                          double gauche, double haut, double largeur,
                                          double hauteur) {
  // The frame is the parent, and Qt makes radio buttons with the same parent exclusive: each frame
  // thus holds one choice.
  auto* bouton = new QRadioButton(cadre);
  bouton->setObjectName(QStringLiteral("Option1(%1)").arg(index));
  placer(bouton, s, gauche, haut, largeur, hauteur);
  // The round indicator grows with the screen like everything else.
  const int rond = verspixels(s, tailleindicateur);
  bouton->setStyleSheet(
      QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(rond));
  const int indicateur =
      rond + bouton->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
  // A radio button does not wrap its own caption, so the breaks are put in the text. The measure
  // needs the button's final width and font, hence after placer.
  bouton->setText(
      envelopper(QString::fromUtf8(légende), bouton->fontMetrics(), bouton->width() - indicateur));
  bouton->installEventFilter(this);
  // index must lie between 0 and 15, as it is not checked here. It is also the option's number in
  // Sélection and in the frame order.
  options[static_cast<std::size_t>(index)] = bouton;
  return bouton;
}

void ÉcranOptions::ajouterboutons(double haut0, double haut1, double haut2) {
  const char* légendes[] = {"&Enregistrer ces paramètres", "&Annuler les modifications",
                            "Quitter &sans enregistrer"};
  const double hauts[] = {haut0, haut1, haut2};
  for (std::size_t i = 0; i < Commande1.size(); ++i) {
    auto* bouton = new QPushButton(QString::fromUtf8(légendes[i]), this);
    bouton->setObjectName(QStringLiteral("Commande1(%1)").arg(i));
    placer(bouton, s, 5640, hauts[i], 3015, 375);
    bouton->setAutoDefault(true);
    Commande1[i] = bouton;
  }
  connect(Commande1[0], &QPushButton::clicked, this, [this] { enregistrer(); });
  // Cancelling only restarts the timer; tic then puts the stored settings back as at opening.
  connect(Commande1[1], &QPushButton::clicked, this, [this] { Minuterie1.start(); });
  connect(Commande1[2], &QPushButton::clicked, this, [this] { retourcarte(this->s, nom); });
  Commande1[2]->setVisible(!premierlancement(s));
}

// sélection() gives false where the screen has no button, so enregistrée() must do the same there,
// or the screen would count as modified for ever.
bool ÉcranOptions::modifié() const {
  return sélection() != enregistrée();
}

QRadioButton* ÉcranOptions::option(int index) const {
  return index >= 0 && index < static_cast<int>(options.size())
             ? options[static_cast<std::size_t>(index)]
             : nullptr;
}

Sélection ÉcranOptions::sélection() const {
  Sélection sélection{};
  for (std::size_t i = 0; i < options.size(); ++i)
    sélection[i] = options[i] && options[i]->isChecked();
  return sélection;
}

// Only ticks, never unticks: the exclusive group releases the former choice. A frame with no true
// entry keeps what it shows.
void ÉcranOptions::cocher(const Sélection& sélection) {
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i] && sélection[i])
      options[i]->setChecked(true);
}

void ÉcranOptions::mettrefocus(int index) {
  if (QRadioButton* bouton = option(index))
    bouton->setFocus();
}

// Uses the save button without a test, so ajouterboutons must have run before the first tick.
void ÉcranOptions::tic() {
  Minuterie1.stop();
  Commande1[0]->setDefault(false);
  montrerréglages();
}

// Returning true consumes the key, false lets the button handle it as usual. Only Enter, from
// either part of the keyboard, is taken.
bool ÉcranOptions::eventFilter(QObject* objet, QEvent* événement) {
  if (événement->type() != QEvent::KeyPress)
    return false;
  const int touche = static_cast<QKeyEvent*>(événement)->key();
  if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
    return false;
  // The place in the array is the option's index, which entréeoption expects.
  const auto trouvé = std::find(options.begin(), options.end(), objet);
  if (trouvé == options.end())
    return false;
  const Destination destination =
      entréeoption(ordre, static_cast<int>(trouvé - options.begin()), sélection());
  switch (destination.genre) {
  case Destination::Genre::option:
    mettrefocus(destination.option);
    break;
  case Destination::Genre::après:
    aprèslesoptions();
    break;
  // The focus does not move, but the key is still consumed.
  case Destination::Genre::rester:
    break;
  }
  return true;
}

} // namespace abaquix
