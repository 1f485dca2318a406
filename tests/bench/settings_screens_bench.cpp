// The identification, settings and techniques screens: how long each takes to build, scaled
// and drawn. With arguments it shows them instead, for a look under a real display:
//   settings_screens_bench identification|parametres|techniques SCALE [first-run]
// The screens then open one another as the program does, each as a window of its own.

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <cstdio>
#include <map>

#include "admin/settings_screen.h"
#include "admin/techniques_screen.h"
#include "files/cp1252_qt.h"
#include "pupil/identification_screen.h"
#include "session/sequencer.h"
#include "widgets/scaling_qt.h"

using namespace abaquix;

namespace {

// Stands in for the main window: the session reaches its screens through the Écrans interface, and
// this implementation gives each one a top-level window. The entry point ties session and host
// together, then either times the three screens one after another without showing them, or opens
// the one named and runs the event loop. Both paths build screens through the same factory, after
// the scale has been written into the session.
class Hôte final : public Écrans {
public:
  explicit Hôte(Session& s) : s(s) {}

  void ouvrir(Écran écran) override {
    QWidget* w = créer(écran);
    if (!w)
      return;
    // The lookup adds a null entry for a screen not opened before. An earlier window is deleted
    // later, not at once, because the request may come from one of its own handlers.
    if (QWidget* ancien = ouverts[écran])
      ancien->deleteLater();
    ouverts[écran] = w;
    w->setWindowFlag(Qt::FramelessWindowHint); // as in the main window
    w->move(0, 0);
    w->show();
    w->activateWindow();
  }
  void fermer(Écran écran) override {
    // The entry stays in the map; its QPointer turns null once the window is destroyed, so closing
    // again does nothing.
    if (QWidget* w = ouverts[écran])
      w->deleteLater();
  }
  void mosaïque() override {}
  void montrertotal(const std::string&, bool) override {}
  void activermenubilan(bool) override {}
  void activermenu(Menu, bool) override {}
  void légendefenêtre(const std::string& légende) override {
    for (auto& [écran, w] : ouverts)
      if (w)
        w->setWindowTitle(versQString(légende));
  }
  Réponse message(const std::string& texte, const std::string& légende, Icône icône,
                  Boutons boutons) override {
    return afficherMessage(QApplication::activeWindow(), texte, légende, icône, boutons);
  }
  void terminerprogramme() override { QCoreApplication::quit(); }

  // Widgets are made without a parent, so the caller must delete them; other screens give null,
  // which ouvrir ignores.
  QWidget* créer(Écran écran) {
    switch (écran) {
    case Écran::identification:
      return new Feuille1(s);
    case Écran::paramètres:
      return new parametre(s);
    case Écran::techniques:
      return new parametr2(s);
    default:
      return nullptr;
    }
  }

private:
  Session& s;
  std::map<Écran, QPointer<QWidget>> ouverts;
};

void mettreéchelle(Session& s, float échelle) {
  s.échelle = échelle;
  s.échellepolice = 1;
  s.échelledessin = échelle;
}

int mesurer(Session& s, Hôte& hôte) {
  QTextStream sortie(stdout);
  for (const float échelle : {1.0f, 2.0f})
    for (const auto& [nom, écran] :
         {std::pair{"Feuille1", Écran::identification}, std::pair{"parametre", Écran::paramètres},
          std::pair{"parametr2", Écran::techniques}}) {
      mettreéchelle(s, échelle);
      constexpr int fois = 20;
      QElapsedTimer chrono;
      chrono.start();
      for (int i = 0; i < fois; ++i) {
        QWidget* w = hôte.créer(écran);
        w->grab(); // built, scaled and drawn once
        // Deleted directly, as no event loop runs here to carry out a deferred deletion. This
        // falls inside the timing: 40 ms for 20 rounds prints as 2000 us.
        delete w;
      }
      sortie << nom << " at scale " << échelle << ": " << chrono.nsecsElapsed() / 1000.0 / fois
             << " us to build and draw\n";
    }
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Session s;
  initialiser(s);
  Hôte hôte(s);
  s.écrans = &hôte;
  // A screen name without a scale also ends up here.
  if (argc < 3)
    return mesurer(s, hôte);

  mettreéchelle(s, std::stof(argv[2]));
  s.dossierélèves = s.dossierprogramme;
  if (argc > 3)
    s.fonctiongestion = -99;
  const std::string nom = argv[1];
  // An unrecognised name opens the identification screen.
  hôte.ouvrir(nom == "parametres"   ? Écran::paramètres
              : nom == "techniques" ? Écran::techniques
                                    : Écran::identification);
  return QApplication::exec();
}
