#pragma once
// What the lesson-choice and report tests share: the shipped lessons file in the test's program
// folder, a pupil's progress, the controls of a screen by name, a click as a pupil makes it, and
// a screen rendered to a PNG for review.

#include <QFile>
#include <QLabel>
#include <QtTest>
#include <string>

#include "controls.h"
#include "program_folder.h"

namespace abaquix::test {

inline void lessonsshipped(const DossierProgramme& dossier) {
  QFile fichier(QStringLiteral(ABAQUIX_PROGRAM_DIR "/lecons.abq"));
  QVERIFY(fichier.open(QIODevice::ReadOnly));
  dossier.écrire("lecons.abq", fichier.readAll().toStdString());
}

// Lesson `leçon` finished with `note` percent.
inline void noter(std::string& progrès, int leçon, int note) {
  progrès[static_cast<std::size_t>(leçon - 1)] = static_cast<char>(48 + note);
}

// A click in the middle of `w`, press then release.
inline void cliquer(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The screen as it is drawn, saved as `nom`.png in the folder ABAQUIX_SCREENSHOTS names; false
// when no folder is asked for.
inline bool photographier(QWidget* écran, const QString& nom) {
  const QString dossier = qEnvironmentVariable("ABAQUIX_SCREENSHOTS");
  if (dossier.isEmpty())
    return false;
  return écran->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

} // namespace abaquix::test
