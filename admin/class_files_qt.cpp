/*
 * Takes a class list from the file chooser to registered pupils, and a group's registrations to a
 * CSV file, telling the teacher the outcome in message boxes. The import reads the chosen file,
 * parses it, computes a preview, shows it in DialogueImport and, once accepted, registers from
 * that same preview; a failure or a cancel on the way ends it with false. The export loads the
 * registrations, sets aside those it can't read and writes the others in one go.
 */
#include "admin/class_files_qt.h"

#include <QDir>
#include <filesystem>

#include "admin/class_list.h"
#include "admin/class_list_dialog.h"
#include "files/cp1252_qt.h"
#include "files/disk_names.h"
#include "files/file_io.h"
#include "widgets/printing_qt.h"

namespace abaquix {

namespace {

void dire(const Session& s, const QString& texte, Icône icône) {
  s.écrans->message(depuisQString(texte), s.titre, icône, Boutons::ok);
}

} // namespace

bool importerlisteclasse(QWidget* parent, Session& s, const std::string& dossier) {
  const QString fichier = DialogueImport::choisirfichier(parent);
  if (fichier.isEmpty())
    return false;
  const FichierListe lu = lirefichierliste(std::filesystem::path(fichier.toStdU16String()));
  if (lu.état == FichierListe::État::illisible) {
    // Both values go in through one arg() call, so a "%2" inside the file's name is not taken for
    // a marker.
    dire(s,
         QStringLiteral("Le fichier %1 n'a pas pu être lu\u00a0: %2.")
             .arg(QDir::toNativeSeparators(fichier), versQString(lu.cause)),
         Icône::exclamation);
    return false;
  }
  const ListeClasse liste = lirelisteclasse(lu.octets, lu.coupé);
  // A folder or a pipe gets the same message as a file that is not text. Its bytes are empty, so
  // the state is tested as well as the parse.
  if (lu.état == FichierListe::État::pasunfichier || !liste.texte) {
    pasdetexte(s, depuisQString(QDir::toNativeSeparators(fichier)));
    return false;
  }
  const AperçuImport aperçu = aperçuimport(liste, dossier);
  DialogueImport dialogue(s, aperçu, fichier, parent);
  if (dialogue.exec() != QDialog::Accepted)
    return false;
  const RésultatImport fait = importer(s, aperçu, dialogue.réglages());
  direimport(s, fait);
  return !fait.inscrits.empty();
}

QString exporterrésultats(const Session& s, const std::vector<InscriptionListe>& inscriptions,
                          const std::string& groupetexte, const std::optional<Période>& période) {
  std::vector<InscriptionLue> élèves;
  QStringList illisibles;
  for (const InscriptionListe& i : inscriptions) {
    InscriptionLue élève = lireinscription(i.fichier);
    // A damaged file does not stop the export. Its name comes from the list entry, since the file
    // can't give it.
    if (élève.lue)
      élèves.push_back(std::move(élève));
    else
      illisibles << versQString(i.nom);
  }
  // The core names files in cp1252: a Documents folder it cannot hold gives way to the program
  // folder, which it always can.
  QString dossier = dossierpdf();
  if (caractèreintenable(dossier.toStdU16String()))
    dossier = QDir::currentPath();
  QString chemin = fichierlibre(
      dossier, nomdocumentgroupe(QStringLiteral("resultats"), groupetexte), QStringLiteral(".csv"));
  if (!écrireatomique(depuisQString(chemin),
                      csvrésultats(s, élèves, période.value_or(cettesemaine(s))), false)) {
    dire(s,
         QStringLiteral("Le fichier des résultats n'a pas pu être écrit\u00a0:\n%1")
             .arg(QDir::toNativeSeparators(chemin)),
         Icône::exclamation);
    return {};
  }
  // The path goes in last, so a percent sign in a folder name can't catch a later arg().
  QString texte = QStringLiteral("Les résultats de %1 élève%2 sont enregistrés dans le fichier\n%3")
                      .arg(élèves.size())
                      .arg(élèves.size() > 1 ? QStringLiteral("s") : QString())
                      .arg(QDir::toNativeSeparators(chemin));
  if (!illisibles.isEmpty())
    texte += QStringLiteral("\n\nCes fichiers sont abîmés et n'y figurent pas\u00a0:\n") +
             illisibles.join(QLatin1Char('\n'));
  dire(s, texte, illisibles.isEmpty() ? Icône::information : Icône::exclamation);
  return chemin;
}

} // namespace abaquix
