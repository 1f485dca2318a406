/*
 * Paints a page's elements with QPainter, keeps the real line edits in step with their models,
 * turns Qt key events into the page's key codes, and supplies the text measures and waits the page
 * asks for. Elements stay in design pixels; the scale is applied only as they are painted or
 * placed. A running wait publishes its local event loop through boucle, which is how interrompre
 * can end it early.
 */
#include "page/page_qt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "files/cp1252_qt.h"
#include "pictures/picture_store_qt.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"

namespace abaquix {

namespace {

void peindreimage(QPainter& peintre, const Élément& élément, const QRectF& cible, Dessins& dessins,
                  qreal ratio) {
  // The box is rounded before the picture is requested, so the picture is asked for at the
  // whole-pixel size it will fill.
  const QRect boîte = arrondi(cible);
  if (boîte.isEmpty())
    return;
  if (élément.fond != transparent)
    peintre.fillRect(boîte, couleurqt(élément.fond));
  QPixmap image;
  // The two special codes lie outside the store's numbering. Any other code out of range, such as
  // the default -1, leaves the pixmap null and only the background is painted.
  if (élément.image == imagenuage)
    image = dessins.image(ImageÉcran::nuage, boîte.size(), ratio);
  else if (élément.image == imagesortie)
    image = dessins.image(ImageÉcran::sortie, boîte.size(), ratio);
  else if (élément.image >= 0 && élément.image < nombredessins)
    image = dessins.image(élément.image, boîte.size(), ratio);
  if (!image.isNull())
    peintre.drawPixmap(boîte.topLeft(), image);
}

void peindreétiquette(QPainter& peintre, const Élément& élément, const QRectF& cible,
                      double échelledessin) {
  if (élément.fond != transparent)
    peintre.fillRect(arrondi(cible), couleurqt(élément.fond));
  if (élément.cadre) {
    peintre.setPen(QPen(Qt::black, 1));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the border inside: a
    // box 100 wide is stroked from 0.5 to 99.5.
    peintre.drawRect(QRectF(arrondi(cible)).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  if (élément.texte.empty())
    return;
  Qt::Alignment alignement = Qt::AlignLeft;
  if (élément.alignement == Alignement::centre)
    alignement = Qt::AlignHCenter;
  else if (élément.alignement == Alignement::droite)
    alignement = Qt::AlignRight;
  peintre.setFont(arial(pixelsdepoints(élément.police) * échelledessin));
  peintre.setPen(couleurqt(élément.couleurtexte));
  QString texte = versQString(élément.texte);
  // Each CR LF pair becomes a single line break before Qt lays the text out.
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  peintre.drawText(cible, static_cast<int>(alignement | Qt::AlignTop | Qt::TextDontClip), texte);
}

} // namespace

QColor couleurqt(Couleur c) {
  // Red is in the lowest byte: 0x0000FF gives pure red. The value transparent would come out white
  // here, so the fills test for it first.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont arial(double pixels) {
  QFont police(polices::arial);
  police.setBold(true);
  // Qt refuses a pixel size of zero or less, which a very small scale could otherwise produce.
  police.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  return police;
}

double pixelsdepoints(double points) {
  // Converts at 96 pixels to the inch, 72 points to the inch: 12 points give 16 pixels.
  return points * 4.0 / 3.0;
}

QRect arrondi(const QRectF& r) {
  // Position and size are rounded separately, so a box keeps the same size wherever it lies.
  return QRect(static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(r.y())),
               static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
}

QRectF versécran(const Élément& élément, double e) {
  return {élément.x * e, élément.y * e, élément.largeur * e, élément.hauteur * e};
}

void synchroniserboîtes(QLineEdit* const* boîtes, const Élément* modèles, std::size_t nombre,
                        int focus, int focusmontré, double e, bool fermeture) {
  for (std::size_t i = 0; i < nombre; ++i) {
    const Élément& modèle = modèles[i];
    QLineEdit* boîte = boîtes[i];
    boîte->setGeometry(arrondi(versécran(modèle, e)));
    boîte->setFont(arial(pixelsdepoints(modèle.police) * e));
    const QString texte = versQString(modèle.texte);
    // Setting the text of a line edit moves its cursor to the end, so an unchanged text is left
    // alone.
    if (boîte->text() != texte)
      boîte->setText(texte);
    boîte->setEnabled(modèle.actif);
    boîte->setVisible(modèle.visible && !fermeture);
  }
  // Visibility must be set before this test, since a hidden box is not given the focus. A focus
  // outside the array, such as -1, changes nothing, and a box that already has the focus is not
  // asked again unless the wanted box has changed.
  if (focus >= 0 && focus < static_cast<int>(nombre) && boîtes[focus]->isVisible() &&
      (focus != focusmontré || !boîtes[focus]->hasFocus()))
    boîtes[focus]->setFocus(Qt::OtherFocusReason);
}

void peindreélément(QPainter& peintre, const Élément& élément, double e, Dessins& dessins,
                    qreal ratio) {
  const QRectF cible = versécran(élément, e);
  // Line widths become whole pixels and never vanish: width 2 at scale 1.6 gives 3, width 1 at
  // scale 0.2 still gives 1.
  const double trait = std::max(1.0, std::round(élément.épaisseur * e));
  // The matching restore keeps the pen, brush and antialiasing of one element from reaching the
  // next.
  peintre.save();
  switch (élément.genre) {
  case Genre::image:
    peindreimage(peintre, élément, cible, dessins, ratio);
    break;
  case Genre::étiquette:
    peindreétiquette(peintre, élément, cible, e);
    break;
  case Genre::rectangle: {
    const QRect boîte = arrondi(cible);
    if (élément.fond != transparent)
      peintre.fillRect(boîte, couleurqt(élément.fond));
    if (élément.bord != transparent) {
      QPen bord(couleurqt(élément.bord), trait);
      bord.setJoinStyle(Qt::MiterJoin);
      peintre.setPen(bord);
      peintre.setBrush(Qt::NoBrush);
      // Moving the path in by half the pen's width keeps a thick outline within the element's own
      // box.
      peintre.drawRect(QRectF(boîte).adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
    }
    break;
  }
  case Genre::cercle:
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(couleurqt(élément.bord), trait));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawEllipse(cible.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
    break;
  case Genre::ligne:
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(couleurqt(élément.bord), trait, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(élément.x * e, élément.y * e),
                     QPointF(élément.x2 * e, élément.y2 * e));
    break;
  // Nothing is painted for these; the answer boxes are line edits placed by synchroniserboîtes.
  case Genre::saisie:
  case Genre::bouton:
    break;
  }
  peintre.restore();
}

int codetouche(int clé) {
  switch (clé) {
  case Qt::Key_Backspace:
    return toucheeffacement;
  case Qt::Key_Home:
    return toucheorigine;
  case Qt::Key_Left:
    return touchegauche;
  case Qt::Key_Up:
    return 38;
  case Qt::Key_Right:
    return touchedroite;
  case Qt::Key_Down:
    return 40;
  case Qt::Key_Delete:
    return touchesuppression;
  default:
    // Qt's codes for space, digits and letters equal their ASCII capitals, so Key_A passes through
    // as 65 whether or not Shift is held. Keys outside the list give 0.
    return clé == Qt::Key_Space || (clé >= Qt::Key_0 && clé <= Qt::Key_9) ||
                   (clé >= Qt::Key_A && clé <= Qt::Key_Z)
               ? clé
               : 0;
  }
}

void transmettretouche(const QKeyEvent& touche, const std::function<void(int)>& keydown,
                       const std::function<void(char)>& keypress) {
  // A digit found by chiffredelatouche is reported as the plain digit key, whatever key() says:
  // '7' sends 55 to keydown, then '7' to keypress.
  if (const std::optional<char> chiffre = chiffredelatouche(touche)) {
    keydown(Qt::Key_0 + (*chiffre - '0'));
    keypress(*chiffre);
    return;
  }
  keydown(codetouche(touche.key()));
  const QString texte = touche.text();
  // The character follows the key code, and only when it is a single ASCII one typed without Ctrl
  // or Alt. Control characters are below 0x80 too, so they also pass.
  if (texte.size() == 1 && texte[0].unicode() < 0x80 &&
      (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)
    keypress(static_cast<char>(texte[0].unicode()));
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
  // The cast is valid only because the three types accepted above are mouse events. On X11 a
  // middle click pastes the selection.
  return static_cast<QMouseEvent*>(événement)->button() == Qt::MiddleButton;
}

double MesureArial::largeur(const std::string& ligne, double points) const {
  // Measured ten times larger, for a width to a tenth of a pixel.
  const QFontMetricsF mesures(arial(pixelsdepoints(points) * 10));
  return mesures.horizontalAdvance(versQString(ligne)) / 10;
}

double MesureArial::hauteur(double points) const {
  // arial rounds to whole pixels, and measuring at ten times the size shrinks that error: 10
  // points are 13.33 pixels, rounded to 133 here instead of 13.
  const QFontMetricsF mesures(arial(pixelsdepoints(points) * 10));
  return mesures.height() / 10;
}

void HorlogeQt::attendre(double secondes) {
  if (fermée)
    return;
  montrer();
  QEventLoop attente;
  // With the loop as its context, the timer dies with it, so a wait cut short leaves no late quit
  // behind.
  QTimer::singleShot(static_cast<int>(std::lround(secondes * 1000)), &attente, &QEventLoop::quit);
  boucle = &attente;
  attente.exec();
  // The loop is local to this call, so the pointer must not outlive it.
  boucle = nullptr;
  QCoreApplication::processEvents();
}

void HorlogeQt::patienter(double secondes) {
  if (fermée)
    return;
  montrer();
  // repaint draws at once, where update would need the event loop, which does not run while the
  // thread sleeps.
  écran.repaint();
  QThread::msleep(static_cast<unsigned long>(std::lround(secondes * 1000)));
}

void HorlogeQt::interrompre() {
  // Ends only the wait in progress; without one it does nothing, and fermée is not changed here.
  if (boucle != nullptr)
    boucle->quit();
}

} // namespace abaquix
