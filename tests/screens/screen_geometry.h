#pragma once
// The geometry faults of a screen as it is shown: a control that sticks out of its parent, a
// caption or label whose text does not fit, a label that another control covers or that lies over
// a control, and a list that scrolls sideways or cuts a name. Every visible control is looked at,
// whatever screen made it, so that a control added later is checked too.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <functional>
#include <typeinfo>

namespace abaquix::test {

namespace geometrie {

// Several lines of text measure a pixel more than Qt gives them when it lays them out.
inline constexpr int arrondi = 1;

// The text a control shows, "" for a picture or a field.
inline QString texte(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w))
    return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    return QString(b->text()).remove(QLatin1Char('&'));
  return {};
}

// A control by its name, or by its kind and text.
inline QString nom(const QWidget* w) {
  if (!w->objectName().isEmpty())
    return w->objectName();
  const QString t = texte(w).left(30);
  return QString::fromLatin1(w->metaObject()->className()) +
         (t.isEmpty() ? QString() : QStringLiteral(" \"") + t + QLatin1Char('"'));
}

// Qt's composite widgets place their own inner parts (a list's viewport and scroll bars).
inline bool composite(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

inline bool étiquette(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) && !texte(w).isEmpty();
}

// What a label lying over it hides: a control that shows something, not a frame or a panel.
inline bool montrequelquechose(const QWidget* w) {
  return !texte(w).isEmpty() || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QLineEdit*>(w) || composite(w);
}

// The branches of `a` and `b` under the nearest parent they share.
inline std::pair<const QWidget*, const QWidget*> branches(const QWidget* a, const QWidget* b) {
  for (const QWidget* brancheA = a; brancheA->parentWidget(); brancheA = brancheA->parentWidget())
    for (const QWidget* brancheB = b; brancheB->parentWidget(); brancheB = brancheB->parentWidget())
      if (brancheA->parentWidget() == brancheB->parentWidget())
        return {brancheA, brancheB};
  return {a, b};
}

// True when `a` is painted above `b` (neither holding the other): the later of their branches.
inline bool audessus(const QWidget* a, const QWidget* b) {
  const auto [brancheA, brancheB] = branches(a, b);
  const QObjectList& frères = brancheA->parentWidget()->children();
  return frères.indexOf(brancheA) > frères.indexOf(brancheB);
}

inline QRect dans(const QWidget* w, const QWidget* écran) {
  return QRect(w->mapTo(écran, QPoint(0, 0)), w->size());
}

// A plain container paints nothing of its own, a label without background or border only its
// text; every other control paints its whole rectangle.
inline bool transparent(const QWidget* w) {
  if (w->autoFillBackground())
    return false;
  if (const auto* l = qobject_cast<const QLabel*>(w))
    return l->frameShape() == QFrame::NoFrame && l->pixmap().isNull();
  if (typeid(*w) == typeid(QFrame))
    return static_cast<const QFrame*>(w)->frameShape() == QFrame::NoFrame;
  return typeid(*w) == typeid(QWidget);
}

// The lines of a label's text where it paints them, in the screen's coordinates: a short last
// line leaves room beside it.
inline QList<QRect> lignes(const QLabel* l, const QWidget* écran) {
  const QRect cadre =
      l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  QTextLayout mise(QString(l->text()).replace(QLatin1Char('\n'), QChar::LineSeparator), l->font());
  QTextOption option(l->alignment());
  option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  mise.setTextOption(option);
  mise.beginLayout();
  qreal hauteur = 0;
  for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
    ligne.setLineWidth(cadre.width());
    ligne.setPosition(QPointF(0, hauteur));
    hauteur += ligne.height();
  }
  mise.endLayout();
  const qreal libre = cadre.height() - hauteur;
  const qreal décalage = l->alignment() & Qt::AlignVCenter  ? libre / 2
                         : l->alignment() & Qt::AlignBottom ? libre
                                                            : 0;
  const QPoint origine = l->mapTo(écran, cadre.topLeft());
  QList<QRect> rectangles;
  for (int i = 0; i < mise.lineCount(); ++i)
    rectangles << mise.lineAt(i)
                      .naturalTextRect()
                      .translated(origine.x(), origine.y() + décalage)
                      .toAlignedRect();
  return rectangles;
}

// What `w` shows: a label its lines of text, a container nothing, any other control its
// rectangle.
inline QList<QRect> contenu(const QWidget* w, const QWidget* écran) {
  if (const auto* l = qobject_cast<const QLabel*>(w); l && !texte(l).isEmpty())
    return lignes(l, écran);
  return transparent(w) ? QList<QRect>() : QList<QRect>{dans(w, écran)};
}

// What `w` paints over the controls below it: a transparent label its lines, a container
// nothing, any other control its whole rectangle.
inline QList<QRect> peint(const QWidget* w, const QWidget* écran) {
  if (const auto* l = qobject_cast<const QLabel*>(w); l && transparent(l))
    return lignes(l, écran);
  return transparent(w) ? QList<QRect>() : QList<QRect>{dans(w, écran)};
}

inline bool serecoupent(const QList<QRect>& a, const QList<QRect>& b) {
  for (const QRect& r : a)
    for (const QRect& q : b)
      if (r.intersects(q))
        return true;
  return false;
}

// The visible controls the screen placed, its own children first.
inline QList<QWidget*> contrôles(QWidget* écran) {
  QList<QWidget*> liste;
  const std::function<void(QWidget*)> parcourir = [&](QWidget* parent) {
    for (QObject* enfant : parent->children()) {
      auto* w = qobject_cast<QWidget*>(enfant);
      if (!w || w->isWindow() || !w->isVisibleTo(écran))
        continue;
      liste << w;
      if (!composite(w))
        parcourir(w);
    }
  };
  parcourir(écran);
  return liste;
}

// A label's or a button's text needs more room than the control gives it.
inline QString textecoupé(const QWidget* w) {
  const QString t = texte(w);
  if (t.isEmpty())
    return {};
  if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
    return w->sizeHint().width() > w->width() || w->fontMetrics().height() > w->height()
               ? t
               : QString();
  const auto* l = qobject_cast<const QLabel*>(w);
  if (l && (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t))))
    return {};
  const QRect place =
      l ? l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin())
        : w->rect();
  const int mots = l && l->wordWrap() ? Qt::TextWordWrap : 0;
  const QRect besoin = w->fontMetrics().boundingRect(place, Qt::AlignLeft | Qt::AlignTop | mots, t);
  return besoin.width() > place.width() || besoin.height() > place.height() + arrondi ? t
                                                                                      : QString();
}

// The faults of a list filled as the test filled it: the names out of sight or cut, counted,
// with the first of each.
inline QStringList défautsliste(const QAbstractItemView* vue) {
  QStringList défauts, cachés, coupés;
  if (vue->horizontalScrollBar()->maximum() > 0)
    défauts << nom(vue) + QStringLiteral(" scrolls sideways");
  const auto* liste = qobject_cast<const QListView*>(vue);
  const bool colonnes = liste && liste->isWrapping();
  const int mots = liste && liste->wordWrap() ? Qt::TextWordWrap : 0;
  const QRect montré = vue->viewport()->rect();
  const int marge = vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
  for (int rang = 0; rang < vue->model()->rowCount(); ++rang) {
    const QModelIndex i = vue->model()->index(rang, 0);
    const QRect place = vue->visualRect(i);
    const QString t = i.data().toString();
    if (place.left() < 0 || place.right() > montré.right() || (colonnes && !montré.contains(place)))
      cachés << t;
    const QRect texte = place.adjusted(marge, 0, -marge, 0);
    const QRect besoin =
        vue->fontMetrics().boundingRect(texte, Qt::AlignLeft | Qt::AlignTop | mots, t);
    if (besoin.width() > texte.width() || besoin.height() > texte.height() + arrondi)
      coupés << t;
  }
  for (const auto& [noms, quoi] : {std::pair{cachés, QStringLiteral("out of sight")},
                                   std::pair{coupés, QStringLiteral("cut")}})
    if (!noms.isEmpty())
      défauts << QStringLiteral("%1: %2 names %3 (%4...)")
                     .arg(nom(vue))
                     .arg(noms.size())
                     .arg(quoi, noms.front());
  return défauts;
}

// True when a parent of label `l` paints over `autre` before `l` does: that parent hides the
// control, not the label.
inline bool souscouvert(const QWidget* l, const QWidget* autre) {
  const QWidget* commun = branches(l, autre).first->parentWidget();
  for (const QWidget* p = l->parentWidget(); p != commun; p = p->parentWidget())
    if (!transparent(p))
      return true;
  return false;
}

} // namespace geometrie

// Every fault of the screen as it stands; `étiquettes` false leaves out the labels' overlaps (a
// panel shown over the form for a moment).
inline QStringList défautsdegéométrie(QWidget* écran, bool étiquettes = true) {
  using namespace geometrie;
  QStringList défauts;
  const QList<QWidget*> liste = contrôles(écran);
  for (const QWidget* w : liste) {
    if (!w->parentWidget()->rect().contains(w->geometry()))
      défauts << nom(w) + QStringLiteral(" sticks out of ") + nom(w->parentWidget());
    if (const QString coupé = textecoupé(w); !coupé.isEmpty())
      défauts << nom(w) + QStringLiteral(" cuts its text: ") + coupé;
    if (const auto* vue = qobject_cast<const QAbstractItemView*>(w))
      défauts << défautsliste(vue);
    if (!étiquettes || !étiquette(w))
      continue;
    const QList<QRect> place = lignes(static_cast<const QLabel*>(w), écran);
    for (const QWidget* autre : liste) {
      if (autre == w || autre->isAncestorOf(w) || w->isAncestorOf(autre))
        continue;
      if (audessus(autre, w)) {
        if (serecoupent(place, peint(autre, écran)))
          défauts << nom(w) + QStringLiteral(" is covered by ") + nom(autre);
      } else if (montrequelquechose(autre) && !souscouvert(w, autre) &&
                 serecoupent(place, contenu(autre, écran))) {
        défauts << nom(w) + QStringLiteral(" lies over ") + nom(autre);
      }
    }
  }
  return défauts;
}

} // namespace abaquix::test
