/*
 * Drives GestionInscriptions without a real screen and checks what a user would see and what ends
 * up on disk. Each test opens a function, picks a group, then presses buttons or keys, reading the
 * state back through the view and through one-off requests for focus, default button and field
 * contents. The fixture plays the part of the timers: when the view raises a timer flag, the test
 * calls the matching handler itself. Message boxes are recorded and answered by écrans, and the
 * view is copied just before each one, so tests can check what lay under it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "admin/registration_view.h"
#include "read_only.h"
#include "registration_fixture.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// Sets only the three typed fields; share, resume flag and chosen name keep the defaults of
// Formulaire, which stand for a form whose options nobody touched.
Formulaire fiche(const std::string& prénom, const std::string& nom, const std::string& séquence) {
  Formulaire f;
  f.prénom = prénom;
  f.nom = nom;
  f.séquence = séquence;
  return f;
}

Formulaire groupetapé(const std::string& numéro) {
  Formulaire f;
  f.groupe = numéro;
  return f;
}

} // namespace

// The screen of a function, driven as the screen drives it: its ticks, its buttons by their
// place in the control arrays, and what a message box opened over.
class RegistrationViewTest : public test::RegistrationTest {
protected:
  // Destroying this object is how a test closes the screen. When ouvrir runs again, the new object
  // is built first and the old one destroyed just after, so the old visit's closing work happens
  // during the reopening.
  std::unique_ptr<GestionInscriptions> gestion;
  // Emptied each time a message opens, so a box that opens without a fresh avantmessage records an
  // empty entry instead of a stale view.
  std::optional<VueGestion> montrée;                      // shown by the last avantmessage
  std::vector<std::optional<VueGestion>> souslesmessages; // what each message box opened over

  // May be called several times in one test: files on disk and recorded messages carry over, only
  // the screen object is new. The ASSERT returns from this helper alone, so a missing first tick
  // skips choixgroupe but does not stop the calling test.
  void ouvrir(int16 fonction, int16 niveau = 2) {
    s.fonctiongestion = fonction;
    s.niveauaccès = niveau;
    gestion = std::make_unique<GestionInscriptions>(s);
    gestion->avantmessage = [this] { montrée = gestion->vue(); };
    // Runs while the box is open and moves the copied view out, leaving montrée empty for the next
    // message.
    écrans.pendantmessage = [this] { souslesmessages.push_back(std::exchange(montrée, {})); };
    gestion->ouvrir();
    ASSERT_TRUE(v().minuterie1);
    gestion->choixgroupe();
  }
  const VueGestion& v() const { return gestion->vue(); }
  // "Ok" on the group, then the entry state's tick when it is asked for.
  void choisirgroupe(const std::string& numéro) {
    gestion->agir(Action::ouvrirgroupe, groupetapé(numéro));
    // The flag rises only when the group is accepted. A refused group leaves it down, saisie is
    // not called, and the test goes on at the group choice.
    if (v().minuterie2)
      gestion->saisie();
  }
  // The index means a different button in each function, since the array is picked by
  // s.fonctiongestion: 0 saves and moves on when registering, but deletes the chosen names when
  // deleting. A wrong index throws from at() instead of reading past the array.
  void commande3(std::size_t i, const Formulaire& f = {}) {
    gestion->agir(actionsboutons(s.fonctiongestion).commande3.at(i), f);
  }
  void commande4(std::size_t i, const Formulaire& f = {}) {
    gestion->agir(actionsboutons(s.fonctiongestion).commande4.at(i), f);
  }
  // The recorded calls pile up over the whole test, so once the screen has closed this stays true
  // until écrans is reset.
  bool parti() const {
    return std::find(écrans.appels.begin(), écrans.appels.end(), "fermer inscription") !=
           écrans.appels.end();
  }
  // The last message and the view it opened over.
  const test::FauxÉcrans::Message& dernier() const { return écrans.messages.back(); }
  // Needs at least one message to have been opened. The reference points into souslesmessages and
  // is lost when another message is added or the vector is cleared.
  const VueGestion& dessous() const {
    EXPECT_TRUE(souslesmessages.back().has_value()) << "the view is shown before each message";
    return *souslesmessages.back();
  }
  // The first names AA, BB ... ZZ, AAA ...: one file name each with DUPONT.
  static std::string prénomnuméro(int i) {
    // Index 25 gives 2 + 0 letters, ZZ; index 26 gives 2 + 1 letters, AAA; index 38, the last one
    // used here, gives MMM.
    return std::string(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26));
  }
};

TEST_F(RegistrationViewTest, TheGroupChoiceOfEachFunction) {
  struct Cas {
    int16 fonction, niveau;
    bool groupes;
    const char *légende, *titre;
    bool okactif;
    ContrôleGestion défaut;
    bool supprimertout;
  };
  // Order matters: the rows without groups come first, because the file written for the first row
  // with groups stays on disk for the rows after it. Registering keeps "Ok" active with no group
  // at all, since it can create one; the other functions need an existing group. The last two rows
  // differ only by access level, and only level 2 offers to delete everything.
  const Cas cas[] = {
      {fonctioninscrire, 2, false, "Inscrire des utilisateurs", "Nom des élèves", true,
       ContrôleGestion::ok, false},
      {fonctionmodifier, 2, false, "Modifier des inscriptions", "Nom des élèves", false,
       ContrôleGestion::quitter, false},
      {fonctionsupprimer, 2, false, "Supprimer des inscriptions", "Liste des inscriptions", false,
       ContrôleGestion::quitter, false},
      {fonctionrésultats, 2, true, "Afficher les résultats", "Liste des inscriptions", true,
       ContrôleGestion::ok, false},
      {fonctionsupprimer, 2, true, "Supprimer des inscriptions", "Liste des inscriptions", true,
       ContrôleGestion::ok, true},
      {fonctionsupprimer, 1, true, "Supprimer des inscriptions", "Liste des inscriptions", true,
       ContrôleGestion::ok, false},
  };
  for (const Cas& c : cas) {
    if (c.groupes && fichiers().empty())
      écrire("MARIE", "DUPONT");
    ouvrir(c.fonction, c.niveau);
    const std::string quoi = std::to_string(c.fonction) + " " + std::to_string(c.niveau);
    EXPECT_EQ(écrans.légende, std::string("ABAQUIX   ") + c.légende) << quoi;
    EXPECT_EQ(v().titreliste, c.titre) << quoi;
    EXPECT_EQ(v().groupes, c.groupes ? std::vector<int>{5} : std::vector<int>{}) << quoi;
    EXPECT_EQ(v().okactif, c.okactif) << quoi;
    EXPECT_TRUE(v().quitteractif) << quoi;
    EXPECT_EQ(gestion->défautdemandé(), c.défaut) << quoi;
    EXPECT_EQ(v().commande4[0], c.supprimertout) << quoi;
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(v().commande3, (std::array<bool, 5>{})) << quoi;
    EXPECT_FALSE(v().champsactifs) << quoi;
    // Reading the request also clears it: a second read with nothing asked in between gives aucun.
    // Other tests read it once just to discard an old request.
    EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe) << quoi;
    const Remplissage vide = gestion->remplissagedemandé();
    EXPECT_EQ(vide.groupe, "") << quoi;
    EXPECT_EQ(vide.prénom, "") << quoi;
    EXPECT_EQ(vide.part, 2) << "100 % at load";
  }
}

TEST_F(RegistrationViewTest, AGroupOpenedForRegistrationAndLeftEmptyGoesAway) {
  fs::create_directories(groupe(3));
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // screen opens.
  std::ofstream(groupe(3) + "/notes.txt") << "x"; // someone else's: listed and kept
  ouvrir(fonctioninscrire);
  choisirgroupe("7");
  EXPECT_TRUE(fs::is_directory(groupe(7)));
  EXPECT_EQ(v().titreliste, "Noms des élèves");
  EXPECT_EQ(v().fiche, 1);
  EXPECT_TRUE(v().champsactifs);
  EXPECT_EQ(v().commande3, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_TRUE(v().importer);
  EXPECT_FALSE(v().okactif || v().quitteractif);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom);

  commande3(2); // "Changer de groupe", nothing typed
  EXPECT_FALSE(fs::exists(groupe(7)));
  EXPECT_EQ(v().groupes, std::vector<int>{3});
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);

  choisirgroupe("8");
  // The removal must come from the destructor here, as no button is pressed. v() cannot be used
  // again before the next ouvrir.
  gestion.reset(); // the screen closed
  EXPECT_FALSE(fs::exists(groupe(8)));
  EXPECT_TRUE(fs::exists(groupe(3) + "/notes.txt"));

  // An empty folder another machine made is not this visit's to remove.
  fs::create_directories(groupe(4));
  ouvrir(fonctioninscrire);
  choisirgroupe("4");
  commande3(2);
  EXPECT_TRUE(fs::is_directory(groupe(4)));
}

// The students' folder cannot take the new group's folder: Retry/Cancel naming the cause, as for
// any write; given up, the group choice stays.
TEST_F(RegistrationViewTest, AGroupFolderThatCannotBeMadeAsksRetryWithTheCause) {
  ouvrir(fonctioninscrire);
  // Discards the request made at opening, so the check at the end proves that the failure itself
  // asks for the group box again.
  gestion->focusdemandé();
  {
    // The inner block ends the life of this guard before the checks on messages and folders.
    test::DossierEnLectureSeule fermé(s.dossierélèves);
    if (!fermé.fermé())
      GTEST_SKIP() << "root could not give up his rights";
    // The first answer makes the folder creation run and fail again, the second gives up: hence
    // exactly two messages.
    écrans.réponses = {Réponse::réessayer, Réponse::annuler};
    choisirgroupe("7");
  }
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(dernier().boutons, Boutons::réessayerAnnuler);
  // The start and the end of the text are checked apart, which leaves open what may stand between
  // the folder's path and the cause.
  EXPECT_TRUE(
      dernier().texte.starts_with("Impossible d'écrire sur le disque.\r\n«\u00A0" + groupe(7)))
      << dernier().texte;
  EXPECT_TRUE(dernier().texte.ends_with("\u00A0: accès refusé.")) << dernier().texte;
  EXPECT_FALSE(fs::exists(groupe(7)));
  EXPECT_TRUE(v().okactif) << "still the group choice";
  EXPECT_FALSE(v().minuterie2);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);
}

TEST_F(RegistrationViewTest, AMissingOrEmptyGroupIsSaid) {
  ouvrir(fonctionmodifier);
  choisirgroupe("");
  EXPECT_EQ(dernier().texte, "Écrire le numéro du groupe.");
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);

  choisirgroupe("9");
  EXPECT_EQ(dernier().texte, "Écrire le numéro d'un des groupes déjà créés.");
  EXPECT_EQ(gestion->remplissagedemandé().groupe, "");
  EXPECT_FALSE(fs::exists(groupe(9))) << "only registering makes a folder";

  choisirgroupe("5"); // exists, holds nothing
  EXPECT_EQ(dernier().texte, "Le groupe 5 est vide.\r\n\r\nChoisir un autre groupe.");
  // One letter tells the states apart: "Nom des élèves" heads the group choice, "Noms des élèves"
  // an open group.
  EXPECT_EQ(v().titreliste, "Nom des élèves");
  EXPECT_FALSE(v().minuterie2);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);
}

TEST_F(RegistrationViewTest, TheFortiethRegistrationFillsTheGroup) {
  // Leaves one free place: 39 files, so the form that opens is number 40.
  for (int i = 0; i < élèvesmaximum - 1; ++i)
    écrire(prénomnuméro(i), "DUPONT");
  ouvrir(fonctioninscrire);
  choisirgroupe("5");
  EXPECT_EQ(v().titreliste, "Noms des 39 élèves");
  EXPECT_EQ(v().fiche, 40);

  Formulaire luc = fiche("LUC", "MARTIN", "1");
  luc.part = 1; // 50 %
  luc.reprise = false;
  commande3(0, luc); // "Inscription suivante"
  // The last two values come from the form: part 1 is stored as 1, and reprise false as false. A
  // form with untouched options is stored with 0 and true, as the ZOE case in a later test shows.
  EXPECT_EQ(lire(groupe() + "/" + nomdefichier("LUC", "MARTIN")),
            test::fichierinscrit("LUC", "MARTIN", 1, "023045046", 1, false));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(dernier().texte, "Le groupe 5 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
  // Only the copy taken before the message can show this, since the list is already empty once the
  // call returns.
  EXPECT_EQ(dessous().noms.size(), 40u) << "the list shows the fortieth under the message";
  // Full: the group choice in place of a new form.
  EXPECT_EQ(v().titreliste, "Nom des élèves");
  EXPECT_TRUE(v().noms.empty());
  EXPECT_EQ(v().fiche, 0);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);
  EXPECT_FALSE(parti());

  choisirgroupe("5");
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(dernier().texte, écrans.messages[0].texte);
  EXPECT_FALSE(dessous().okactif) << "the group stays open under the message";
  EXPECT_FALSE(v().champsactifs);
  EXPECT_TRUE(v().okactif);
}

TEST_F(RegistrationViewTest, SavingChecksTheFieldsInOrderAndAnEmptyFormLeavesWithoutAWord) {
  ouvrir(fonctioninscrire);
  choisirgroupe("5");
  struct Cas {
    const char *prénom, *nom, *séquence, *message;
  };
  // Each row breaks a later field than the one before. The second lacks both name and sequence yet
  // only the name is reported, so checking stops at the first fault. A single letter is refused as
  // a first name.
  for (const Cas& c : {
           Cas{"J", "DUPONT", "0", "Écrire le prénom de l'élève."},
           Cas{"LUC", "", "", "Écrire le nom de l'élève."},
           Cas{"LUC", "DUPONT", "", "Écrire le numéro d'une séquence de leçons."},
           Cas{"LUC", "DUPONT", "2",
               "Écrire un des numéros ci-dessus.\r\nLa séquence 2 n'existe pas."},
       }) {
    commande3(4, fiche(c.prénom, c.nom, c.séquence)); // "Quitter" saves first
    EXPECT_EQ(dernier().texte, c.message);
    EXPECT_EQ(dernier().icône, Icône::information);
    EXPECT_FALSE(parti()) << c.message;
    EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom) << c.message;
  }
  EXPECT_TRUE(fichiers().empty());

  commande3(1, fiche("LUC", "DUPONT", "0")); // "Corriger"
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom);
  // The form is the same valid one as for "Corriger", so the empty folder proves that cancelling
  // skips the save, not that a check refused it.
  commande3(3, fiche("LUC", "DUPONT", "0")); // "Annuler"
  EXPECT_TRUE(parti());
  EXPECT_TRUE(fichiers().empty()) << "nothing saved";
  EXPECT_EQ(s.séquence, -1);

  // Forgets the earlier closing, which would otherwise make parti() true at once. The reset also
  // drops the pendantmessage hook, which ouvrir installs again.
  écrans = {};
  souslesmessages.clear();
  ouvrir(fonctioninscrire);
  choisirgroupe("5");
  commande3(4); // an empty form
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_TRUE(parti());
}

TEST_F(RegistrationViewTest, ABegunFormIsSavedBeforeTheGroupChoice) {
  ouvrir(fonctioninscrire);
  EXPECT_TRUE(v().groupes.empty()); // "Aucun groupe n'a été créé."
  choisirgroupe("5");
  EXPECT_TRUE(v().groupes.empty()) << "an empty folder is no group yet";
  commande3(0, fiche("MARIE", "DUPONT", "0"));
  EXPECT_EQ(v().noms, std::vector<std::string>{"DUPONT MARIE"});
  EXPECT_EQ(v().groupes, std::vector<int>{5}) << "the first pupil makes the group";
  EXPECT_EQ(v().titreliste, "Noms des élèves") << "the count from two pupils on";
  EXPECT_EQ(v().fiche, 2);
  const Remplissage vide = gestion->remplissagedemandé();
  EXPECT_EQ(vide.prénom, "");
  EXPECT_EQ(vide.séquence, "");

  // The spaces around the first name are trimmed before saving: the file is found under ZOE.
  commande3(2, fiche(" ZOE ", "DUPONT", "1")); // "Changer de groupe"
  EXPECT_EQ(lire(groupe() + "/" + nomdefichier("ZOE", "DUPONT")),
            test::fichierinscrit("ZOE", "DUPONT", 1, "023045046", 0, true));
  EXPECT_TRUE(v().noms.empty());
  EXPECT_EQ(v().groupes, std::vector<int>{5});

  // The same pupil again: nomdouble, the form stays to be corrected.
  choisirgroupe("5");
  // The hyphen does not make a different pupil: DU-PONT collides with DUPONT. The refused form
  // keeps its number, 3, because two pupils are already registered.
  commande3(0, fiche("MARIE", "DU-PONT", "0"));
  EXPECT_TRUE(dernier().texte.starts_with("Dans ce groupe, un autre élève\r\n"));
  EXPECT_EQ(dessous().fiche, 3);
  EXPECT_EQ(v().fiche, 3);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom);
}

TEST_F(RegistrationViewTest, KeysMoveThroughTheFormAndTheSequencesPanelFollowsItsBox) {
  ouvrir(fonctioninscrire);
  gestion->focusdemandé();
  gestion->toucheoption(false);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::aucun) << "the buttons are disabled";
  choisirgroupe("5");
  gestion->focusdemandé();
  struct Cas {
    ChampFiche champ;
    Touche touche;
    const char* texte;
    ContrôleGestion focus;
  };
  using enum ContrôleGestion;
  // Down and Enter check the text before moving on; Up moves back without checking, so empty texts
  // raise no message. Up from the first field has nowhere to go and asks for nothing. Only the
  // last row, a one-letter name, is refused, which accounts for the single message counted below.
  for (const Cas& c : {Cas{ChampFiche::prénom, Touche::flèchebas, "LUC", nom},
                       Cas{ChampFiche::nom, Touche::entrée, "MARTIN", séquence},
                       Cas{ChampFiche::séquence, Touche::entrée, "1", part},
                       Cas{ChampFiche::prénom, Touche::flèchehaut, "", aucun},
                       Cas{ChampFiche::nom, Touche::flèchehaut, "", prénom},
                       Cas{ChampFiche::séquence, Touche::flèchehaut, "", nom},
                       Cas{ChampFiche::nom, Touche::entrée, "M", nom}}) {
    gestion->entréecontrôle(c.champ == ChampFiche::séquence ? séquence : prénom);
    gestion->toucheenfoncée(c.champ, c.touche, c.texte);
    EXPECT_EQ(gestion->focusdemandé(), c.focus) << c.texte;
  }
  EXPECT_EQ(dernier().texte, "Écrire le nom de l'élève.");
  ASSERT_EQ(écrans.messages.size(), 1u);

  gestion->entréecontrôle(séquence);
  EXPECT_TRUE(v().séquences);
  gestion->toucheenfoncée(ChampFiche::séquence, Touche::flèchebas, "2");
  EXPECT_EQ(dernier().texte, "Écrire un des numéros ci-dessus.\r\nLa séquence 2 n'existe pas.");
  EXPECT_TRUE(v().séquences) << "still in the box";
  // An accepted number closes the panel by itself, without waiting for another control to be
  // entered; the lines after it check the other way out, by entering reprise.
  gestion->toucheenfoncée(ChampFiche::séquence, Touche::entrée, "0");
  EXPECT_FALSE(v().séquences);
  gestion->entréecontrôle(séquence);
  gestion->entréecontrôle(reprise);
  EXPECT_FALSE(v().séquences);

  gestion->toucheoption(true);
  EXPECT_EQ(gestion->focusdemandé(), reprise);
  gestion->toucheoption(false);
  EXPECT_EQ(gestion->focusdemandé(), premièreaction);

  écrire("MARIE", "DUPONT");
  ouvrir(fonctionsupprimer);
  choisirgroupe("5");
  gestion->entréecontrôle(séquence);
  EXPECT_FALSE(v().séquences) << "no sequences panel for deleting";
}

TEST_F(RegistrationViewTest, ModifyingFillsTheFormWithTheChosenNameAndGoesBackToTheList) {
  const std::string marie = écrire("MARIE", "DUPONT");
  écrire("ALICE", "MARTIN");
  ouvrir(fonctionmodifier);
  choisirgroupe("5");
  EXPECT_EQ(v().titreliste, "Noms des 2 élèves");
  EXPECT_EQ(v().noms, (std::vector<std::string>{"DUPONT MARIE", "MARTIN ALICE"}));
  EXPECT_TRUE(v().listevisible);
  EXPECT_TRUE(v().indice);
  EXPECT_EQ(v().commande4, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(v().commande3, (std::array<bool, 5>{}));
  EXPECT_EQ(gestion->défautdemandé(), ContrôleGestion::choisir);
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::liste);

  commande4(0); // "Choisir", no name selected
  EXPECT_TRUE(dernier().texte.starts_with("Pour choisir un nom, le pointer avec la souris"));
  EXPECT_FALSE(dessous().indice) << "the hint goes before the help comes";
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::liste);

  Formulaire choix;
  choix.nomchoisi = 0;
  commande4(0, choix);
  const Remplissage rempli = gestion->remplissagedemandé();
  EXPECT_EQ(rempli.prénom, "MARIE");
  EXPECT_EQ(rempli.nom, "DUPONT");
  EXPECT_EQ(rempli.séquence, "1");
  EXPECT_EQ(rempli.part, 2) << "share 0 in the file: all the tables";
  EXPECT_EQ(rempli.reprise, true);
  EXPECT_EQ(v().édité, 0);
  EXPECT_TRUE(v().champsactifs);
  EXPECT_EQ(v().commande3, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(v().commande4, (std::array<bool, 2>{}));
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom);
  gestion->cliquernoms();
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::prénom) << "the list is closed meanwhile";

  Formulaire dupond = fiche("MARIE", "DUPOND", "1");
  // The form counts shares differently from the file: 0 in the file came back as 2 in the form.
  // Passing the filled value on keeps the share unchanged while the name is corrected.
  dupond.part = rempli.part.value();
  commande3(0, dupond); // "Choisir un autre nom" saves first
  // A new name means a new file, so the old one has to go or the pupil would be listed twice.
  EXPECT_FALSE(fs::exists(marie));
  EXPECT_EQ(v().noms, (std::vector<std::string>{"DUPOND MARIE", "MARTIN ALICE"}));
  EXPECT_EQ(v().édité, -1);
  EXPECT_FALSE(v().champsactifs);
  EXPECT_TRUE(v().indice);
  EXPECT_EQ(gestion->remplissagedemandé().prénom, "");
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::liste);
  // With the list open again, a click on it is an ordinary selection and must not move the focus.
  gestion->cliquernoms();
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::aucun);

  commande4(1); // "Annuler"
  EXPECT_FALSE(v().indice);
  EXPECT_TRUE(v().noms.empty());
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::groupe);
  EXPECT_FALSE(parti());
}

TEST_F(RegistrationViewTest, DeletingAsksAndRemovesOnlyWhatIsChosen) {
  const std::string marie = écrire("MARIE", "DUPONT");
  écrire("ZOE", "DUPONT");
  écrire("ALICE", "MARTIN", 6);
  ouvrir(fonctionsupprimer);
  choisirgroupe("5");
  EXPECT_EQ(v().commande3, (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_EQ(gestion->défautdemandé(), ContrôleGestion::premièreaction);
  EXPECT_FALSE(v().commande4[0]) << "every group only from the group choice";

  commande3(0); // nothing chosen
  EXPECT_TRUE(dernier().texte.ends_with("\r\n\r\nOn peut effectuer plusieurs choix."));
  EXPECT_FALSE(dessous().indice);
  EXPECT_EQ(écrans.messages.size(), 1u) << "no question";

  // One flag per line of the list, in its order: DUPONT MARIE is chosen, DUPONT ZOE is not.
  gestion->choisir({true, false});
  écrans.réponses = {Réponse::non};
  commande3(0);
  EXPECT_EQ(dernier().boutons, Boutons::ouiNonDéfautNon);
  EXPECT_TRUE(fs::exists(marie));
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::liste);
  // Nothing is selected again after the "non", so this also shows that refusing keeps the choice.
  écrans.réponses = {Réponse::oui};
  commande3(0);
  EXPECT_FALSE(fs::exists(marie));
  EXPECT_EQ(v().noms, std::vector<std::string>{"DUPONT ZOE"});
  EXPECT_EQ(v().choisies, std::vector<bool>{false});

  écrans.réponses = {Réponse::oui};
  // Deleting the whole group ignores the selection, removes the folder too and returns to the
  // group choice, where group 6 remains.
  commande3(1); // the whole group
  EXPECT_FALSE(fs::exists(groupe()));
  EXPECT_EQ(v().groupes, std::vector<int>{6});
  EXPECT_TRUE(v().commande4[0]);

  // Two answers are queued for the removal of every group. Afterwards no group is left to open, so
  // "Ok" goes inactive.
  écrans.réponses = {Réponse::oui, Réponse::oui};
  commande4(0); // every group
  EXPECT_FALSE(fs::exists(groupe(6)));
  EXPECT_TRUE(v().groupes.empty());
  EXPECT_FALSE(v().okactif);
}

TEST_F(RegistrationViewTest, ShowingResultsOpensTheReportOnTheChosenOrTheWholeGroup) {
  écrire("MARIE", "DUPONT");
  écrire("ZOE", "DUPONT");
  écrire("ALICE", "MARTIN");
  ouvrir(fonctionrésultats);
  choisirgroupe("5");
  EXPECT_TRUE(v().exporter && v().pagegroupe);
  EXPECT_EQ(gestion->choisiesoutoutes().size(), 3u) << "none chosen: the whole group";

  commande3(0);
  EXPECT_TRUE(dernier().texte.starts_with("Pour choisir une inscription, la pointer"));
  // The test for an empty list comes first because back() may not be called on one.
  EXPECT_TRUE(écrans.appels.empty() || écrans.appels.back() != "ouvrir bilan");

  gestion->choisir({true, false, true});
  // A value other than 0 is set beforehand, so the check below proves that opening the report
  // resets it.
  s.bilanélève = 1;
  commande3(0);
  EXPECT_EQ(s.bilanélève, 0);
  EXPECT_EQ(s.travail4, 2);
  EXPECT_EQ(écrans.appels.back(), "ouvrir bilan");
  EXPECT_EQ(s.noms[2], "MARTIN ALICE");
  EXPECT_EQ(s.fichiers[0], groupe() + "/MARCYDUP.EGL");
  EXPECT_EQ(gestion->choisiesoutoutes().size(), 2u);

  gestion->autresinscriptions();
  EXPECT_EQ(v().choisies, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(gestion->focusdemandé(), ContrôleGestion::liste);

  // Selects every line itself, so the count passed on rises from 2 to 3 although the choice had
  // just been cleared.
  commande3(1); // the whole group
  EXPECT_EQ(v().choisies, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(s.travail4, 3);
  EXPECT_EQ(écrans.appels.back(), "ouvrir bilan");

  // Only raises the first timer; the list is emptied and the flag lowered by choixgroupe, the same
  // tick that follows an opening.
  gestion->autregroupe();
  EXPECT_TRUE(v().minuterie1);
  gestion->choixgroupe();
  EXPECT_TRUE(v().noms.empty());
  EXPECT_FALSE(v().minuterie1);
}
