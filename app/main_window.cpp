#include "app/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "admin/document_screen.h"
#include "admin/passwords_screen.h"
#include "admin/registration_screen.h"
#include "admin/sequence_screen.h"
#include "admin/settings_screen.h"
#include "admin/techniques_screen.h"
#include "app/menus.h"
#include "exercise/exercise_screen.h"
#include "files/cp1252_qt.h"
#include "page/page_qt.h"
#include "page/page_sheet_widget.h"
#include "pupil/identification_screen.h"
#include "pupil/lesson_choice_screen.h"
#include "pupil/report_screen.h"
#include "session/end_of_session.h"
#include "session/management.h"
#include "session/password_dialog.h"
#include "session/scale.h"
#include "session/sequencer.h"
#include "tables/tables_screen.h"
#include "widgets/pending_changes.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

// On the pupil's screens a lone Alt leaves the keyboard to the answer, where it would otherwise
// give it to the menu bar and swallow the next digits; Alt+letter still opens a menu.
class StyleBarreMenus final : public QProxyStyle {
public:
  StyleBarreMenus(const Session& s, QObject* parent) : s(s) { setParent(parent); }

  int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* retour) const override {
    const bool élève = s.écranactif == CodeÉcran::identification ||
                       s.écranactif == CodeÉcran::choixleçons || écrandeleçon(s.écranactif);
    if (indice == SH_MenuBar_AltKeyNavigation && élève)
      return 0;
    return QProxyStyle::styleHint(indice, option, widget, retour);
  }

private:
  const Session& s;
};

// Alt with the letter of a greyed menu does nothing; the menu bar would otherwise take the
// keyboard, highlighting the greyed menu, and swallow the next digits.
bool menugrisé(const QMenuBar* barre, const QKeySequence& touches) {
  const QList<QAction*> actions = barre->actions();
  return std::any_of(actions.begin(), actions.end(), [&touches](const QAction* action) {
    return !action->isEnabled() && QKeySequence::mnemonic(action->text()) == touches;
  });
}

// The window's own widget that `objet` is, when it is one of this window's.
bool delafenêtre(const QObject* objet, const QWidget* fenêtre) {
  const auto* widget = qobject_cast<const QWidget*>(objet);
  return widget && widget->window() == fenêtre;
}

// On a screen wider than 4:3 the page stands between two bands: a shade of the page's own
// colour, paler in colour and darker, frames it without drawing the eye.
QColor teintebandes(const QColor& fond) {
  const QColor hsv = fond.toHsv();
  return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF() / 2, hsv.valueF() * 0.6f);
}

// Before the window manager has framed the window: room for the tallest title bar of the
// desktops schools use (GNOME's, 37 pixels) and for borders.
constexpr QMargins cadreestimé(4, 40, 4, 4);
// A window the system never shows holds the first screen back no longer.
constexpr int attenteposée = 1000; // ms
// Sees every event of the program for the main window, and keeps the Alt+letters it takes.
class FiltreRaccourcis final : public QObject {
public:
  explicit FiltreRaccourcis(std::function<bool(QObject*, const QShortcutEvent&)> prendre)
      : prendre(std::move(prendre)) {}

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override {
    return événement->type() == QEvent::Shortcut &&
           prendre(objet, *static_cast<QShortcutEvent*>(événement));
  }

private:
  std::function<bool(QObject*, const QShortcutEvent&)> prendre;
};

} // namespace

MDI1::MDI1(Session& s)
    : s(s), zone(new QMdiArea(this)), total(new QLabel(this)),
      raccourcis(new FiltreRaccourcis([this](QObject* objet, const QShortcutEvent& raccourci) {
        return raccourcidelécran(objet, raccourci);
      })) {
  if (traductionqt.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&traductionqt);
  setWindowTitle(QStringLiteral("Abaquix"));
  zone->setBackground(Qt::black);
  zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zone->viewport()->installEventFilter(this);
  setCentralWidget(zone);
  menuBar()->setStyle(new StyleBarreMenus(s, menuBar()));
  menuBar()->installEventFilter(this);
  // Every Alt+letter of the window is seen first: a screen's own wins over the menu bar's.
  QCoreApplication::instance()->installEventFilter(raccourcis);
  créermenus();
}

MDI1::~MDI1() {
  delete raccourcis; // before the window it asks about goes
  QCoreApplication::removeTranslator(&traductionqt);
}

QMenu* MDI1::ajoutermenu(const QString& légende, const QStringList& articles,
                         void (MDI1::*clic)(int)) {
  QMenu* menu = menuBar()->addMenu(légende);
  for (int article = 0; article < articles.size(); ++article) {
    if (articles[article].isEmpty()) {
      menu->addSeparator();
      continue;
    }
    connect(menu->addAction(articles[article]), &QAction::triggered, this,
            [this, clic, article] { (this->*clic)(article); });
  }
  return menu;
}

void MDI1::créermenus() {
  quitte = ajoutermenu(
      QStringLiteral("&Quitter"),
      {QStringLiteral("&Redémarrer le logiciel"), QStringLiteral("&Quitter le logiciel")},
      &MDI1::quitteclic);
  QMenu* leçons =
      ajoutermenu(QStringLiteral("&Leçons"),
                  {QStringLiteral("Additions et soustractions"),
                   QStringLiteral("Multiplications et divisions"), QStringLiteral("Calcul mental"),
                   QStringLiteral("Jeux de tables"), QStringLiteral("Suite de leçons")},
                  &MDI1::leçonsclic);
  QMenu* couleur =
      ajoutermenu(QStringLiteral("&Couleur"),
                  {QStringLiteral("Bleu pâle"), QStringLiteral("Bleu"), QStringLiteral("Gris pâle"),
                   QStringLiteral("Gris foncé"), QStringLiteral("Vert pâle"),
                   QStringLiteral("Vert"), QStringLiteral("Turquoise")},
                  &MDI1::couleurclic);
  bilan = menuBar()->addAction(QStringLiteral("&Bilan"));
  connect(bilan, &QAction::triggered, this, &MDI1::bilanclic);
  QStringList fonctions;
  for (int16 article = 0; article < articlesgestionnaire; ++article)
    fonctions << versQString(légendearticle(article));
  QMenu* gestionnaire =
      ajoutermenu(QStringLiteral("&Gestionnaire"), fonctions, &MDI1::gestionnaireclic);
  QMenu* info = ajoutermenu(QStringLiteral("&Informations"),
                            {QStringLiteral("É&diteur"), QStringLiteral("&Guide et annexes")},
                            &MDI1::infoclic);
  QAction* aide = menuBar()->addAction(QStringLiteral("&Aide"));
  connect(aide, &QAction::triggered, this, &MDI1::aideclic);

  // The lesson total sits at the far right of the menu bar.
  total->setContentsMargins(0, 0, 12, 0);
  total->hide();
  menuBar()->setCornerWidget(total, Qt::TopRightCorner);

  actions = {{Menu::quitter, quitte->menuAction()},
             {Menu::redémarrer, quitte->actions().at(0)},
             {Menu::leçons, leçons->menuAction()},
             {Menu::couleur, couleur->menuAction()},
             {Menu::gestionnaire, gestionnaire->menuAction()},
             {Menu::guide, info->actions().at(1)},
             {Menu::aide, aide}};
}

void MDI1::ouvrirfenêtre(std::function<void()> premier) {
  initialiser(s);
  s.écranactif = CodeÉcran::aucun;
  showMaximized();
  suivreécran();
  prendreéchelle();
  if (!premier)
    return;
  if (encadrée()) {
    premier();
    return;
  }
  // Mapped and framed by the window manager a moment later: the first screen waits for it.
  premierécran = std::move(premier);
  QTimer::singleShot(attenteposée, this, &MDI1::posée);
}

QSize MDI1::zoneécrans(const QRect& disponible, const QMargins& cadre) const {
  const int largeur = disponible.width() - cadre.left() - cadre.right();
  const int hauteur = disponible.height() - cadre.top() - cadre.bottom();
  const int bords = 2 * zone->frameWidth();
  return {largeur - bords, hauteur - menuBar()->heightForWidth(largeur) - bords};
}

void MDI1::prendreéchelle() {
  zoneprise = zoneécrans(disponible, cadre());
  zonechangée = false;
  Affichage affichage = affichageactuel(screen());
  affichage.largeurdisponible = zoneprise.width();
  affichage.hauteurdisponible = zoneprise.height();
  calculeréchelle(s, affichage);
}

bool MDI1::encadrée() const {
  const QWindow* fenêtre = windowHandle();
  return fenêtre && (fenêtre->isExposed() || !fenêtre->frameMargins().isNull());
}

QMargins MDI1::cadre() const {
  return encadrée() ? windowHandle()->frameMargins() : cadreestimé;
}

void MDI1::suivreécran() {
  QWindow* fenêtre = windowHandle();
  fenêtre->installEventFilter(this);
  connect(fenêtre, &QWindow::screenChanged, this, &MDI1::suivreécran, Qt::UniqueConnection);
  disconnect(suivi);
  disponible = screen()->availableGeometry();
  suivi = connect(screen(), &QScreen::availableGeometryChanged, this, [this](const QRect& zone) {
    disponible = zone;
    remesurer();
  });
  remesurer();
}

void MDI1::remesurer() {
  // A window the user made smaller keeps the scale of the maximised one.
  if (isMaximized() && zoneécrans(disponible, cadre()) != zoneprise)
    zonechangée = true;
}

void MDI1::posée() {
  if (!premierécran)
    return;
  prendreéchelle();
  std::exchange(premierécran, nullptr)();
}

// Screens.

void MDI1::ouvrir(Écran écran) {
  switch (écran) {
  case Écran::identification:
    ouviridentification();
    break;
  case Écran::motpasrep:
    ouvrirmotpasrep();
    break;
  case Écran::choixleçons:
    afficher(Écran::choixleçons, new Feuille3(s));
    break;
  case Écran::exercice:
    ouvrirexercice();
    break;
  case Écran::tables:
    afficher(Écran::tables, new Feuille7(s, dessins));
    break;
  case Écran::bilan:
    ouvrirbilan();
    break;
  case Écran::inscription:
    afficher(Écran::inscription, new inscription(s));
    break;
  case Écran::paramètres:
    ouvrirparamètres();
    break;
  case Écran::techniques:
    ouvrirtechniques();
    break;
  case Écran::séquences:
    afficher(Écran::séquences, new sequence(s));
    break;
  case Écran::motsdepasse:
    afficher(Écran::motsdepasse, new motpasse(s));
    break;
  case Écran::guide:
    afficher(Écran::guide, new document(s));
    break;
  }
}

void MDI1::ouvrirbilan() {
  QWidget* écran = écranouvert(Écran::inscription);
  auto* liste = dynamic_cast<ListeChoisie*>(écran);
  if (s.bilanélève != 0 || !liste) {
    afficher(Écran::bilan, new resultat(s), verspixels(s, resultat::hautélève));
    return;
  }
  // Manager mode: the registration list in front hands over its entries and its ways back.
  ChoixBilan choix = choixbilan(liste->inscriptions(), liste->choisies(), s.groupetexte);
  const QPointer<QWidget> là(écran);
  const auto rappel = [là](void (ListeChoisie::*retour)()) {
    return [là, retour] {
      if (auto* ouverte = dynamic_cast<ListeChoisie*>(là.data()))
        (ouverte->*retour)();
    };
  };
  choix.autregroupe = rappel(&ListeChoisie::autregroupe);
  choix.autresinscriptions = rappel(&ListeChoisie::autresinscriptions);
  ouvrirbilangestion(std::move(choix));
}

void MDI1::ouvrirbilangestion(ChoixBilan choix) {
  afficher(Écran::bilan, new resultat(s, std::move(choix)), verspixels(s, resultat::hautgestion));
}

void MDI1::fermer(Écran écran) {
  // A screen whose code is still running refuses the close and closes itself when it returns.
  if (QMdiSubWindow* fenêtre = fenêtres[écran])
    fenêtre->close();
}

QWidget* MDI1::écranouvert(Écran nom) const {
  const auto trouvé = fenêtres.find(nom);
  if (trouvé == fenêtres.end() || !trouvé->second || !trouvé->second->isVisible())
    return nullptr;
  return trouvé->second->widget();
}

QMdiSubWindow* MDI1::afficher(Écran nom, QWidget* écran, int haut) {
  if (QMdiSubWindow* ancienne = fenêtres[nom])
    ancienne->close();
  QMdiSubWindow* fenêtre = zone->addSubWindow(écran, Qt::FramelessWindowHint);
  fenêtre->setAttribute(Qt::WA_DeleteOnClose);
  fenêtre->setProperty("haut", haut);
  fenêtre->installEventFilter(this);
  fenêtres[nom] = fenêtre;
  fenêtre->show();
  mosaïque();
  écran->setFocus();
  return fenêtre;
}

void MDI1::mosaïque() {
  const int largeur = zone->viewport()->width();
  // The window never becomes smaller than the screens it shows: no answer box or exit door is
  // ever cut off.
  QSize place;
  for (QMdiSubWindow* fenêtre : zone->subWindowList()) {
    fenêtre->move(std::max(0, (largeur - fenêtre->width()) / 2), fenêtre->property("haut").toInt());
    if (fenêtre->isVisible())
      place = place.expandedTo(
          {fenêtre->width(), fenêtre->property("haut").toInt() + fenêtre->height()});
  }
  const int cadre = 2 * zone->frameWidth();
  zone->setMinimumSize(place.isEmpty() ? QSize(0, 0) : place + QSize(cadre, cadre));
}

void MDI1::colorerbandes() {
  // The screen in front: the topmost one on show.
  const QList<QMdiSubWindow*> pile = zone->subWindowList(QMdiArea::StackingOrder);
  const auto devant = std::find_if(pile.rbegin(), pile.rend(), [](const QMdiSubWindow* fenêtre) {
    return fenêtre->isVisible();
  });
  if (devant == pile.rend()) {
    zone->setBackground(Qt::black);
    return;
  }
  // The lesson screens paint their page in the pupil's colour; the others fill their background.
  const QWidget* écran = (*devant)->widget();
  const QColor fond = dynamic_cast<const FeuillePage*>(écran)
                          ? couleurqt(s.couleurfond)
                          : écran->palette().color(QPalette::Window);
  zone->setBackground(teintebandes(fond));
}

QAbstractButton* MDI1::boutondelalettre(const QKeySequence& touches) const {
  QList<QMdiSubWindow*> fenêtres = zone->subWindowList(QMdiArea::StackingOrder);
  std::reverse(fenêtres.begin(), fenêtres.end()); // the one in front first
  for (const QMdiSubWindow* fenêtre : fenêtres) {
    if (!fenêtre->isVisible() || !fenêtre->widget())
      continue;
    for (QAbstractButton* bouton : fenêtre->widget()->findChildren<QAbstractButton*>())
      if (bouton->isVisible() && bouton->isEnabled() &&
          QKeySequence::mnemonic(bouton->text()) == touches)
        return bouton;
  }
  return nullptr;
}

// Qt calls a letter both the menu bar and a screen's button take ambiguous, and then gives it
// to neither: the screen in front has it, as on the screen's own.
bool MDI1::raccourcidelécran(QObject* objet, const QShortcutEvent& raccourci) {
  if (!delafenêtre(objet, this))
    return false;
  QAbstractButton* bouton = boutondelalettre(raccourci.key());
  if (!bouton || (bouton == objet && !raccourci.isAmbiguous()))
    return false;
  if (bouton->focusPolicy() != Qt::NoFocus)
    bouton->setFocus(Qt::ShortcutFocusReason);
  bouton->animateClick();
  return true;
}

bool MDI1::eventFilter(QObject* objet, QEvent* événement) {
  const auto type = événement->type();
  // The window manager shows the window, frames it, maximises it.
  if (objet == windowHandle() && (type == QEvent::Expose || type == QEvent::Resize)) {
    if (premierécran && windowHandle()->isExposed())
      posée();
    else
      remesurer();
  }
  if (objet == zone->viewport() && type == QEvent::Resize)
    mosaïque();
  // A screen shown, closed or brought to the front by a click; a screen gone leaves its room.
  if (qobject_cast<QMdiSubWindow*>(objet) &&
      (type == QEvent::Show || type == QEvent::Hide || type == QEvent::ZOrderChange)) {
    colorerbandes();
    if (type == QEvent::Hide)
      mosaïque();
  }
  if (objet == menuBar() && type == QEvent::Shortcut &&
      menugrisé(menuBar(), static_cast<QShortcutEvent*>(événement)->key()))
    return true;
  return QMainWindow::eventFilter(objet, événement);
}

void MDI1::fermertout() {
  for (QMdiSubWindow* fenêtre : zone->subWindowList())
    fenêtre->close();
}

void MDI1::ouviridentification() {
  // The room changed since the scale was taken (a panel came, the window was maximised late):
  // the card, from which every pupil and every teacher starts, takes the new scale, as do the
  // screens it leads to. The screens on show keep theirs; they go as the card comes.
  if (zonechangée)
    prendreéchelle();
  afficher(Écran::identification, new Feuille1(s));
}

void MDI1::ouvrirexercice() {
  afficher(Écran::exercice, new Feuille4(s, dessins));
}

void MDI1::ouvrirparamètres() {
  afficher(Écran::paramètres, new parametre(s));
}

void MDI1::ouvrirtechniques() {
  afficher(Écran::techniques, new parametr2(s));
}

void MDI1::ouvrirmotpasrep() {
  auto* invite = new motpasrep(s);
  afficher(Écran::motpasrep, invite, verspixels(s, motpasrep::haut));
  invite->Texte1->setFocus();
}

// What the core asks.

void MDI1::légendefenêtre(const std::string& légende) {
  setWindowTitle(versQString(légende));
}

void MDI1::montrertotal(const std::string& légende, bool visible) {
  textetotal = visible ? versQString(légende) : QString();
  // The menu bar sizes its corner only when the corner is shown: a longer total ("2 leçons"
  // after "1 leçon") is shown afresh, or it loses its last letters.
  total->hide();
  total->setText(textetotal.trimmed());
  total->setVisible(visible);
}

void MDI1::activermenubilan(bool actif) {
  bilan->setEnabled(actif);
}

void MDI1::activermenu(Menu menu, bool actif) {
  actions.at(menu)->setEnabled(actif);
}

Réponse MDI1::message(const std::string& texte, const std::string& légende, Icône icône,
                      Boutons boutons) {
  return messageunicode(versutf16(texte), légende, icône, boutons);
}

Réponse MDI1::messageunicode(const std::u16string& texte, const std::string& légende, Icône icône,
                             Boutons boutons) {
  QWidget* parent = QApplication::activeWindow();
  return afficherMessage(parent ? parent : (isVisible() ? this : nullptr), texte, légende, icône,
                         boutons, s.échelle);
}

bool MDI1::modificationsnonenregistrées() const {
  return std::any_of(fenêtres.begin(), fenêtres.end(), [this](const auto& fenêtre) {
    const auto* écran = dynamic_cast<const ModificationsEnCours*>(écranouvert(fenêtre.first));
    return écran && écran->modifié();
  });
}

void MDI1::terminerprogramme() {
  terminé = true;
  for (QWidget* fenêtre : QApplication::topLevelWidgets())
    fenêtre->hide();
  emit signaux.programEnded();
}

void MDI1::closeEvent(QCloseEvent* événement) {
  if (!terminé)
    fermeturefenêtre(s, true);
  // While the end of a lesson is recorded the program goes on.
  if (terminé)
    événement->accept();
  else
    événement->ignore();
}

// Menu handlers.

void MDI1::quitteclic(int article) {
  if (article == 1) {
    quitterlogiciel(s);
    return;
  }
  if (!redémarrer(s))
    return;
  // The main window closes and opens again: its screens go, the scale is taken afresh.
  fermertout();
  ouvrirfenêtre();
  ouvrir(Écran::identification);
}

void MDI1::leçonsclic(int article) {
  menuleçons(s, static_cast<int16>(article));
}

void MDI1::couleurclic(int article) {
  if (!menucouleur(s, static_cast<int16>(article)))
    return;
  if (auto* exercice = dynamic_cast<Feuille4*>(écranouvert(Écran::exercice)))
    exercice->appliquercouleur();
  if (auto* tables = dynamic_cast<Feuille7*>(écranouvert(Écran::tables)))
    tables->appliquercouleur();
  colorerbandes();
}

void MDI1::bilanclic() {
  menubilan(s);
}

void MDI1::gestionnaireclic(int article) {
  menugestionnaire(s, static_cast<int16>(article));
}

void MDI1::infoclic(int article) {
  if (article == 0)
    menuéditeur(s);
  else
    menuguide(s);
}

void MDI1::aideclic() {
  menuaide(s);
}

} // namespace abaquix
