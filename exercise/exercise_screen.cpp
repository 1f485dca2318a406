#include "exercise/exercise_screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <cmath>

#include "exercise/answer.h"
#include "exercise/driver.h"
#include "exercise/page_qt.h"
#include "exercise/rewards.h"
#include "files/cp1252_qt.h"
#include "pictures/picture_store_qt.h"
#include "session/end_of_session.h"
#include "session/scaling_qt.h"

namespace abaquix {

// ---- The screen.

Feuille4::Feuille4(Session& session, Dessins& d, QWidget* parent, Horloge* horlogeessai)
    : QWidget(parent), s(session), dessins(d),
      é(session, horlogeessai != nullptr ? *horlogeessai : horloge, mesure) {
  dimensionnerécran(this, s, 9570, 6900);
  setFocusPolicy(Qt::NoFocus); // a click on the page leaves the focus in its box

  for (std::size_t i = 0; i < Text1.size(); ++i) {
    auto* boîte = new QLineEdit(this);
    boîte->setMaxLength(1);
    boîte->setAlignment(Qt::AlignCenter);
    boîte->setFrame(false);
    boîte->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid black; padding: 0; background: white; color: black; }"));
    boîte->setContextMenuPolicy(Qt::NoContextMenu);
    boîte->setAcceptDrops(false);
    boîte->setDragEnabled(false);
    boîte->setAttribute(Qt::WA_InputMethodEnabled, false);
    boîte->installEventFilter(this);
    boîte->hide();
    Text1[i] = boîte;
  }

  Command1 = new QPushButton(versQString(é.page.Command1.texte), this);
  Command1->hide();
  connect(Command1, &QPushButton::clicked, this,
          [this] { appeler([this] { Command1_Click(é); }); });
  for (int i = 0; i < 2; ++i) {
    auto* bouton = new QPushButton(versQString(é.page.Command2[i].texte), this);
    bouton->hide();
    bouton->installEventFilter(this);
    connect(bouton, &QPushButton::clicked, this, [this, i] {
      // Like the keys, a click during a wait changes nothing.
      if (!occupé())
        appeler([this, i] { Command2_Click(é, i); });
    });
    Command2[i] = bouton;
  }

  const auto brancher = [this](QTimer& minuterie, void (*tic)(ÉcranExercice&)) {
    connect(&minuterie, &QTimer::timeout, this, [this, tic] {
      // A tick that falls during a wait comes again at the next interval.
      if (!occupé() && !fermeturedemandée)
        appeler([this, tic] { tic(é); });
    });
  };
  brancher(Timer1, Timer1_Timer);
  brancher(Timer2, Timer2_Timer);
  brancher(Timer3, Timer3_Timer);
  brancher(passage, passage_Timer);

  QTimer::singleShot(0, this, [this] { démarrer(); });
}

Feuille4::~Feuille4() = default;

void Feuille4::démarrer() {
  if (démarré)
    return;
  démarré = true;
  appeler([this] { Form_Load(é); });
}

void Feuille4::appliquercouleur() {
  changercouleur(é);
  update();
}

template <class F> void Feuille4::appeler(F&& f) {
  ++profondeur;
  f();
  --profondeur;
  if (profondeur > 0)
    return;
  synchroniser();
  if (!fermeturedemandée)
    return;
  if (auto* fenêtre = qobject_cast<QMdiSubWindow*>(parentWidget()))
    fenêtre->close();
  else
    close();
}

// ---- Showing the page.

QRectF Feuille4::rectsortie() const {
  return versécran(é.page.Image5, s.échelledessin);
}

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
  abaquix::synchroniserboîtes(Text1.data(), é.page.Text1.data(), Text1.size(), é.page.focus,
                              focusmontré, s.échelledessin, fermeturedemandée);
  focusmontré = é.page.focus;
}

void Feuille4::synchroniserboutons() {
  const auto placer = [this](QPushButton* bouton, const Élément& modèle) {
    bouton->setGeometry(arrondi(versécran(modèle, s.échelledessin)));
    bouton->setFont(arial(pixelsdepoints(modèle.police) * s.échelledessin));
    const bool apparaît = modèle.visible && !bouton->isVisible();
    bouton->setVisible(modèle.visible && !fermeturedemandée);
    return apparaît;
  };
  if (placer(Command1, é.page.Command1)) {
    // The default button: Enter presses it.
    Command1->setDefault(true);
    Command1->setFocus(Qt::OtherFocusReason);
  }
  for (int i = 0; i < 2; ++i)
    if (placer(Command2[i], é.page.Command2[i]) && i == 0)
      Command2[i]->setFocus(Qt::OtherFocusReason);
}

void Feuille4::synchroniserminuterie(QTimer& minuterie, const Minuterie& page) {
  const bool enmarche = page.actif && !fermeturedemandée;
  if (enmarche && !minuterie.isActive())
    minuterie.start(page.intervalle);
  else if (!enmarche && minuterie.isActive())
    minuterie.stop();
}

void Feuille4::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), couleurqt(é.page.couleurfond));
  for (const Élément* élément : é.page.ordredessin())
    peindreélément(peintre, *élément, s.échelledessin, dessins, devicePixelRatioF());
  if (é.page.Image5.visible && sortieenfoncée) {
    // The exit picture looks pressed while the button is held.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.fillRect(arrondi(rectsortie()), Qt::white);
  }
}

// ---- Events.

bool Feuille4::eventFilter(QObject* objet, QEvent* événement) {
  for (std::size_t i = 0; i < Text1.size(); ++i) {
    if (objet != Text1[i])
      continue;
    // The boxes never edit themselves: every key goes to the core, and nothing is pasted.
    if (collagesouris(événement) || événement->type() == QEvent::Drop)
      return true;
    if (!estunetouche(événement->type()))
      return false;
    if (événement->type() == QEvent::KeyPress)
      toucheboîte(static_cast<int>(i), static_cast<QKeyEvent*>(événement));
    return true;
  }
  for (int i = 0; i < 2; ++i)
    if (objet == Command2[i] && événement->type() == QEvent::KeyPress) {
      touchebouton(i, static_cast<QKeyEvent*>(événement));
      return false;
    }
  return QWidget::eventFilter(objet, événement);
}

bool Feuille4::toucheboîte(int index, QKeyEvent* touche) {
  // Keys typed during a wait or an animation change nothing.
  if (occupé() || fermeturedemandée)
    return true;
  appeler([&] {
    transmettretouche(
        *touche, [&](int code) { Text1_KeyDown(é, index, code); },
        [&](char caractère) { Text1_KeyPress(é, index, caractère); });
  });
  return true;
}

void Feuille4::touchebouton(int index, QKeyEvent* touche) {
  const QString texte = touche->text();
  if (occupé() || texte.size() != 1 || texte[0].unicode() >= 0x80)
    return;
  appeler([&] { Command2_KeyPress(é, index, static_cast<char>(texte[0].unicode())); });
}

void Feuille4::keyPressEvent(QKeyEvent* événement) {
  const bool entrée = événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter;
  if (entrée && Command1->isVisible() && !occupé()) {
    Command1->click();
    return;
  }
  QWidget::keyPressEvent(événement);
}

void Feuille4::mousePressEvent(QMouseEvent* événement) {
  if (é.page.Image5.visible && rectsortie().contains(événement->position())) {
    sortieenfoncée = true;
    update();
  }
}

void Feuille4::mouseReleaseEvent(QMouseEvent* événement) {
  if (sortieenfoncée) {
    sortieenfoncée = false;
    repaint();
    if (rectsortie().contains(événement->position()))
      quitter(s);
    return;
  }
  if (!occupé())
    appeler([this] { Form_Click(é); });
}

void Feuille4::mouseDoubleClickEvent(QMouseEvent*) {
  if (!occupé())
    appeler([this] { Form_Click(é); });
}

void Feuille4::showEvent(QShowEvent* événement) {
  QWidget::showEvent(événement);
  auto* fenêtre = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (fenêtre == nullptr || activationbranchée)
    return;
  activationbranchée = true;
  connect(fenêtre, &QMdiSubWindow::aboutToActivate, this, [this] {
    if (!occupé())
      appeler([this] { Form_Click(é); });
  });
}

void Feuille4::closeEvent(QCloseEvent* événement) {
  if (occupé()) {
    // The core is on the stack: the screen goes once it returns.
    fermeturedemandée = true;
    horloge.interrompre();
    synchroniser();
    événement->ignore();
    return;
  }
  fermeturedemandée = true;
  synchroniser();
  événement->accept();
}

} // namespace abaquix
