/*
 * Shows the learning report in one of two modes, fixed by the constructor chosen. créer builds the
 * same widgets for both, then ouvrirélève or ouvrirgestion sets up and connects those its mode
 * uses. In manager mode `parcours` gives an index into choix.liste; rafraîchirgestion turns it
 * into `inscription` and `bilan`, and paintEvent draws the table from `bilan`, so a move must be
 * followed by that refresh. Pupil mode shows its lessons as coloured labels and paints no table.
 * Key presses from the filtered buttons and from the window itself both go through touche.
 */
#include "pupil/report_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "files/cp1252_qt.h"
#include "files/fields.h"
#include "files/lessons.h"
#include "pupil/progress_dialog.h"
#include "pupil/report_printing_qt.h"
#include "session/sequencer.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

constexpr double policefenêtre = 7.5, policeétiquettes = 10.5;
// The manager's window is taller to hold the Tables button, which ends at 5940 + 375 = 6315.
constexpr double largeur = 9500, hauteurélève = 6000, hauteurgestion = 6450;

// The buttons Commande1(0) to (6).
enum Bouton { boutonsuivant, boutonprécédent, boutongroupe, boutonautres, boutonun, boutontout };

// The window: twips scaled to pixels, text in grey and lines in white.
class Fenêtre final : public SurfaceBilan {
public:
  // Keeps its own copy of the font, because widths and ascents are measured from it and not from
  // the painter. policetableau must run before texte, so that what is drawn matches what is
  // measured.
  Fenêtre(QPainter& peintre, const Session& s, const QFont& police)
      : peintre(peintre), s(s), police(police) {}
  void texte(double x, double y, const QString& texte) override {
    peintre.setPen(couleurs::gris);
    // drawText takes the baseline, while the surface's contract gives the top of the text, hence
    // the added ascent.
    peintre.drawText(QPointF(pixels(x), pixels(y) + QFontMetricsF(police).ascent()), texte);
  }
  double largeur(const QString& texte) const override {
    // Goes back from pixels to twips, at 15 twips to an unscaled pixel: with a drawing scale of 2,
    // a text 40 pixels wide measures 300 twips.
    return QFontMetricsF(police).horizontalAdvance(texte) * 15 / s.échelledessin;
  }
  void ligne(double x1, double y1, double x2, double y2) override {
    peintre.setPen(QPen(Qt::white, 1));
    peintre.drawLine(QPointF(pixels(x1), pixels(y1)), QPointF(pixels(x2), pixels(y2)));
  }
  void policetableau() override { peintre.setFont(police); }

private:
  QPainter& peintre;
  const Session& s;
  QFont police;
  double pixels(double twips) const { return dessinverspixels(s, twips / 15); }
};

QLabel* étiquette(QWidget* parent, const QString& nom, const QString& texte = {}) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  // Names come from student files; plain text keeps QLabel from interpreting markup-like
  // characters in them.
  l->setTextFormat(Qt::PlainText);
  return l;
}

} // namespace

// modeélève has to be set before créer runs, since the window's height, the legend and the Tables
// button depend on it.
resultat::resultat(Session& s, QWidget* parent) : QWidget(parent), s(s), modeélève(true) {
  créer();
  ouvrirélève();
}

resultat::resultat(Session& s, ChoixBilan choix, QWidget* parent)
    : QWidget(parent), s(s), modeélève(false), choix(std::move(choix)) {
  créer();
  ouvrirgestion();
}

void resultat::créer() {
  setObjectName(QStringLiteral("resultat"));
  setWindowTitle(QStringLiteral("Bilan des apprentissages"));
  dimensionnerécran(this, s, largeur, modeélève ? hauteurélève : hauteurgestion);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::marine);
  // paintEvent passes font() to the drawing surface, so this is also the font of the manager's
  // table.
  mettrepolice(this, s, polices::arial, policefenêtre, true);
  s.bilanouvert = 1;
  // Comes before any refresh, because bilangestion is given s.catalogues.
  remplircatalogues(s);
  créerétiquettes();
  créerboutons();
}

void resultat::créerétiquettes() {
  const struct {
    const char* texte;
    double gauche, haut, largeurvaleur, gauchevaleur;
  } lignes[4] = {{"Nom\u00a0:", 120, 240, 7815, 960},
                 {"Leçons réussies\u00a0:", 120, 600, 615, 2040},
                 {"Leçons terminées\u00a0:", 2760, 600, 615, 4800},
                 {"Critère de réussite\u00a0:", 5520, 600, 1095, 7680}};
  for (std::size_t i = 0; i < 4; ++i) {
    QLabel* titre = étiquette(this, QStringLiteral("Etiquette1(%1)").arg(i),
                              QString::fromUtf8(lignes[i].texte));
    mettrepolice(titre, s, polices::arial, policeétiquettes, true);
    colorer(titre, QPalette::WindowText, couleurs::gris);
    // The labels are in no layout, so the title takes its real width only here, after its font is
    // set; the overlap test below relies on it.
    titre->adjustSize();
    titre->move(verspixels(s, lignes[i].gauche), verspixels(s, lignes[i].haut));
    QLabel* valeur = étiquette(this, QStringLiteral("Etiquette2(%1)").arg(i));
    placer(valeur, s, lignes[i].gauchevaleur, lignes[i].haut, lignes[i].largeurvaleur, 255);
    mettrepolice(valeur, s, polices::arial, policeétiquettes, true);
    colorer(valeur, QPalette::WindowText, couleurs::cyan);
    // Never under its title, whatever the font's widths.
    if (valeur->x() < titre->geometry().right() + 4)
      valeur->move(titre->geometry().right() + 4, valeur->y());
    Etiquette1[i] = titre;
    Etiquette2[i] = valeur;
  }

  // The lesson squares all start hidden at one spot; rafraîchirélève moves and shows those it
  // needs.
  for (std::size_t j = 0; j < Etiquette4.size(); ++j) {
    QLabel* l = étiquette(this, QStringLiteral("Etiquette4(%1)").arg(j));
    placer(l, s, 240, 1080, 420, 280);
    mettrepolice(l, s, polices::arial, policeétiquettes, true);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->hide();
    Etiquette4[j] = l;
  }

  const struct {
    const char* texte;
    double gauche;
    QColor fond;
  } légendes[2] = {{"Leçon terminée et réussie", 2640, couleurs::cyan},
                   {"Leçon terminée mais pas réussie", 4560, couleurs::rouge}};
  for (std::size_t i = 0; i < 2; ++i) {
    QLabel* l = étiquette(this, QStringLiteral("Etiquette5(%1)").arg(i + 1),
                          QString::fromUtf8(légendes[i].texte));
    placer(l, s, légendes[i].gauche, 3600, 1455, 450);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    colorer(l, QPalette::Window, légendes[i].fond);
    colorer(l, QPalette::WindowText, Qt::black);
    // The legend explains the coloured squares, which exist for the pupil only.
    l->setVisible(modeélève);
    Etiquette5[i] = l;
  }

  // The printing notice covers the same area as the first six buttons. They are created later and
  // so stack above it, which is why imprimer hides them before showing it.
  Etiquette3 = étiquette(this, QStringLiteral("Etiquette3"));
  placer(Etiquette3, s, 2400, 4680, 4215, 1215);
  mettrepolice(Etiquette3, s, polices::arial, 9.75, true);
  Etiquette3->setFrameShape(QFrame::Box);
  Etiquette3->setAlignment(Qt::AlignCenter);
  Etiquette3->setAutoFillBackground(true);
  colorer(Etiquette3, QPalette::Window, couleurs::sarcelle);
  Etiquette3->hide();
}

void resultat::créerboutons() {
  // The order is that of the Bouton values, with Quitter last at index 6; the table of actions in
  // ouvrirgestion follows it too.
  const struct {
    const char* texte;
    double gauche, haut, largeur;
  } boutons[7] = {{"Lire l'inscription &suivante   ", 120, 4680, 3015},
                  {"Lire l'inscription &précédente", 3480, 4680, 3135},
                  {"&Choisir un autre groupe      ", 120, 5100, 3015},
                  {"Choisir d'&autres inscriptions", 3480, 5100, 3135},
                  {"&Imprimer le bilan ci-dessus", 120, 5520, 3015},
                  {"Imprimer &toutes les inscriptions choisies", 3480, 5520, 4575},
                  {"&Quitter", 6840, 4860, 975}};
  for (std::size_t i = 0; i < Commande1.size(); ++i) {
    auto* b = new QPushButton(QString::fromUtf8(boutons[i].texte), this);
    b->setObjectName(QStringLiteral("Commande1(%1)").arg(i));
    placer(b, s, boutons[i].gauche, boutons[i].haut, boutons[i].largeur, 375);
    mettrepolice(b, s, polices::arial, policeétiquettes, true);
    b->setAutoDefault(true);
    // Lets touche see a key before the button does, so that Space does not press whichever button
    // has the focus.
    b->installEventFilter(this);
    Commande1[i] = b;
  }

  Commande2 = new QPushButton(QStringLiteral("&Continuer"), this);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  placer(Commande2, s, 3360, 2160, 1350, 375);
  mettrepolice(Commande2, s, polices::arial, policeétiquettes, true);
  Commande2->installEventFilter(this);
  Commande2->hide();
  Commande2->setEnabled(false);

  Tables = new QPushButton(modeélève ? QStringLiteral("Ce que je &sais déjà")
                                     : QStringLiteral("Tables et p&rogrès"),
                           this);
  Tables->setObjectName(QStringLiteral("Tables"));
  if (modeélève)
    placer(Tables, s, 6300, 3640, 3000, 375);
  else
    placer(Tables, s, 120, 5940, 3015, 375);
  mettrepolice(Tables, s, polices::arial, policeétiquettes, true);
  // One connection serves both modes, as montrertables makes the distinction itself.
  connect(Tables, &QPushButton::clicked, this, [this] { montrertables(); });
}

// Pupil mode.

void resultat::ouvrirélève() {
  for (QPushButton* b : Commande1)
    b->hide();
  Commande2->move(verspixels(s, 7250), verspixels(s, 4900));
  Commande2->setEnabled(true);
  Commande2->setDefault(true);
  Commande2->show();
  connect(Commande2, &QPushButton::clicked, this, [this] { continuerbilan(s); });
  // The manager's group button becomes the pupil's retake button, with a new text, place and
  // width. It was hidden with the others above, and rafraîchirélève decides whether it appears.
  QPushButton* reprise = Commande1[boutongroupe];
  reprise->setText(QStringLiteral("&Reprendre les leçons qui ne sont pas réussies"));
  placer(reprise, s, 100, 4900, 5000, 375);
  // `reprises` is read at the click, so a refresh changes what is retaken without a new
  // connection.
  connect(reprise, &QPushButton::clicked, this, [this] { reprendre(s, reprises); });
  setFocusProxy(Commande2);
  rafraîchirélève();
}

void resultat::rafraîchirélève() {
  Etiquette1[0]->hide();
  Etiquette2[3]->setText(versQString(textecritère(s.critère)));
  const BilanÉlève vue = bilanélève(s.progrès, s.critère);
  // A refresh may have fewer lessons than the one before, so the old squares are cleared first.
  for (QLabel* l : Etiquette4)
    l->hide();
  // The index is not checked: the view must not hold more than casesbilan squares.
  for (std::size_t j = 0; j < vue.cases.size(); ++j) {
    const CaseBilan& c = vue.cases[j];
    QLabel* l = Etiquette4[j];
    l->setText(QString::number(c.leçon));
    QFont police = l->font();
    // Underlining marks a lesson not passed, so the difference does not rest on colour alone.
    police.setUnderline(!c.réussie);
    l->setFont(police);
    colorer(l, QPalette::Window, c.réussie ? couleurs::cyan : couleurs::rouge);
    colorer(l, QPalette::WindowText, Qt::black);
    l->move(verspixels(s, c.gauche), verspixels(s, c.haut));
    l->show();
  }
  reprises = vue.reprises;
  QPushButton* reprise = Commande1[boutongroupe];
  reprise->setVisible(s.reprisepermise != 0);
  // Over a running lesson the retake would throw the lesson away.
  reprise->setEnabled(!repriseimpossible(s));
  Etiquette2[1]->setText(QString::number(vue.réussies));
  Etiquette2[2]->setText(QString::number(vue.terminées));
}

// Manager mode.

void resultat::ouvrirgestion() {
  // The only place `parcours` gets a value. In pupil mode it stays empty, so code shared by both
  // modes must test modeélève before dereferencing it.
  parcours.emplace(choix.liste);
  const std::array<std::function<void()>, 7> actions = {
      [this] { suivante(); },           [this] { précédente(); },    [this] { autregroupe(); },
      [this] { autresinscriptions(); }, [this] { imprimer(false); }, [this] { imprimer(true); },
      [this] { quittergestion(); }};
  for (std::size_t i = 0; i < Commande1.size(); ++i)
    connect(Commande1[i], &QPushButton::clicked, this, actions[i]);
  // A list of one registration offers no other choice.
  Commande1[boutonautres]->setEnabled(choix.liste.size() > 1);
  // The first refresh waits for the event loop, so a message about a damaged file cannot block the
  // constructor. With `this` as context, the call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { rafraîchirgestion(); });
}

// Reloads everything that depends on the current position. The file is read again at each call,
// and the figures are computed from that reading, so the order of the steps matters.
void resultat::rafraîchirgestion() {
  const std::optional<int> courante = parcours->courante();
  Commande1[boutonsuivant]->setEnabled(parcours->suivante());
  Commande1[boutonprécédent]->setEnabled(parcours->précédente());
  Commande1[boutonun]->setEnabled(courante.has_value());
  Commande1[boutontout]->setEnabled(courante.has_value());
  inscription = courante ? lireinscription(choix.liste[static_cast<std::size_t>(*courante)].fichier)
                         : InscriptionLue{};
  Etiquette2[0]->setText(versQString(inscription.prénom + "  " + inscription.nom));
  bilan = bilangestion(inscription.progrès, s.critère, s.catalogues);
  Etiquette2[1]->setText(QString::number(bilan.réussies));
  Etiquette2[2]->setText(QString::number(bilan.terminées));
  Etiquette2[3]->setText(versQString(textecritère(s.critère)));
  update();
  // Testing `courante` first keeps the empty registration used when none is chosen from being
  // reported as damaged.
  if (courante && !inscription.lue)
    s.écrans->message(inscription.messageabîmé, s.titre, Icône::exclamation, Boutons::ok);
  // Focus goes to a button that is still enabled: at the end of the list it passes to the previous
  // button, and with a single registration to the group button.
  if (parcours->suivante())
    Commande1[boutonsuivant]->setFocus();
  else if (parcours->précédente())
    Commande1[boutonprécédent]->setFocus();
  else
    Commande1[boutongroupe]->setFocus();
}

void resultat::suivante() {
  parcours->avancer();
  rafraîchirgestion();
}

void resultat::précédente() {
  parcours->reculer();
  rafraîchirgestion();
}

void resultat::autregroupe() {
  // The callback is copied first, so that it no longer depends on this window once fermerbilan has
  // run. No member should be used after that call.
  const auto rappel = choix.autregroupe;
  fermerbilan(s);
  if (rappel)
    rappel();
}

void resultat::autresinscriptions() {
  const auto rappel = choix.autresinscriptions;
  fermerbilan(s);
  if (rappel)
    rappel();
}

void resultat::quittergestion() {
  réinitialiser(s);
  initialiser(s);
  // The next screen opens before the others close, and this screen, whose code is running, is
  // closed last.
  s.écrans->ouvrir(Écran::identification);
  s.écrans->fermer(Écran::inscription);
  s.écrans->fermer(Écran::bilan);
}

void resultat::imprimer(bool toutes) {
  std::vector<InscriptionListe> àimprimer;
  // Without `toutes`, just the entry at the current index is kept; an empty optional equals no
  // index, so nothing is selected when there is no current registration.
  for (std::size_t i = 0; i < choix.liste.size(); ++i)
    if (toutes ? choix.liste[i].choisie : parcours->courante() == static_cast<int>(i))
      àimprimer.push_back(choix.liste[i]);
  // Two reports fit on one page, so the notice appears from three on, when printing takes several
  // pages.
  const bool avis = àimprimer.size() > 2;
  const auto montreravis = [this, avis, n = àimprimer.size()] {
    if (!avis)
      return;
    // Stops before Quitter, which stays visible: it starts at 6840, to the right of the notice's
    // end at 6615.
    for (int b = boutonsuivant; b <= boutontout; ++b)
      Commande1[static_cast<std::size_t>(b)]->hide();
    Etiquette3->setText(
        QStringLiteral("\nImpression du bilan\ndes %1 inscriptions choisies").arg(n));
    Etiquette3->show();
    // Paints at once; an update() would wait for the event loop, which does not run again until
    // printing gives control back.
    Etiquette3->repaint();
  };
  imprimerbilans(this, s, àimprimer, choix.groupetexte, montreravis);
  // Also reached when the job did not start; hiding a hidden label and showing visible buttons
  // then changes nothing.
  if (avis) {
    Etiquette3->hide();
    for (int b = boutonsuivant; b <= boutontout; ++b)
      Commande1[static_cast<std::size_t>(b)]->show();
  }
}

// Both modes.

void resultat::montrertables() {
  if (modeélève) {
    // The pupil's dialog gets an empty print callback.
    DialogueProgrès(s, imageélève(s, s.maîtrisetables, s.fichierélève, true), {}, this).exec();
    return;
  }
  if (!parcours->courante())
    return;
  // The print callback holds `image` by reference, which is valid because exec() blocks until the
  // dialog closes.
  const ImageÉlève image = imagedelinscription(s, inscription);
  DialogueProgrès(
      s, image, [&] { imprimerimageélève(this, s, image, choix.groupetexte); }, this)
      .exec();
}

void resultat::paintEvent(QPaintEvent* événement) {
  QWidget::paintEvent(événement);
  if (modeélève)
    return;
  QPainter peintre(this);
  Fenêtre fenêtre(peintre, s, font());
  // Draws from the stored figures without reading a file, so repaints stay cheap.
  dessinerbilan(fenêtre, bilan, false);
}

// Returns true when the key is consumed. Tab and Enter are left to Qt for moving the focus and
// pressing buttons. Escape and Space continue in pupil mode whatever has the focus, and do nothing
// in manager mode. The page keys test the same conditions that enable the two navigation buttons.
bool resultat::touche(QKeyEvent* événement) {
  switch (événement->key()) {
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return false;
  case Qt::Key_Escape:
  case Qt::Key_Space:
    if (modeélève)
      Commande2->click();
    return true;
  case Qt::Key_PageDown:
    if (!modeélève && parcours->suivante())
      Commande1[boutonsuivant]->click();
    return true;
  case Qt::Key_PageUp:
    if (!modeélève && parcours->précédente())
      Commande1[boutonprécédent]->click();
    return true;
  default:
    return true; // every other key is the window's, and goes no further
  }
}

// Returning true stops the key from reaching the button. Key releases and other events take the
// normal path.
bool resultat::eventFilter(QObject* objet, QEvent* événement) {
  if (événement->type() == QEvent::KeyPress && objet->isWidgetType())
    return touche(static_cast<QKeyEvent*>(événement));
  return QWidget::eventFilter(objet, événement);
}

// Receives keys sent to the window itself, or left unhandled by a child, and applies the same
// rules to them.
void resultat::keyPressEvent(QKeyEvent* événement) {
  if (!touche(événement))
    QWidget::keyPressEvent(événement);
}

} // namespace abaquix
