/*
 * Joins the Qt widgets to the core of the game. Clicks, keys and timer ticks go to the core's
 * event functions, which work on the page and variables held in j; synchroniser() then carries the
 * page's boxes, button and timers over to the real widgets and asks for a repaint.
 */
#include "tables/tables_screen.h"

#include <QKeyEvent>
#include <algorithm>

#include "files/cp1252_qt.h"
#include "tables/game.h"

namespace abaquix {

// The base is built before j, which keeps a reference to the clock it is given: a test's clock
// must outlive the sheet.
Feuille7::Feuille7(Session& session, Dessins& d, QWidget* parent, Horloge* horlogeessai)
    : FeuillePage(session, d, parent, largeurpagetables, hauteurpagetables),
      j(session, horlogeessai != nullptr ? *horlogeessai : horloge, mesure) {
  setFocusPolicy(Qt::StrongFocus); // the space bar reaches the form while no box has the focus
  for (QLineEdit*& boîte : Text1)
    boîte = nouvelleboîte();

  Command1 = new QPushButton(this);
  Command1->hide();
  Command1->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] {
    // A click that comes while the sheet is busy is dropped, not kept for later.
    if (!occupé())
      appeler([this] { Command1_Click(j); });
  });

  brancher(Timer1, [this] { Timer1_Timer(j); });
  brancher(Timer2, [this] { Timer2_Timer(j); });
}

Feuille7::~Feuille7() = default;

void Feuille7::chargement() {
  Form_Load(j);
}

void Feuille7::clic() {
  Form_Click(j);
}

void Feuille7::appliquercouleur() {
  changercouleur(j);
  update();
}

// ---- Showing the page.

void Feuille7::synchroniser() {
  synchroniserboîtes();
  synchroniserbouton();
  synchroniserminuterie(Timer1, j.page.Timer1);
  synchroniserminuterie(Timer2, j.page.Timer2);
  update();
}

void Feuille7::synchroniserboîtes() {
  const int focus = j.page.focus;
  abaquix::synchroniserboîtes(Text1.data(), j.page.Text1.data(), Text1.size(), focus, focusmontré,
                              s.échelledessin, fermeturedemandée);
  // The page has just taken the focus from a box: the form takes it back, or the space bar would
  // not reach keyPressEvent().
  if (focus < 0 && focusmontré >= 0)
    setFocus(Qt::OtherFocusReason);
  // Updated last, since the test above needs the focus shown before.
  focusmontré = focus;
}

void Feuille7::synchroniserbouton() {
  Command1->setText(versQString(j.page.Command1.texte));
  if (placerbouton(*Command1, j.page.Command1))
    boutonpardéfaut(*Command1);
}

// ---- Events.

bool Feuille7::eventFilter(QObject* objet, QEvent* événement) {
  if (const auto boîte = std::find(Text1.begin(), Text1.end(), objet); boîte != Text1.end())
    return filtrerboîte(static_cast<int>(boîte - Text1.begin()), événement);
  if (objet == Command1 && événement->type() == QEvent::KeyPress) {
    // The form previews the keys: the space bar acts as a click, once.
    auto* touche = static_cast<QKeyEvent*>(événement);
    if (touche->key() == Qt::Key_Space) {
      if (!touche->isAutoRepeat() && !occupé())
        appeler([this] { Form_KeyPress(j, ' '); });
      // Repeats and presses while busy are swallowed too; passed on, they would let the button act
      // on the space bar by itself.
      return true;
    }
  }
  return QWidget::eventFilter(objet, événement);
}

void Feuille7::toucheboîte(int index, const QKeyEvent& touche) {
  transmettretouche(
      touche, [&](int code) { Text1_KeyDown(j, index, code); },
      [&](char caractère) { Text1_KeyPress(j, index, caractère); });
}

void Feuille7::keyPressEvent(QKeyEvent* événement) {
  const int clé = événement->key();
  if (!occupé() && !fermeturedemandée && Command1->isVisible()) {
    if (clé == Qt::Key_Space) {
      appeler([this] { Form_KeyPress(j, ' '); });
      return;
    }
    if (clé == Qt::Key_Return || clé == Qt::Key_Enter) {
      // click() emits clicked, whose handler in the constructor does the busy test and calls the
      // core, so Enter and the mouse share one path.
      Command1->click();
      return;
    }
  }
  QWidget::keyPressEvent(événement);
}

} // namespace abaquix
