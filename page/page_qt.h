#pragma once
// The Qt side of the page model, shared by the exercise screen and the tables game: painting a
// page element at the drawing scale, Arial widths for the core, and the waits of a screen.

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <functional>

// moc never reads this header, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "page/element.h"
#endif

class QEventLoop;
class QKeyEvent;
class QPainter;
class QWidget;

namespace abaquix {

class Dessins;

QColor couleurqt(Couleur c);
// Arial bold of `pixels` screen pixels.
QFont arial(double pixels);
// The fonts of the design are in points at 96 dots per inch: a point is 4/3 of a design pixel.
double pixelsdepoints(double points);
QRect arrondi(const QRectF& r);
// An element's place on screen, design pixels times the drawing scale.
QRectF versécran(const Élément& élément, double échelledessin);

// The real answer boxes follow the page's: place, font, text, state, shown unless the screen is
// closing; the box the page's focus names takes the focus when it is not already there.
void synchroniserboîtes(QLineEdit* const* boîtes, const Élément* modèles, std::size_t nombre,
                        int focus, int focusmontré, double échelledessin, bool fermeture);

// Paints a picture, label, shape or line of a page; boxes and buttons are real controls.
void peindreélément(QPainter& peintre, const Élément& élément, double échelledessin,
                    Dessins& dessins, qreal ratio);

// The KeyDown code of a key: the editing keys, and the space bar, digits and letters, whose
// codes are their characters; 0 for the others (a sign such as "'" or "." would otherwise take
// the code of an arrow or of Delete).
int codetouche(int clé);
// A key of an answer box as the core takes it: its KeyDown code, then its character, if it has
// one. A digit key of any row or layout is its digit, never the arrow of the keypad.
void transmettretouche(const QKeyEvent& touche, const std::function<void(int)>& keydown,
                       const std::function<void(char)>& keypress);
// The events an answer box never handles itself: keys, and pasting with the middle button.
bool estunetouche(QEvent::Type type);
bool collagesouris(QEvent* événement);

// Widths of Arial bold text, for the core.
class MesureArial final : public MesureTexte {
public:
  double largeur(const std::string& ligne, double points) const override;
  double hauteur(double points) const override;
};

// The waits of a screen that runs the core: `attendre` lets the events run in a loop of its own,
// `patienter` only repaints. A close asked during a wait ends it, and every later wait returns
// at once.
class HorlogeQt final : public Horloge {
public:
  // `montrer` shows the page as it stands; `fermée` is the screen's "close asked" flag.
  HorlogeQt(QWidget& écran, std::function<void()> montrer, const bool& fermée)
      : écran(écran), montrer(std::move(montrer)), fermée(fermée) {}
  void attendre(double secondes) override;
  void patienter(double secondes) override;
  bool interrompue() const override { return fermée; }
  // The screen is closing: the wait in progress ends.
  void interrompre();

private:
  QWidget& écran;
  std::function<void()> montrer;
  const bool& fermée;
  QEventLoop* boucle = nullptr; // the wait in progress
};

} // namespace abaquix
