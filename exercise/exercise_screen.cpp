/*
 * Carries Qt events into the lesson driver and the driver's decisions back to the widgets. Clicks,
 * keys and timer ticks become driver calls on `é`, the state both sides share. The synchronising
 * methods go the other way, copying boxes, buttons and timers from `é.page`, so a change made only
 * on a widget is not known to the lesson.
 */
#include "exercise/exercise_screen.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <algorithm>

#include "exercise/answer.h"
#include "exercise/driver.h"
#include "files/cp1252_qt.h"
#include "page/page_qt.h"

namespace abaquix {

// ---- The screen.

Feuille4::Feuille4(Session& session, Dessins& d, QWidget* parent, Horloge* horlogeessai)
    : FeuillePage(session, d, parent, largeurpage, hauteurpage),
      é(session, horlogeessai != nullptr ? *horlogeessai : horloge, mesure) {
  setFocusPolicy(Qt::NoFocus); // a click on the page leaves the focus in its box
  for (QLineEdit*& boîte : Text1)
    boîte = nouvelleboîte();

  Command1 = new QPushButton(versQString(é.page.Command1.texte), this);
  Command1->hide();
  connect(Command1, &QPushButton::clicked, this,
          [this] { appeler([this] { Command1_Click(é); }); });
  for (int i = 0; i < 2; ++i) {
    auto* bouton = new QPushButton(versQString(é.page.Command2[i].texte), this);
    bouton->hide();
    // The filter sees a key before the button does, so a typed letter can answer the question.
    bouton->installEventFilter(this);
    connect(bouton, &QPushButton::clicked, this, [this, i] {
      // Like the keys, a click during a wait changes nothing.
      if (!occupé())
        appeler([this, i] { Command2_Click(é, i); });
    });
    Command2[i] = bouton;
  }

  brancher(Timer1, [this] { Timer1_Timer(é); });
  brancher(Timer2, [this] { Timer2_Timer(é); });
  brancher(Timer3, [this] { Timer3_Timer(é); });
  brancher(passage, [this] { passage_Timer(é); });
}

Feuille4::~Feuille4() = default;

void Feuille4::chargement() {
  Form_Load(é);
}

void Feuille4::clic() {
  Form_Click(é);
}

void Feuille4::appliquercouleur() {
  changercouleur(é);
  update();
}

// ---- Showing the page.

void Feuille4::synchroniser() {
  synchroniserboîtes();
  synchroniserboutons();
  synchroniserminuterie(Timer1, é.page.Timer1);
  synchroniserminuterie(Timer2, é.page.Timer2);
  synchroniserminuterie(Timer3, é.page.Timer3);
  synchroniserminuterie(passage, é.page.passage);
  update();
}

void Feuille4::synchroniserboîtes() {
  // The qualifier is needed: the member of the same name would hide the namespace's function.
  abaquix::synchroniserboîtes(Text1.data(), é.page.Text1.data(), Text1.size(), é.page.focus,
                              focusmontré, s.échelledessin, fermeturedemandée);
  // Updated after the call, which needs both the focus last shown and the one now wanted.
  focusmontré = é.page.focus;
}

void Feuille4::synchroniserboutons() {
  if (placerbouton(*Command1, é.page.Command1))
    boutonpardéfaut(*Command1);
  // `placerbouton` must stay first in the condition: with `i == 0` ahead of it, the second button
  // would never be placed.
  for (int i = 0; i < 2; ++i)
    if (placerbouton(*Command2[i], é.page.Command2[i]) && i == 0)
      Command2[i]->setFocus(Qt::OtherFocusReason);
}

// ---- Events.

bool Feuille4::eventFilter(QObject* objet, QEvent* événement) {
  // The box's position in the array is the index the driver receives: the third box gives 2.
  if (const auto boîte = std::find(Text1.begin(), Text1.end(), objet); boîte != Text1.end())
    return filtrerboîte(static_cast<int>(boîte - Text1.begin()), événement);
  for (int i = 0; i < 2; ++i)
    if (objet == Command2[i] && événement->type() == QEvent::KeyPress) {
      touchebouton(i, static_cast<QKeyEvent*>(événement));
      // The key still goes on to the button, so Space keeps clicking it.
      return false;
    }
  return QWidget::eventFilter(objet, événement);
}

void Feuille4::toucheboîte(int index, const QKeyEvent& touche) {
  transmettretouche(
      touche, [&](int code) { Text1_KeyDown(é, index, code); },
      [&](char caractère) { Text1_KeyPress(é, index, caractère); });
}

void Feuille4::touchebouton(int index, QKeyEvent* touche) {
  const QString texte = touche->text();
  // Shift or an arrow gives no text and is dropped; "o" (0x6F) passes, "é" (0xE9) does not, so the
  // cast to `char` loses nothing.
  if (occupé() || texte.size() != 1 || texte[0].unicode() >= 0x80)
    return;
  appeler([&] { Command2_KeyPress(é, index, static_cast<char>(texte[0].unicode())); });
}

void Feuille4::keyPressEvent(QKeyEvent* événement) {
  const bool entrée = événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter;
  if (entrée && Command1->isVisible() && !occupé()) {
    // Goes through the button's own signal, so Enter and a click share one path.
    Command1->click();
    return;
  }
  QWidget::keyPressEvent(événement);
}

void Feuille4::showEvent(QShowEvent* événement) {
  QWidget::showEvent(événement);
  auto* fenêtre = qobject_cast<QMdiSubWindow*>(parentWidget());
  // A screen may be shown several times; a second connection would run `clic` twice per
  // activation. Without an MDI window the flag stays false, so a later show can still connect.
  if (fenêtre == nullptr || activationbranchée)
    return;
  activationbranchée = true;
  connect(fenêtre, &QMdiSubWindow::aboutToActivate, this, [this] {
    if (!occupé())
      appeler([this] { clic(); });
  });
}

} // namespace abaquix
