#pragma once
// motpasse, the passwords and access screen: for each management function the group that may
// use it, and the teacher's and the manager's passwords. Its rules are admin/passwords_rules.h.

#include <QTimer>
#include <QWidget>
#include <array>

#include "admin/passwords_rules.h"
#include "widgets/pending_changes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace abaquix {

class motpasse final : public QWidget, public ModificationsEnCours {
public:
  explicit motpasse(Session& s, QWidget* parent = nullptr);

  // A level changed, a password typed or a removal asked.
  bool modifié() const override;

  // Option 3i + v of row i stands for level v.
  std::array<QRadioButton*, 3 * nombrefonctions> Option1{};
  // Per password, teacher then manager: the box, its confirmation, whether one is stored, and
  // the removal.
  std::array<QLineEdit*, 2> Texte1{};
  std::array<QLineEdit*, 2> Texte2{};
  std::array<QLabel*, 2> Etiquette5{};
  std::array<QCheckBox*, 2> Case1{};
  QLabel* Etiquette4; // help of the control in focus
  // "Enregistrer ces données", "Annuler les modifications", "Quitter sans enregistrer".
  std::array<QPushButton*, 3> Commande1{};

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  Session& s;
  QTimer Minuterie1;

  void ajouterlignes();
  void ajoutermotsdepasse();
  void ajouterboutons();
  QLineEdit* ajouterboîte(double haut);
  void tic();
  void enregistrer();
  Niveaux niveaux() const;
  DemandeMotDePasse demande(int i) const;
  QRadioButton* choisie(int rang) const;
  void focusligne(int rang);
  bool entrée(QObject* objet);
  void aide(QObject* objet);
};

} // namespace abaquix
