#pragma once
// The week's work of a group in a window of its own, opened from the registration screen's
// results: a period (this week unless another is chosen), a line per pupil sorted by the column
// clicked, printed on one page and exported with the other results.

#include <QDialog>
#include <string>
#include <vector>

#include "admin/week.h"
#include "session/session.h"

class QDateEdit;
class QTableWidget;

namespace abaquix {

class DialogueSemaine final : public QDialog {
public:
  DialogueSemaine(const Session& s, std::vector<InscriptionListe> inscriptions,
                  std::string groupetexte, QWidget* parent);

  static constexpr double largeur = 9600, hauteur = 6600; // design twips

private:
  const Session& s;
  const std::vector<InscriptionListe> inscriptions;
  const std::string groupetexte;
  Période période;
  std::vector<LigneSemaine> lignes;
  ColonneSemaine colonne = ColonneSemaine::nom;
  bool croissant = true;
  QDateEdit* début;
  QDateEdit* fin;
  QTableWidget* table;

  void choisir(const Période& p); // reads the journals again for `p`
  void trier(int colonne);        // a click on a heading
  void montrer();
};

} // namespace abaquix
