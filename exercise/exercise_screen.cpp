#include "exercise/exercise_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QThread>
#include <cmath>

#include "exercise/answer.h"
#include "exercise/driver.h"
#include "exercise/rewards.h"
#include "files/cp1252_qt.h"
#include "pictures/picture_store_qt.h"
#include "session/end_of_session.h"
#include "session/key_filter_qt.h"
#include "session/scaling_qt.h"

namespace abaquix {

namespace {

QColor couleur(Couleur c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Arial bold of `pixels` screen pixels; the fonts of the design are in points at 96 dots per
// inch, so a point is 4/3 of a design pixel.
QFont arial(double pixels) {
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  police.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  return police;
}

double pixelsdepoints(double points) { return points * 4.0 / 3.0; }

// The KeyDown code of a key: the editing keys, and the space bar, digits and letters, whose
// codes are their characters; 0 for the others (a sign such as "'" or "." would otherwise take
// the code of an arrow or of Delete).
int codetouche(int clé) {
  switch (clé) {
  case Qt::Key_Backspace: return toucheeffacement;
  case Qt::Key_Home: return toucheorigine;
  case Qt::Key_Left: return touchegauche;
  case Qt::Key_Up: return 38;
  case Qt::Key_Right: return touchedroite;
  case Qt::Key_Down: return 40;
  case Qt::Key_Delete: return touchesuppression;
  default:
    return clé == Qt::Key_Space || (clé >= Qt::Key_0 && clé <= Qt::Key_9) ||
                   (clé >= Qt::Key_A && clé <= Qt::Key_Z)
               ? clé
               : 0;
  }
}

QRect arrondi(const QRectF& r) {
  return QRect(static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(r.y())),
               static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
}

bool estunetouche(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
         type == QEvent::ShortcutOverride || type == QEvent::InputMethod;
}

bool collagesouris(QEvent* événement) {
  const QEvent::Type type = événement->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick)
    return false;
  return static_cast<QMouseEvent*>(événement)->button() == Qt::MiddleButton;
}

} // namespace

// ---- Waits and text widths for the core.

void Feuille4::HorlogeQt::attendre(double secondes) {
  if (feuille.fermeturedemandée)
    return;
  feuille.synchroniser();
  QEventLoop boucle;
  QTimer::singleShot(static_cast<int>(std::lround(secondes * 1000)), &boucle, &QEventLoop::quit);
  feuille.boucleattente = &boucle;
  boucle.exec();
  feuille.boucleattente = nullptr;
  QCoreApplication::processEvents();
}

void Feuille4::HorlogeQt::patienter(double secondes) {
  if (feuille.fermeturedemandée)
    return;
  feuille.synchroniser();
  feuille.repaint();
  QThread::msleep(static_cast<unsigned long>(std::lround(secondes * 1000)));
}

bool Feuille4::HorlogeQt::interrompue() const { return feuille.fermeturedemandée; }

double Feuille4::MesureQt::largeur(const std::string& ligne, double points) const {
  // Measured ten times larger, for a width to a tenth of a pixel.
  const QFontMetricsF mesures(arial(pixelsdepoints(points) * 10));
  return mesures.horizontalAdvance(versQString(ligne)) / 10;
}

double Feuille4::MesureQt::hauteur(double points) const {
  const QFontMetricsF mesures(arial(pixelsdepoints(points) * 10));
  return mesures.height() / 10;
}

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
  connect(Command1, &QPushButton::clicked, this, [this] { appeler([this] { Command1_Click(é); }); });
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

QRectF Feuille4::versécran(const Élément& élément) const {
  const double e = s.échelledessin;
  return {élément.x * e, élément.y * e, élément.largeur * e, élément.hauteur * e};
}

QRectF Feuille4::rectsortie() const { return versécran(é.page.Image5); }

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
  const Page& page = é.page;
  for (std::size_t i = 0; i < Text1.size(); ++i) {
    const Élément& modèle = page.Text1[i];
    QLineEdit* boîte = Text1[i];
    boîte->setGeometry(arrondi(versécran(modèle)));
    boîte->setFont(arial(pixelsdepoints(modèle.police) * s.échelledessin));
    const QString texte = versQString(modèle.texte);
    if (boîte->text() != texte)
      boîte->setText(texte);
    boîte->setEnabled(modèle.actif);
    boîte->setVisible(modèle.visible && !fermeturedemandée);
  }
  const int focus = page.focus;
  if (focus >= 0 && focus < static_cast<int>(Text1.size()) && Text1[focus]->isVisible() &&
      (focus != focusmontré || !Text1[focus]->hasFocus()))
    Text1[focus]->setFocus(Qt::OtherFocusReason);
  focusmontré = focus;
}

void Feuille4::synchroniserboutons() {
  const auto placer = [this](QPushButton* bouton, const Élément& modèle) {
    bouton->setGeometry(arrondi(versécran(modèle)));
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
  peintre.fillRect(rect(), couleur(é.page.couleurfond));
  for (const Élément* élément : é.page.ordredessin())
    peindre(peintre, *élément);
}

void Feuille4::peindre(QPainter& peintre, const Élément& élément) {
  const QRectF cible = versécran(élément);
  const double e = s.échelledessin;
  const double trait = std::max(1.0, std::round(élément.épaisseur * e));
  peintre.save();
  switch (élément.genre) {
  case Genre::image: peindreimage(peintre, élément, cible); break;
  case Genre::étiquette: peindreétiquette(peintre, élément, cible); break;
  case Genre::rectangle: {
    const QRect boîte = arrondi(cible);
    if (élément.fond != transparent)
      peintre.fillRect(boîte, couleur(élément.fond));
    if (élément.bord != transparent) {
      QPen bord(couleur(élément.bord), trait);
      bord.setJoinStyle(Qt::MiterJoin);
      peintre.setPen(bord);
      peintre.setBrush(Qt::NoBrush);
      peintre.drawRect(QRectF(boîte).adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
    }
    break;
  }
  case Genre::cercle:
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(couleur(élément.bord), trait));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(cible.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
    break;
  case Genre::ligne:
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(couleur(élément.bord), trait, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(élément.x * e, élément.y * e), QPointF(élément.x2 * e, élément.y2 * e));
    break;
  case Genre::saisie:
  case Genre::bouton: break;
  }
  peintre.restore();
}

void Feuille4::peindreimage(QPainter& peintre, const Élément& élément, const QRectF& cible) {
  const QRect boîte = arrondi(cible);
  if (boîte.isEmpty())
    return;
  if (élément.fond != transparent)
    peintre.fillRect(boîte, couleur(élément.fond));
  const qreal ratio = devicePixelRatioF();
  QPixmap image;
  if (élément.image == imagenuage)
    image = dessins.image(ImageÉcran::nuage, boîte.size(), ratio);
  else if (élément.image == imagesortie)
    image = dessins.image(ImageÉcran::sortie, boîte.size(), ratio);
  else if (élément.image >= 0 && élément.image < nombredessins)
    image = dessins.image(élément.image, boîte.size(), ratio);
  if (!image.isNull())
    peintre.drawPixmap(boîte.topLeft(), image);
  if (&élément == &é.page.Image5 && sortieenfoncée) {
    // The exit picture looks pressed while the button is held.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.fillRect(boîte, Qt::white);
  }
}

void Feuille4::peindreétiquette(QPainter& peintre, const Élément& élément, const QRectF& cible) {
  if (élément.fond != transparent)
    peintre.fillRect(arrondi(cible), couleur(élément.fond));
  if (élément.cadre) {
    peintre.setPen(QPen(Qt::black, 1));
    peintre.drawRect(QRectF(arrondi(cible)).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (élément.texte.empty())
    return;
  Qt::Alignment alignement = Qt::AlignLeft;
  if (élément.alignement == Alignement::centre)
    alignement = Qt::AlignHCenter;
  else if (élément.alignement == Alignement::droite)
    alignement = Qt::AlignRight;
  peintre.setFont(arial(pixelsdepoints(élément.police) * s.échelledessin));
  peintre.setPen(couleur(élément.couleurtexte));
  QString texte = versQString(élément.texte);
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  peintre.drawText(cible, static_cast<int>(alignement | Qt::AlignTop | Qt::TextDontClip), texte);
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
    // A digit key of any row or layout is its digit, never the arrow of the keypad.
    if (const std::optional<char> chiffre = chiffredelatouche(*touche)) {
      Text1_KeyDown(é, index, Qt::Key_0 + (*chiffre - '0'));
      Text1_KeyPress(é, index, *chiffre);
      return;
    }
    Text1_KeyDown(é, index, codetouche(touche->key()));
    const QString texte = touche->text();
    if (texte.size() == 1 && texte[0].unicode() < 0x80 &&
        (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)
      Text1_KeyPress(é, index, static_cast<char>(texte[0].unicode()));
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
    if (boucleattente != nullptr)
      boucleattente->quit();
    synchroniser();
    événement->ignore();
    return;
  }
  fermeturedemandée = true;
  synchroniser();
  événement->accept();
}

} // namespace abaquix
