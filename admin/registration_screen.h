#pragma once
// inscription, the registration management screen: registering pupils group by group (function
// 0), modifying (1) and deleting (2) registrations, and showing their results (3), as
// fonctiongestion says. The rules are admin/registration.h; this screen runs the states.

#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "admin/registration.h"
#include "pupil/report.h"
#include "session/session.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace abaquix {

class Forme;

class inscription final : public QWidget, public ListeChoisie {
public:
  explicit inscription(Session& s, QWidget* parent = nullptr);
  ~inscription() override;

  // What the report of results reads in manager mode, and its two ways back.
  const std::vector<Inscription>& inscriptions() const override { return liste; }
  const std::vector<bool>& choisies() const override { return choix; }
  void autregroupe() override;
  void autresinscriptions() override;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;

private:
  Session& s;
  int16 fonction;
  std::vector<Inscription> liste; // the group's registrations, as the names list shows them
  std::vector<bool> choix;        // chosen in Liste3
  std::string dossier;            // the open group's folder, without the final separator
  std::string dossiercréé;        // the group folder this visit created, removed if left empty
  int indexédité = -1;            // the registration being modified
  bool parti = false;

  QWidget* image2; // the group panel: the groups drawn in it
  std::array<QLabel*, 2> Etiquette1{};
  QLabel* Etiquette2;
  std::array<QLineEdit*, 4> élève{};
  QPushButton* Commande1;
  QPushButton* Commande2;
  Forme* Forme1_1;
  Forme* Forme1_2;
  QLabel* Etiquette3;
  QListWidget* Liste1;
  QListWidget* Liste2;
  QListWidget* Liste3;
  QLabel* Etiquette4; // the hint box
  std::array<QLabel*, 3> info{};
  std::array<QLabel*, 2> Etiquette5{};
  std::array<QWidget*, 2> Image4{};
  std::array<QRadioButton*, 5> Option1{};
  std::array<QPushButton*, 5> Commande3{};
  std::array<QPushButton*, 2> Commande4{};
  // The class files: import a list (register), export the results and print the group's page
  // (show results).
  QPushButton* Importer;
  QPushButton* Exporter;
  QPushButton* PageGroupe;
  QWidget* image1; // the sequences panel
  QTimer Minuterie1, Minuterie2;

  void créerpanneau();
  void créerlistes();
  void créerfiche();
  void créerboutons();
  void disposer(); // the layout of the function
  QPushButton* bouton(QWidget* parent, const QString& texte, double gauche, double haut,
                      double largeur, double hauteur);

  // States.
  void choixgroupe();
  void ouvrirgroupe();
  void saisie();
  void remplirlistes();
  void quitterinscription();
  void retirerdossiercréé();
  void défaut(QPushButton* bouton);

  // The form.
  std::optional<Fiche> lirefiche();
  Fiche fichevide() const;
  bool formulairevide() const;
  void viderformulaire();
  void activerformulaire(bool actif);
  void passerauchamp(int champ);
  void montrerséquences(bool visible);

  // Buttons.
  void commande3(int index);
  bool enregistrer();
  bool enregistrermodification();
  void choisirnom();
  void annulerchoix();
  void supprimerchoisies();
  void supprimergroupeentier();
  void supprimertout();
  void visualiser(bool toutlegroupe);
  void ouvrirbilan();
  void importerliste();
  std::vector<InscriptionListe> choisiesoutoutes() const;
  void exiger(int champ);

  void dire(const std::string& texte, Icône icône); // texte: core bytes

  bool toucheschamp(int champ, QKeyEvent* touche);
};

} // namespace abaquix
