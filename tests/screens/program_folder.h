#pragma once
// A program folder of its own for a screen test: the two shipped data files the start-up checks,
// and the working directory moved into it while the test runs.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

namespace abaquix::test {

class DossierProgramme {
public:
  DossierProgramme() : avant(QDir::currentPath()) {
    // The shipped data files: the start-up takes nothing less.
    for (const char* nom : {"lecons.abq", "SEQUENCE.ABQ"})
      QVERIFY(QFile::copy(QStringLiteral(ABAQUIX_PROGRAM_DIR "/") + nom, dossier.filePath(nom)));
    QDir::setCurrent(dossier.path());
  }
  ~DossierProgramme() { QDir::setCurrent(avant); }
  DossierProgramme(const DossierProgramme&) = delete;
  DossierProgramme& operator=(const DossierProgramme&) = delete;

  // The folder as the session holds it: ending with the separator.
  std::string texte() const { return dossier.path().toStdString() + "/"; }
  std::string chemin(const QString& nom) const { return dossier.filePath(nom).toStdString(); }
  void écrire(const QString& nom, const std::string& contenu) const {
    QFile fichier(dossier.filePath(nom));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu.data(), static_cast<qint64>(contenu.size()));
  }
  QByteArray lire(const QString& nom) const {
    QFile fichier(dossier.filePath(nom));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
  }
  bool existe(const QString& nom) const { return QFile::exists(dossier.filePath(nom)); }
  void effacer(const QString& nom) const { QFile::remove(dossier.filePath(nom)); }

private:
  QTemporaryDir dossier;
  QString avant;
};

} // namespace abaquix::test
