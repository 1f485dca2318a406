#pragma once
// sequence, the sequence editor: a sequence number chosen among 32, then its title and its
// lesson list edited. Its rules are admin/sequence_rules.h.

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "session/session.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace abaquix {

class ZoneListe;

class sequence final : public QWidget {
public:
  explicit sequence(Session& s, QWidget* parent = nullptr);

  QFrame* Forme2;
  QLabel* Etiquette6;
  QListWidget* Liste1;                     // the numbers 1 to 32
  QPushButton* Commande1;                  // "Choisir"
  std::array<QLabel*, 3> Etiquette2{};     // the title's caption, the count, the typing error
  QLineEdit* titre;                        // Texte1(0)
  ZoneListe* liste;                        // Texte1(1)
  QLabel* Etiquette1;                      // "press Enter" hint
  QLabel* Image1;                          // help on the notation
  std::array<QPushButton*, 7> Commande3{}; // 1 to 6: next, previous, another, erase, save, quit

  // The sequence being edited.
  int numéro() const { return n; }

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  Session& s;
  QTimer Minuterie1;
  int n = 1;
  std::string titres; // the title block as last read or written

  void ajouterchoix();
  void ajouteredition();
  void ajouterboutons();
  void étatchoix();
  void montrertitre();
  void ouvrirséquence();
  void montrerliste();
  bool enregistrer(bool effacementconfirmé = false);
  void commande3clic(int index);
  void allerà(int numéro);
};

} // namespace abaquix
