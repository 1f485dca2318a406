#pragma once
// A fresh session of the management screens in a temporary folder that is at once the program
// folder (the current one, the students' folder inside it) and the user's home, so that the
// results and the PDFs go to the test's own Documents and the settings to its own config.

#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "session/session.h"
#include "tests/core/fake_screens.h"

namespace abaquix::test {

struct SessionChezSoi {
  std::unique_ptr<QTemporaryDir> dossier;
  std::filesystem::path ancien;
  FauxÉcrans écrans;
  std::unique_ptr<Session> s;

  // Opened with the criterion 70 % and up.
  void ouvrirsession() {
    dossier = std::make_unique<QTemporaryDir>();
    ancien = std::filesystem::current_path();
    std::filesystem::current_path(dossier->path().toStdString());
    qputenv("HOME", dossier->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dossier->filePath(QStringLiteral("config")).toUtf8());
    écrans = {};
    s = std::make_unique<Session>();
    s->écrans = &écrans;
    s->initialiservaleurs();
    s->dossierélèves = s->dossierprogramme + "eleves/";
    s->critère = 2;
  }
  void fermersession() {
    std::filesystem::current_path(ancien);
    s.reset();
    dossier.reset();
  }
};

} // namespace abaquix::test
