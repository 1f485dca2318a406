#include "tables/tables_screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>

#include "files/cp1252_qt.h"
#include "pictures/picture_store_qt.h"
#include "session/end_of_session.h"
#include "session/scaling_qt.h"
#include "tables/game.h"

namespace abaquix {

Feuille7::Feuille7(Session& session, Dessins& d, QWidget* parent, Horloge* horlogeessai)
    : QWidget(parent), s(session), dessins(d),
      j(session, horlogeessai != nullptr ? *horlogeessai : horloge, mesure) {
  dimensionnerécran(this, s, 9585, 6840);
  setFocusPolicy(Qt::StrongFocus); // the space bar reaches the form while no box has the focus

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

  Command1 = new QPushButton(this);
  Command1->hide();
  Command1->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (!occupé())
      appeler([this] { Command1_Click(j); });
  });

  const auto brancher = [this](QTimer& minuterie, void (*tic)(JeuTables&)) {
    connect(&minuterie, &QTimer::timeout, this, [this, tic] {
      // A tick that falls while the core runs comes again at the next interval: a time-out
      // never runs inside a key's handling.
      if (!occupé() && !fermeturedemandée)
        appeler([this, tic] { tic(j); });
    });
  };
  brancher(Timer1, Timer1_Timer);
  brancher(Timer2, Timer2_Timer);

  QTimer::singleShot(0, this, [this] { démarrer(); });
}

Feuille7::~Feuille7() = default;

void Feuille7::démarrer() {
  if (démarré)
    return;
  démarré = true;
  appeler([this] { Form_Load(j); });
}

void Feuille7::appliquercouleur() {
  changercouleur(j);
  update();
}

template <class F> void Feuille7::appeler(F&& f) {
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

QRectF Feuille7::rectsortie() const {
  return versécran(j.page.Image5, s.échelledessin);
}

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
  if (focus < 0 && focusmontré >= 0)
    setFocus(Qt::OtherFocusReason);
  focusmontré = focus;
}

void Feuille7::synchroniserbouton() {
  const Élément& modèle = j.page.Command1;
  Command1->setText(versQString(modèle.texte));
  Command1->setGeometry(arrondi(versécran(modèle, s.échelledessin)));
  Command1->setFont(arial(pixelsdepoints(modèle.police) * s.échelledessin));
  const bool apparaît = modèle.visible && !Command1->isVisible();
  Command1->setVisible(modèle.visible && !fermeturedemandée);
  if (apparaît) {
    // The default button: Enter presses it.
    Command1->setDefault(true);
    Command1->setFocus(Qt::OtherFocusReason);
  }
}

void Feuille7::synchroniserminuterie(QTimer& minuterie, const Minuterie& page) {
  const bool enmarche = page.actif && !fermeturedemandée;
  if (enmarche && !minuterie.isActive())
    minuterie.start(page.intervalle);
  else if (!enmarche && minuterie.isActive())
    minuterie.stop();
}

void Feuille7::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), couleurqt(j.page.couleurfond));
  for (const Élément* élément : j.page.ordredessin())
    peindreélément(peintre, *élément, s.échelledessin, dessins, devicePixelRatioF());
  if (j.page.Image5.visible && sortieenfoncée) {
    // The exit picture looks pressed while the button is held.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.fillRect(arrondi(rectsortie()), Qt::white);
  }
}

// ---- Events.

bool Feuille7::eventFilter(QObject* objet, QEvent* événement) {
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
  if (objet == Command1 && événement->type() == QEvent::KeyPress) {
    // The form previews the keys: the space bar acts as a click, once.
    auto* touche = static_cast<QKeyEvent*>(événement);
    if (touche->key() == Qt::Key_Space) {
      if (!touche->isAutoRepeat() && !occupé())
        appeler([this] { Form_KeyPress(j, ' '); });
      return true;
    }
  }
  return QWidget::eventFilter(objet, événement);
}

void Feuille7::toucheboîte(int index, QKeyEvent* touche) {
  // Keys typed while the core runs (a wait, the facts shown) change nothing.
  if (occupé() || fermeturedemandée)
    return;
  appeler([&] {
    transmettretouche(
        *touche, [&](int code) { Text1_KeyDown(j, index, code); },
        [&](char caractère) { Text1_KeyPress(j, index, caractère); });
  });
}

void Feuille7::keyPressEvent(QKeyEvent* événement) {
  const int clé = événement->key();
  if (!occupé() && !fermeturedemandée && Command1->isVisible()) {
    if (clé == Qt::Key_Space) {
      appeler([this] { Form_KeyPress(j, ' '); });
      return;
    }
    if (clé == Qt::Key_Return || clé == Qt::Key_Enter) {
      Command1->click();
      return;
    }
  }
  QWidget::keyPressEvent(événement);
}

void Feuille7::mousePressEvent(QMouseEvent* événement) {
  if (j.page.Image5.visible && rectsortie().contains(événement->position())) {
    sortieenfoncée = true;
    update();
  }
}

void Feuille7::mouseReleaseEvent(QMouseEvent* événement) {
  if (sortieenfoncée) {
    sortieenfoncée = false;
    repaint();
    if (rectsortie().contains(événement->position()))
      quitter(s);
    return;
  }
  if (!occupé())
    appeler([this] { Form_Click(j); });
}

void Feuille7::mouseDoubleClickEvent(QMouseEvent*) {
  if (!occupé())
    appeler([this] { Form_Click(j); });
}

void Feuille7::closeEvent(QCloseEvent* événement) {
  fermeturedemandée = true;
  if (occupé()) {
    // The core is on the stack: the screen goes once it returns.
    horloge.interrompre();
    synchroniser();
    événement->ignore();
    return;
  }
  synchroniser();
  événement->accept();
}

} // namespace abaquix
