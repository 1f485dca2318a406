/*
 * Hosts a page of the core in a Qt widget: load, key, click and tick events enter the core through
 * appeler, which counts the calls under way in profondeur. While that count is above zero,
 * occupé() makes the handlers drop clicks, keys and ticks, so none of them enters the core a
 * second time. When the outermost call returns, the page is shown again and a close asked
 * meanwhile is carried out. fermeturedemandée is shared with horloge, which holds a reference to
 * it.
 */
#include "page/page_sheet_widget.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPainter>

#include "session/end_of_session.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

FeuillePage::FeuillePage(Session& session, Dessins& d, QWidget* parent, double largeur,
                         double hauteur)
    : QWidget(parent), s(session), dessins(d) {
  dimensionnerécran(this, s, largeur, hauteur);
  // chargement is pure virtual here, so it cannot run from this constructor; the zero timer leaves
  // it until the event loop turns and the derived screen is complete.
  QTimer::singleShot(0, this, [this] { démarrer(); });
}

void FeuillePage::démarrer() {
  if (démarré)
    return;
  démarré = true;
  appeler([this] { chargement(); });
}

void FeuillePage::appeler(const std::function<void()>& f) {
  ++profondeur;
  f();
  --profondeur;
  // An inner call leaves the display and the closing to the outermost one: with depths 1, 2, 1, 0,
  // only the 0 goes on.
  if (profondeur > 0)
    return;
  synchroniser();
  if (!fermeturedemandée)
    return;
  // The subwindow passes the close on to this widget, whose closeEvent now finds the depth at 0
  // and accepts.
  if (auto* fenêtre = qobject_cast<QMdiSubWindow*>(parentWidget()))
    fenêtre->close();
  else
    close();
}

QLineEdit* FeuillePage::nouvelleboîte() {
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
  return boîte;
}

void FeuillePage::brancher(QTimer& minuterie, std::function<void()> tic) {
  connect(&minuterie, &QTimer::timeout, this, [this, tic = std::move(tic)] {
    if (!occupé() && !fermeturedemandée)
      appeler(tic);
  });
}

void FeuillePage::synchroniserminuterie(QTimer& minuterie, const Minuterie& page) {
  const bool enmarche = page.actif && !fermeturedemandée;
  // Started only when stopped: start() on a running QTimer begins its interval again, so frequent
  // synchronisations would keep the tick from coming.
  if (enmarche && !minuterie.isActive())
    minuterie.start(page.intervalle);
  else if (!enmarche && minuterie.isActive())
    minuterie.stop();
}

bool FeuillePage::placerbouton(QPushButton& bouton, const Élément& modèle) {
  bouton.setGeometry(arrondi(versécran(modèle, s.échelledessin)));
  bouton.setFont(arial(pixelsdepoints(modèle.police) * s.échelledessin));
  // Read before setVisible, which would hide the change from the caller.
  const bool apparaît = modèle.visible && !bouton.isVisible();
  bouton.setVisible(modèle.visible && !fermeturedemandée);
  return apparaît;
}

void FeuillePage::boutonpardéfaut(QPushButton& bouton) {
  bouton.setDefault(true);
  bouton.setFocus(Qt::OtherFocusReason);
}

bool FeuillePage::filtrerboîte(int index, QEvent* événement) {
  if (collagesouris(événement) || événement->type() == QEvent::Drop)
    return true;
  if (!estunetouche(événement->type()))
    return false;
  // Keys typed while the core runs (a wait, an animation) change nothing.
  if (événement->type() == QEvent::KeyPress && !occupé() && !fermeturedemandée)
    appeler([&] { toucheboîte(index, *static_cast<QKeyEvent*>(événement)); });
  // Taken even when the core was not called; false would let the QLineEdit edit itself.
  return true;
}

QRectF FeuillePage::rectsortie() const {
  return versécran(sortie(), s.échelledessin);
}

void FeuillePage::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), couleurqt(couleurfond()));
  for (const Élément* élément : ordredessin())
    peindreélément(peintre, *élément, s.échelledessin, dessins, devicePixelRatioF());
  if (sortie().visible && sortieenfoncée) {
    // The exit picture looks pressed while the button is held.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.fillRect(arrondi(rectsortie()), Qt::white);
  }
}

void FeuillePage::mousePressEvent(QMouseEvent* événement) {
  if (sortie().visible && rectsortie().contains(événement->position())) {
    sortieenfoncée = true;
    update();
  }
}

void FeuillePage::mouseReleaseEvent(QMouseEvent* événement) {
  // A press begun on the exit picture is settled here and never becomes a page click; letting go
  // outside the picture cancels it.
  if (sortieenfoncée) {
    sortieenfoncée = false;
    // repaint draws at once, where update would wait for the event loop, so the picture is seen
    // released before quitter runs.
    repaint();
    if (rectsortie().contains(événement->position()))
      quitter(s);
    return;
  }
  if (!occupé())
    appeler([this] { clic(); });
}

void FeuillePage::mouseDoubleClickEvent(QMouseEvent*) {
  if (!occupé())
    appeler([this] { clic(); });
}

void FeuillePage::closeEvent(QCloseEvent* événement) {
  // Set first: synchroniserminuterie and placerbouton stop timers and hide buttons by it, and
  // appeler reads it to close again once the core is back.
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
