#pragma once
// What the management settings screen and the operation techniques screen share: a grey
// screen of frames holding a question and option buttons, an information line, the buttons
// "Enregistrer ces paramètres", "Annuler les modifications" and "Quitter sans enregistrer", and
// the 1 ms timer that puts the stored settings into the options when the screen opens and on
// "Annuler".

#include <QTimer>
#include <QWidget>
#include <array>
#include <span>

#include "admin/settings_rules.h"
#include "session/screens.h"
#include "session/session.h"
#include "widgets/pending_changes.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace abaquix {

class Cadre;

class ÉcranOptions : public QWidget, public ModificationsEnCours {
public:
  // The option button `index`, if the screen has one.
  QRadioButton* option(int index) const;
  Sélection sélection() const;
  bool modifié() const override;

protected:
  // `nom`: the screen as the core opens and closes it.
  ÉcranOptions(Session& s, Écran nom, std::span<const CadreOptions> ordre, QWidget* parent);

  // The information line Etiquette2.
  QLabel* ajouterinformation(double haut, double points);
  Cadre* ajoutercadre(const char* légende, double gauche, double haut, double largeur,
                      double hauteur);
  QLabel* ajouterquestion(Cadre* cadre, const char* texte, double largeur, double hauteur,
                          double points);
  // Captions too long for their width are broken into lines.
  QRadioButton* ajouteroption(Cadre* cadre, int index, const char* légende, double gauche,
                              double haut, double largeur, double hauteur);
  // "Enregistrer ces paramètres" at `haut0`, "Annuler les modifications" at `haut1`, "Quitter
  // sans enregistrer" at `haut2` (but on the first run, which must be saved).
  void ajouterboutons(double haut0, double haut1, double haut2);

  void cocher(const Sélection& sélection);
  void mettrefocus(int option);
  QPushButton* enregistrement() const { return Commande1[0]; }

  // The timer's tick: the stored settings into the controls.
  virtual void montrerréglages() = 0;
  // The options that show the stored settings.
  virtual Sélection enregistrée() const = 0;
  virtual void enregistrer() = 0;
  // Enter on an option of the last frame.
  virtual void aprèslesoptions() = 0;

  bool eventFilter(QObject* objet, QEvent* événement) override;

  Session& s;

private:
  Écran nom;
  std::span<const CadreOptions> ordre;
  std::array<QRadioButton*, 16> options{};
  std::array<QPushButton*, 3> Commande1{};
  QTimer Minuterie1;

  void tic();
};

} // namespace abaquix
