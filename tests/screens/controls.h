#pragma once
// A screen's controls found by the names the screens give them ("Texte1", "Option1(3)"). A test
// that asks for a control the screen lacks stops there, naming it, instead of on a null pointer.

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace abaquix::test {

template <typename T> T* contrôle(const QObject* écran, const QString& nom) {
  T* w = écran->findChild<T*>(nom);
  if (!w)
    qFatal("no control %s", qPrintable(nom));
  return w;
}

// Control `index` of the control array `tableau`: "Option1(3)".
template <typename T> T* contrôle(const QObject* écran, const char* tableau, int index) {
  return contrôle<T>(écran, QStringLiteral("%1(%2)").arg(QString::fromUtf8(tableau)).arg(index));
}

} // namespace abaquix::test
