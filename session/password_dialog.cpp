/*
 * Builds the prompt that asks for a password before a management screen or the guide opens. The
 * box passes what is typed or pasted through a key filter, and both buttons, Enter and Escape all
 * end in one handler. That handler hands the text to réponsemotdepasse, which sets the access
 * level, closes the prompt and decides what opens next.
 */
#include "session/password_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "files/cp1252_qt.h"
#include "files/passwords.h"
#include "session/management.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

QLabel* étiquette(QWidget* parent, const QString& texte, const QColor& couleur) {
  auto* label = new QLabel(texte, parent);
  label->setWordWrap(true);
  colorer(label, QPalette::WindowText, couleur);
  return label;
}

} // namespace

motpasrep::motpasrep(Session& s, QWidget* parent)
    : QFrame(parent),
      Etiquette1(étiquette(this, QStringLiteral("Mot de passe\u00A0:"), couleurs::gris)),
      Etiquette2(étiquette(
          this, QStringLiteral("Pour accéder au menu choisi, il faut écrire un mot de passe."),
          couleurs::olive)),
      Texte1(new QLineEdit(this)), Commande1{new QPushButton(QStringLiteral("&OK"), this),
                                             new QPushButton(QStringLiteral("&Annuler"), this)},
      s(s) {
  setObjectName(QStringLiteral("motpasrep"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::bleu);
  dimensionnerécran(this, s, 4995, 2400);

  placer(Etiquette2, s, 240, 120, 4575, 495);
  mettrepolice(Etiquette2, s, polices::arial, 9.75, true);
  placer(Etiquette1, s, 360, 960, 1935, 375);
  mettrepolice(Etiquette1, s, polices::arial, 12, true);

  Texte1->setObjectName(QStringLiteral("Texte1"));
  placer(Texte1, s, 2160, 960, 2415, 420);
  mettrepolice(Texte1, s, polices::arial, 12, true);
  Texte1->setEchoMode(QLineEdit::Password);
  Texte1->setStyleSheet(QStringLiteral(
      "QLineEdit { background: #C0C0C0; color: black; lineedit-password-character: 42; }"));
  Texte1->setMaxLength(longueurmotdepasse);
  // Owned by the box, so it is destroyed with it. A pasted text with one refused character is
  // refused whole.
  Texte1->setValidator(new FiltreTouches(filtremotdepasse, Texte1));

  const std::array<double, 2> gauches = {960, 2880};
  for (int index = 0; index < 2; ++index) {
    QPushButton* bouton = Commande1[static_cast<std::size_t>(index)];
    bouton->setObjectName(QStringLiteral("Commande1_%1").arg(index));
    placer(bouton, s, gauches[static_cast<std::size_t>(index)], 1800, 1095, 375);
    mettrepolice(bouton, s, polices::arial, 9.75, true);
    connect(bouton, &QPushButton::clicked, this, [this, index] { Commande1clic(index); });
  }
  // Outside a QDialog this does not bring Enter here from the text box; keyPressEvent does that.
  Commande1[0]->setDefault(true);
}

void motpasrep::keyPressEvent(QKeyEvent* événement) {
  if (événement->key() == Qt::Key_Escape) {
    Commande1[1]->click();
    return;
  }
  // Other keys keep the frame's usual handling. Enter means "OK" from the text box, but "Annuler"
  // when that button has the focus.
  if (événement->key() != Qt::Key_Return && événement->key() != Qt::Key_Enter) {
    QFrame::keyPressEvent(événement);
    return;
  }
  (Commande1[1]->hasFocus() ? Commande1[1] : Commande1[0])->click();
}

void motpasrep::Commande1clic(int index) {
  // Index 1 cancels: the text is then ignored, yet a level unlocked earlier is still reset to 0.
  // The call closes this prompt, so no member is used after it.
  réponsemotdepasse(s, index == 0, depuisQString(Texte1->text()));
}

} // namespace abaquix
