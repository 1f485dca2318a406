#pragma once
// resultat, the learning report "Bilan des apprentissages".
//
// Pupil mode (the "Bilan" menu): the pupil's counts and his most recent finished lessons, passed
// or not, and the retake of those he did not pass.
//
// Manager mode: the report of each chosen registration of a list, one at a time, with previous /
// next, and the printing of this report or of all the chosen ones. The registration screen opens
// it with bilanélève = 0 and ouvrir(Écran::bilan): the main window takes its entries, its choice
// and its two ways back (ListeChoisie), or any such list through its ouvrirbilangestion(choix):
// `choix` holds a list's entries in order (the name shown, the student file, whether chosen), the
// two-digit group and two call-backs. The report walks the chosen entries from the first; with
// none chosen it shows an empty report with both navigation buttons off.

#include <QWidget>
#include <array>
#include <optional>

#include "pupil/report.h"
#include "session/session.h"

class QLabel;
class QPushButton;

namespace abaquix {

class resultat final : public QWidget {
public:
  // Pupil mode, for the session's pupil.
  explicit resultat(Session& s, QWidget* parent = nullptr);
  // Manager mode, over the registrations `choix` chose.
  resultat(Session& s, ChoixBilan choix, QWidget* parent = nullptr);

  // Design top of the window, in twips, in each mode.
  static constexpr double hautélève = 300, hautgestion = 150;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void keyPressEvent(QKeyEvent* événement) override;
  void paintEvent(QPaintEvent* événement) override;

private:
  Session& s;
  bool modeélève;
  ChoixBilan choix;
  std::optional<ParcoursBilan> parcours;
  InscriptionLue inscription; // the registration shown, a copy of its own
  BilanGestion bilan;
  std::string reprises;

  std::array<QLabel*, 4> Etiquette1{};
  std::array<QLabel*, 4> Etiquette2{};
  std::array<QLabel*, casesbilan> Etiquette4{};
  std::array<QLabel*, 3> Etiquette5{};
  QLabel* Etiquette3;
  std::array<QPushButton*, 7> Commande1{};
  QPushButton* Commande2;
  QPushButton* Tables; // the pupil's tables and progress, in a window of their own

  void créer();
  void créerétiquettes();
  void créerboutons();
  void ouvrirélève();
  void ouvrirgestion();

  void rafraîchirélève();
  void rafraîchirgestion();
  void suivante();
  void précédente();
  void autregroupe();
  void autresinscriptions();
  void quittergestion();
  void imprimer(bool toutes);
  void montrertables();
  bool touche(QKeyEvent* événement);
};

} // namespace abaquix
