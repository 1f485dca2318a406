#pragma once
// Layout checks and pictures of a screen for review: nothing sticks out of its parent, no
// caption is wider than its control, and the picture lands in the build folder's screenshots.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace abaquix::test {

inline void vérifiermiseenpage(QWidget* écran) {
  for (QWidget* contrôle : écran->findChildren<QWidget*>()) {
    if (!contrôle->isVisibleTo(écran) || !contrôle->parentWidget())
      continue;
    const QRect dans = contrôle->parentWidget()->rect();
    QVERIFY2(dans.contains(contrôle->geometry()),
             qPrintable(contrôle->objectName() + QStringLiteral(" sticks out")));
    QString texte;
    if (auto* label = qobject_cast<QLabel*>(contrôle); label && !label->wordWrap())
      texte = label->text();
    else if (auto* bouton = qobject_cast<QAbstractButton*>(contrôle))
      texte = bouton->text();
    if (texte.isEmpty() || texte.contains(QLatin1Char('\n')))
      continue;
    const int largeur = contrôle->fontMetrics().horizontalAdvance(QString(texte).remove('&'));
    QVERIFY2(largeur <= contrôle->width(), qPrintable(texte + QStringLiteral(" is clipped")));
  }
}

inline void photographier(QWidget* fenêtre, const QString& nom) {
  const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
  QDir().mkpath(dossier);
  QCoreApplication::processEvents();
  QVERIFY(fenêtre->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png")));
}

} // namespace abaquix::test
