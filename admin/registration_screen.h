#pragma once
// inscription, the registration management screen: registering pupils group by group (function
// 0), modifying (1) and deleting (2) registrations, and showing their results (3), as
// fonctiongestion says. The states and rules are the core's (admin/registration_view.h); this
// screen lays out the controls of the function and shows the view.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "admin/registration_view.h"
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

  // What the report of results reads in manager mode, and its two ways back.
  const std::vector<Inscription>& inscriptions() const override { return gestion.inscriptions(); }
  const std::vector<bool>& choisies() const override { return gestion.choisies(); }
  void autregroupe() override;
  void autresinscriptions() override;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;

private:
  Session& s;
  GestionInscriptions gestion;
  const int16 fonction;
  int remplissagesmontrés = 0; // the fillings of the names list shown
  bool enmontrant = false, àremontrer = false;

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
  // The group's mastery of the tables and its week's work (show results).
  QPushButton* MaitriseGroupe;
  QPushButton* Semaine;
  QWidget* image1; // the sequences panel
  QTimer Minuterie1, Minuterie2;

  void créerpanneau();
  void créerlistes();
  void créerfiche();
  void créerboutons();
  void créervuesdugroupe();
  // `bouton` makes a document of the chosen registrations (all of them when none is chosen),
  // then the list comes back.
  void documentdugroupe(QPushButton* bouton,
                        std::function<void(const std::vector<InscriptionListe>&)> faire);
  void disposer(); // the layout of the function
  QPushButton* bouton(QWidget* parent, const QString& texte, double gauche, double haut,
                      double largeur, double hauteur);

  // After every event: the core's view onto the controls, what it writes into the form, the
  // default button and the focus it asks for.
  void montrer();
  void appliquer();
  void montrerliste();
  void disposercolonnes();
  void remplir(const Remplissage& r);
  QWidget* contrôle(ContrôleGestion c) const;
  ContrôleGestion contrôlede(const QObject* objet) const;
  QListWidget* listedelafonction() const;
  Formulaire formulaire() const;
  void agir(Action action);

  bool toucheschamp(ChampFiche champ, QKeyEvent* clavier);
};

} // namespace abaquix
