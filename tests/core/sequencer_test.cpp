/*
 * Runs the choice of the next lesson against a lessons file written on disk and screens that
 * record the calls they receive. A test fills in the session s, mostly through suivante, which
 * writes the file, sets the list and calls leçonsuivante; it then checks the rank, the counters,
 * the loaded records, the recorded calls and the messages. Where the lessons file has to be absent
 * or moved away, leçonsuivante is called directly. The later tests also read the pupil's file back
 * into a new session, to see which place and counters survive. Tests with several cases share one
 * s, so a case must set again what the one before may have changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fake_screens.h"
#include "files/file_io.h"
#include "files/student.h"
#include "lessons_fixture.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

constexpr int dernierenregistrement = 420; // part records may lie beyond lesson 400

// These calls come before a screen opens, in the order they are recorded. Call lists are compared
// whole, so a changed order fails just as a missing call does.
const std::vector<std::string> fermetures{"fermer identification", "fermer bilan",
                                          "fermer choixleçons", "fermer exercice", "fermer tables"};

FicheLeçon exercice(long décor = 1, long typeleçon = 3) {
  FicheLeçon e;
  e.décor = décor;
  e.champA = 12;
  e.champB = 4;
  e.typeleçon = typeleçon;
  e.opération = 1;
  e.valeur = 2;
  return e;
}

// Type 0 makes a composite lesson: its two maxima and two minima then hold the record numbers of
// the four parts, in the order maximum1, minimum1, maximum2, minimum2.
FicheLeçon composée(long p1, long p2, long p3, long p4) {
  FicheLeçon e = exercice(2, 0);
  e.maximum1 = p1;
  e.minimum1 = p2;
  e.maximum2 = p3;
  e.minimum2 = p4;
  return e;
}

// Scenery 3 is what the share of tables acts on. The bounds decide at which fact the lesson
// starts.
FicheLeçon tables(long typeleçon, long maximum1, long minimum1) {
  FicheLeçon e = exercice(3, typeleçon);
  e.maximum1 = maximum1;
  e.minimum1 = minimum1;
  return e;
}

} // namespace

class SequencerTest : public test::AvecÉcrans {
protected:
  // Records 1 and 2 are ordinary lessons, the others have scenery 3. A number absent from this
  // map, such as 50 or 51, is written blank and serves as a lesson that does not exist.
  std::map<int, FicheLeçon> enregistrements{
      {1, exercice()},      {2, exercice(2, 7)},  {24, exercice(3, 5)}, {27, exercice(3, 5)},
      {30, exercice(3, 5)}, {33, exercice(3, 5)}, {145, exercice(3, 5)}};
  // Head of the lessons file, six characters a fact. It is a member so that a test can damage it
  // before the file is written.
  std::string faits = test::zonefaits();

  // A séquence other than 0 stands for a set sequence; tests about a pupil's own list put it back
  // to 0.
  void SetUp() override {
    s.dossierprogramme = dossier.texte();
    s.prénom = "Marie";
    s.nom = "Dupont";
    s.séquence = 3;
  }

  // Records are found by their position, so an absent one still takes up 30 spaces; leaving it out
  // would shift those after it.
  void écrirefichierleçons() {
    std::string contenu = faits;
    for (int n = 1; n <= dernierenregistrement; ++n)
      contenu += enregistrements.contains(n) ? test::enregistrement(enregistrements[n])
                                             : std::string(30, ' ');
    dossier.écrire("lecons.abq", contenu);
  }

  // Calls and messages are cleared just before leçonsuivante, so the checks see this call alone.
  // Counters, progress, retakes and the tables share stay as the test left them and must be set
  // beforehand.
  void suivante(const std::string& liste, int16 rang = 0) {
    écrirefichierleçons();
    s.listeleçons = liste;
    s.rangliste = rang;
    écrans.appels.clear();
    écrans.messages.clear();
    leçonsuivante(s);
  }

  // Lesson n sits at index n - 1, and its score is one character, 48 plus the score: 90 for lesson
  // 2 puts code 138 at index 1.
  void terminée(int leçon, int note) {
    s.progrès[static_cast<std::size_t>(leçon - 1)] = static_cast<char>(48 + note);
  }

  // None of the counters is zero, so that keeping them and clearing them can be told apart.
  void encours() {
    s.pointsobtenus = 9;
    s.pointspossibles = 12;
    s.série = 2;
    s.avancement = 3;
  }

  std::vector<std::string> ouverture(const std::string& écran) const {
    std::vector<std::string> appels = fermetures;
    appels.push_back("ouvrir " + écran);
    appels.push_back("mosaïque");
    return appels;
  }
};

TEST_F(SequencerTest, OpensTheLessonInProgressWithItsCounters) {
  terminée(2, 90); // below 100: given again
  encours();
  s.travail3 = 5;
  s.écranactif = 1;
  // A lesson takes three characters and ranks count from 0, so rank 1 reads characters 3 to 5 of
  // the list, "002".
  suivante("001002", 1);

  EXPECT_EQ(s.leçon, 2);
  EXPECT_EQ(s.rangliste, 1) << "the lesson keeps its place until it is finished";
  EXPECT_EQ(s.repriseencours, faux);
  EXPECT_EQ(écrans.appels, ouverture("exercice"));
  EXPECT_EQ(écrans.légende, "Marie -- ABAQUIX -- Leçon 2");
  EXPECT_TRUE(écrans.totalvisible);
  EXPECT_EQ(s.écranactif, 0);
  EXPECT_EQ(s.travail3, 0);
  EXPECT_EQ(s.partie, 0);
  EXPECT_EQ(s.décorleçon, 2);
  EXPECT_EQ(s.typeleçon, 7);
  EXPECT_EQ(s.champA, 12);
  EXPECT_EQ(s.champB, 4);
  EXPECT_EQ(s.pointsobtenus, 9);
  EXPECT_EQ(s.avancement, 3);
}

// Each lesson a pupil starts notes him at work beside his file; nobody's lesson notes nothing.
TEST_F(SequencerTest, APupilsLessonNotesHimAtWork) {
  s.fichierélève = dossier.chemin("MARCYDUP.EGL");
  s.sauvegarde = vrai;
  suivante("001");
  EXPECT_EQ(écrans.appels, ouverture("exercice"));
  EXPECT_TRUE(atravaillérécemment(s.fichierélève, 1));

  // The trace left by the first start would satisfy atravaillérécemment again; without it, the
  // last check depends on the second call alone.
  std::filesystem::remove(dossier.chemin(".MARCYDUP.EGL-travail"));
  s.sauvegarde = faux; // an anonymous user's lessons
  suivante("001");
  EXPECT_FALSE(atravaillérécemment(s.fichierélève, 1));
}

// Each list starts with a lesson to refuse and goes on with 001, so passing over exactly one
// lesson ends on lesson 1 at rank 1.
TEST_F(SequencerTest, LessonsThatCannotBeGivenArePassedOver) {
  struct Cas {
    const char* quoi;
    std::string liste;
  };
  for (const Cas& c : {Cas{"lesson 0", "000001"}, Cas{"lesson 401", "401001"},
                       Cas{"three spaces", "   001"}, Cas{"letters", "abc001"},
                       Cas{"finished with 100", "002001"}, Cas{"blank record", "050001"}}) {
    // With '#' everywhere, lesson 1 counts as not finished. Lesson 2 needs the full 100 to be
    // passed over: with 90, the first test still gets it.
    s.progrès.assign(405, '#');
    terminée(2, 100);
    encours();
    suivante(c.liste);
    EXPECT_EQ(s.leçon, 1) << c.quoi;
    EXPECT_EQ(s.rangliste, 1) << c.quoi;
    EXPECT_EQ(s.pointsobtenus, 0) << c.quoi << ": a passed-over lesson clears the counters";
    EXPECT_EQ(s.avancement, 0) << c.quoi;
    EXPECT_EQ(écrans.appels, ouverture("exercice")) << c.quoi;
    EXPECT_TRUE(écrans.messages.empty()) << c.quoi;
  }
}

// suivante would write the lessons file, so the call is made directly in a folder that has none.
// Rank 2 shows that both lessons were passed over before the message.
TEST_F(SequencerTest, MissingLessonsFileEndsTheList) {
  s.listeleçons = "001002";
  leçonsuivante(s);
  EXPECT_EQ(s.rangliste, 2);
  EXPECT_EQ(écrans.messages.size(), 1u);
}

// From rank 0, lesson 24 is dropped and 27 given at rank 1; from rank 2, lesson 30 is dropped and
// 33 given at rank 3.
TEST_F(SequencerTest, HalfTablesShareKeepsEveryOtherTablesGame) {
  s.partdestables = 1;
  encours();
  suivante("024027030033");
  EXPECT_EQ(s.leçon, 27);
  EXPECT_EQ(s.rangliste, 1);
  // The counters were those of the dropped lesson, where the list stood: the next one starts
  // afresh.
  EXPECT_EQ(s.pointsobtenus, 0);
  EXPECT_EQ(s.pointspossibles, 0);
  EXPECT_EQ(s.série, 0);
  EXPECT_EQ(s.avancement, 0);

  suivante("024027030033", 2); // the lesson ended and the list moved on
  EXPECT_EQ(s.leçon, 33);
  EXPECT_EQ(s.rangliste, 3);
}

// partdestables is 0 for the full share, 1 for half and 2 for none. Lesson 145 shows that scenery
// 3 is enough to be dropped at 0 %, whereas half the share leaves it in place.
TEST_F(SequencerTest, TablesShareRules) {
  struct Cas {
    const char* quoi;
    int16 part;
    std::string reprises;
    std::string liste;
    int16 attendue; // 0: the list ends
  };
  for (const Cas& c :
       {Cas{"100 %", 0, "", "024", 24}, Cas{"0 % drops a tables lesson", 2, "", "024001", 1},
        Cas{"0 % drops scenery 3 outside the tables catalogue", 2, "", "145", 0},
        Cas{"50 % keeps scenery 3 outside the tables catalogue", 1, "", "145", 145},
        Cas{"50 % leaves ordinary lessons alone", 1, "", "001", 1},
        Cas{"no share during a retake", 2, "024", "", 24}}) {
    s.partdestables = c.part;
    s.listereprises = c.reprises;
    // The retake rank is put back to the start along with the list, since s carries over from one
    // case to the next.
    s.rangreprises = 0;
    suivante(c.liste);
    if (c.attendue == 0) {
      EXPECT_EQ(écrans.messages.size(), 1u) << c.quoi;
    } else {
      EXPECT_EQ(s.leçon, c.attendue) << c.quoi;
      EXPECT_EQ(écrans.appels.back(), "mosaïque") << c.quoi;
      EXPECT_EQ(écrans.appels[écrans.appels.size() - 2], "ouvrir exercice") << c.quoi;
    }
  }
}

// Retakes have a list and a rank of their own. Record 50 is blank, so the retake rank moves to 1
// and lesson 27 is given, while rangliste does not move.
TEST_F(SequencerTest, RetakesComeFirstThenTheOwnList) {
  s.listereprises = "050027";
  suivante("001");
  EXPECT_EQ(s.leçon, 27);
  EXPECT_EQ(s.repriseencours, vrai);
  EXPECT_EQ(s.rangreprises, 1) << "the blank retake was passed over";
  EXPECT_EQ(s.rangliste, 0);

  // Two retakes are listed, so rank 2 is past the last one and the choice falls back on the own
  // list.
  s.rangreprises = 2; // retakes done
  suivante("001");
  EXPECT_EQ(s.leçon, 1);
  EXPECT_EQ(s.repriseencours, faux);
}

// Parts may lie beyond 400, although a list may not name lesson 401. Part p gets type p - 400, so
// types 10 to 13 in fiches[1] to fiches[4] prove both the loading and its order; fiches[0] keeps
// the composite record itself.
TEST_F(SequencerTest, CompositeLessonLoadsItsFourParts) {
  enregistrements[10] = composée(410, 411, 412, 413);
  for (int p = 410; p <= 413; ++p)
    enregistrements[p] = exercice(1, p - 400);
  suivante("010");
  EXPECT_EQ(s.leçon, 10);
  EXPECT_EQ(s.fiches[0].typeleçon, 0);
  EXPECT_EQ((std::array<int16, 4>{s.fiches[1].typeleçon, s.fiches[2].typeleçon,
                                  s.fiches[3].typeleçon, s.fiches[4].typeleçon}),
            (std::array<int16, 4>{10, 11, 12, 13}));
  EXPECT_EQ(écrans.appels, ouverture("exercice"));
}

// The other three parts are good records, so a single bad one is enough to refuse the lesson.
// 70001 is above 32767, the largest int16, and must be refused rather than cut down to another
// number.
TEST_F(SequencerTest, CompositeLessonWithABlankPartIsPassedOver) {
  struct Cas {
    const char* quoi;
    long troisième;
  };
  for (const Cas& c : {Cas{"blank third part", 415}, Cas{"part number beyond an int16", 70001},
                       Cas{"part record 0", 0}}) {
    enregistrements[10] = composée(410, 411, c.troisième, 413);
    for (int p = 410; p <= 413; ++p)
      enregistrements[p] = exercice(1, p - 400);
    encours();
    suivante("010001");
    EXPECT_EQ(s.leçon, 1) << c.quoi;
    EXPECT_EQ(s.rangliste, 1) << c.quoi;
    EXPECT_EQ(s.série, 0) << c.quoi;
  }
}

// The expected start depends on the kind of lesson. A named pupil's game looks for a mastery below
// 5, and 256 means none was found; an anonymous game expects 85 for a maximum of 100, and 1 for a
// maximum of 10; the exercise expects 40 for a minimum of 50. Four blocks of 30 facts are loaded
// from premierfait, so a first fact of 1 reaches fact 120, the maximum of the third case.
TEST_F(SequencerTest, TableLessonsStartAtTheirFirstUnmasteredFact) {
  struct Cas {
    const char* quoi;
    long type, maximum1, minimum1;
    bool anonyme;
    int16 départ, premierfait;
    const char* écran;
  };
  for (const Cas& c :
       {Cas{"game: first fact below 5 after the start", 16, 100, 0, false, 30, 31, "tables"},
        Cas{"game: everything mastered", 16, 300, 0, false, 256, 151, "tables"},
        Cas{"early game, all its facts mastered: the blocks end at its last fact", 16, 120, 0,
            false, 256, 1, "tables"},
        Cas{"game, anonymous", 16, 100, 0, true, 85, 91, "tables"},
        Cas{"game, anonymous, never below 1", 16, 10, 0, true, 1, 1, "tables"},
        Cas{"exercise on the tables", 15, 0, 50, false, 40, 31, "exercice"}}) {
    enregistrements[24] = tables(c.type, c.maximum1, c.minimum1);
    s.maîtrisetables.assign(254, '5');
    s.maîtrisetables[9] = '0';  // position 10: before the scan starts
    // With a maximum of 100 the scan meets this position and stops at 30. With 120 or 300 it
    // begins further on, so the same mark is not seen and the start is 256.
    s.maîtrisetables[29] = '3'; // position 30
    s.nom = c.anonyme ? "" : "Dupont";
    suivante("024");
    EXPECT_EQ(s.leçon, 24) << c.quoi;
    EXPECT_EQ(s.départtables, c.départ) << c.quoi;
    EXPECT_EQ(s.positiontables, c.départ) << c.quoi;
    EXPECT_EQ(s.premierfait, c.premierfait) << c.quoi;
    // A block is 30 facts of 6 characters, 180 in all. First fact 31 gives offset 180, and the
    // fourth block then starts 540 characters later, at 720.
    const auto bloc = static_cast<std::size_t>(c.premierfait - 1) * 6;
    EXPECT_EQ(s.blocstables[0], faits.substr(bloc, 180)) << c.quoi;
    EXPECT_EQ(s.blocstables[3], faits.substr(bloc + 540, 180)) << c.quoi;
    EXPECT_EQ(écrans.appels, ouverture(c.écran)) << c.quoi;
  }
}

TEST_F(SequencerTest, TableLessonWithoutItsFourthBlockIsPassedOver) {
  // Blanks characters 720 to 899, facts 121 to 150: the last of the four blocks counted from fact
  // 31. The first three stay readable, so one missing block is enough to refuse the lesson.
  faits.replace(4 * 180, 180, std::string(180, ' '));
  enregistrements[24] = tables(15, 0, 40); // starts at fact 30: blocks 1 to 4
  suivante("024001");
  EXPECT_EQ(s.leçon, 1);
  EXPECT_EQ(s.rangliste, 1);
}

// The end is silent only for an own list started from identification with no lesson read: lesson
// 1, already at 100, is passed over without a message. Lesson 24 is read before the 0 % share
// drops it, and that brings the message back. A finished sequence switches sauvegarde off; an own
// list leaves it on.
TEST_F(SequencerTest, EndOfTheListWritesTheFileAndBringsBackIdentification) {
  struct Cas {
    const char* quoi;
    int16 séquence;
    int16 écranactif;
    std::string liste;
    bool félicité;
    flag sauvegardeaprès;
  };
  for (const Cas& c : {Cas{"sequence done", 3, 4, "001", true, faux},
                       Cas{"sequence done, from identification", 3, 1, "001", true, faux},
                       Cas{"own list from identification", 0, 1, "001", false, vrai},
                       Cas{"own list done", 0, 4, "001", true, vrai},
                       Cas{"own list, a lesson read then passed over", 0, 1, "024", true, vrai}}) {
    // An empty file for each case, so the first name found below was written by this case.
    dossier.écrire("MARCYDUP.EGL", "");
    s.fichierélève = dossier.chemin("MARCYDUP.EGL");
    s.sauvegarde = vrai;
    s.séquence = c.séquence;
    s.conserverchoix = vrai;
    s.écranactif = c.écranactif;
    s.partdestables = 2;
    s.progrès.assign(405, '#');
    terminée(1, 100);
    suivante(c.liste);

    EXPECT_EQ(dossier.lire("MARCYDUP.EGL").substr(0, 7), "Marie\r\n") << c.quoi;
    EXPECT_EQ(s.sauvegarde, c.sauvegardeaprès) << c.quoi;
    ASSERT_EQ(écrans.messages.size(), c.félicité ? 1u : 0u) << c.quoi;
    if (c.félicité) {
      EXPECT_EQ(écrans.messages[0].texte, "Tu as terminé les leçons choisies.");
      EXPECT_EQ(écrans.messages[0].légende, "Message");
      EXPECT_EQ(écrans.messages[0].boutons, Boutons::ok);
    }
    // Identification is closed twice: once among the usual closings, then again just before it is
    // reopened.
    std::vector<std::string> attendus = fermetures;
    attendus.insert(attendus.end(), {"fermer identification", "ouvrir identification", "mosaïque"});
    EXPECT_EQ(écrans.appels, attendus) << c.quoi;
  }
}

// The path is filled in, so it is the sauvegarde flag alone that keeps the file from being
// created.
TEST_F(SequencerTest, EndOfTheListWithoutAPupilWritesNothing) {
  s.sauvegarde = faux;
  s.fichierélève = dossier.chemin("MARCYDUP.EGL");
  suivante("");
  EXPECT_FALSE(fichierexiste(s.fichierélève));
  EXPECT_EQ(écrans.appels.back(), "mosaïque");
}

// A lessons file that cannot be read for a moment (a server that does not answer) passes the
// lessons over as a missing one does, but the pupil's file keeps his place at the first lesson
// he was not given, so that he gets it next time; a lesson that is not in the file moves it on.
TEST_F(SequencerTest, ALessonThatCouldNotBeReadIsNotSkippedInThePupilsFile) {
  struct Cas {
    const char* quoi;
    bool lisible;
    std::string liste;
    int16 rang;
    int16 rangenregistré;
    int16 pointsenregistrés;
  };
  // The same counters go in each time. Unread lessons hold the saved rank at 0 or 1 with 0 points;
  // blank records let it reach 2; the lesson given at rank 1 keeps its 9 points.
  for (const Cas& c : {Cas{"unreadable from the start", false, "001002", 0, 0, 0},
                       Cas{"unreadable after a lesson", false, "001002", 1, 1, 0},
                       Cas{"blank records", true, "050051", 0, 2, 0},
                       Cas{"a lesson given", true, "001002", 1, 1, 9}}) {
    const std::string fichier = dossier.chemin("MARCYDUP.EGL");
    dossier.écrire("MARCYDUP.EGL", "");
    s.fichierélève = fichier;
    s.sauvegarde = vrai;
    // What s remembers of an unread lesson would otherwise hold back the place saved by the next
    // case.
    s.leçonillisible = {};
    encours();
    // The steps of suivante are done one by one here, because the file must be moved away between
    // its writing and the call.
    écrirefichierleçons();
    if (!c.lisible)
      std::filesystem::rename(dossier.chemin("lecons.abq"), dossier.chemin("ailleurs.abq"));
    s.listeleçons = c.liste;
    s.rangliste = c.rang;
    écrans.messages.clear();
    leçonsuivante(s);
    if (!c.lisible) { // not congratulated for lessons he was not given
      ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi;
      EXPECT_EQ(écrans.messages[0].texte,
                "Certaines leçons n'ont pas pu être lues\u00A0: tu les feras la prochaine fois. "
                "Demande à ton enseignant de vérifier le fichier «\u00A0" +
                    dossier.texte() + "lecons.abq\u00A0».")
          << c.quoi;
    } else if (s.leçon != 2) {
      ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi;
      EXPECT_EQ(écrans.messages[0].texte, "Tu as terminé les leçons choisies.") << c.quoi;
    }
    // The case that opens lesson 2 stands last, so a 2 here cannot be left over from an earlier
    // case.
    if (c.lisible && s.leçon == 2) { // the lesson opened: written as its screen does on leaving
      ASSERT_TRUE(écrireélève(s, fichier)) << c.quoi;
    }

    // A new session starts without the values of s, so what is checked next comes from the pupil's
    // file.
    Session relue;
    ASSERT_EQ(lireélève(relue, fichier, faux), 0) << c.quoi;
    EXPECT_EQ(relue.rangliste, c.rangenregistré) << c.quoi;
    EXPECT_EQ(relue.pointsobtenus, c.pointsenregistrés) << c.quoi;
    if (!c.lisible) {
      std::filesystem::rename(dossier.chemin("ailleurs.abq"), dossier.chemin("lecons.abq"));
      // The screens and the programme folder are set by hand before the new session can go on; its
      // list and rank come from the file. Rank 0 then gives lesson 1, and rank 1 lesson 2.
      relue.écrans = &écrans;
      relue.dossierprogramme = s.dossierprogramme;
      leçonsuivante(relue);
      EXPECT_EQ(relue.leçon, c.rang + 1) << c.quoi << ": given once the file reads again";
    }
  }
}

// The message must not depend on the list still being there after the write, nor on séquence being
// set.
TEST_F(SequencerTest, APupilChoosingHisLessonsIsToldOfTheLessonsThatCouldNotBeRead) {
  s.séquence = 0;
  s.conserverchoix = faux; // his list is not kept: the write empties it
  s.fichierélève = dossier.chemin("MARCYDUP.EGL");
  s.sauvegarde = vrai;
  s.listeleçons = "001002";
  leçonsuivante(s); // no lessons file
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_TRUE(écrans.messages[0].texte.starts_with("Certaines leçons n'ont pas pu être lues"));
}

// The same day, once the file reads again: the lesson not read is given, and the place the file
// keeps follows the pupil again.
TEST_F(SequencerTest, ALessonNotReadThenGivenNoLongerHoldsThePupilsPlace) {
  const std::string fichier = dossier.chemin("MARCYDUP.EGL");
  s.fichierélève = fichier;
  s.sauvegarde = vrai;
  s.listeleçons = "001002";
  leçonsuivante(s); // no lessons file yet
  écrirefichierleçons();
  s.rangliste = 0; // as his file gave it back when he came again
  leçonsuivante(s);
  ASSERT_EQ(s.leçon, 1);
  s.rangliste = 1; // lesson 1 finished
  leçonsuivante(s);
  ASSERT_EQ(s.leçon, 2);
  ASSERT_TRUE(écrireélève(s, fichier));
  Session relue;
  ASSERT_EQ(lireélève(relue, fichier, faux), 0);
  // Lesson 2 is open but not finished, so the place is 1. A 0 would mean that lesson 1, since
  // given, still held it.
  EXPECT_EQ(relue.rangliste, 1);
}

// A lesson not read for a moment, the next one given and left half done: the file keeps the
// place of the first, with the counters of a lesson not begun, not those of the second.
TEST_F(SequencerTest, ThePlaceGoneBackTakesTheCountersOfALessonNotBegun) {
  const std::string fichier = dossier.chemin("MARCYDUP.EGL");
  s.fichierélève = fichier;
  s.sauvegarde = vrai;
  s.listeleçons = "001002";
  leçonsuivante(s); // no lessons file: lesson 1 not read
  écrirefichierleçons();
  // Places the list on lesson 2 while lesson 1 is still remembered as unread; the counters set
  // next therefore belong to lesson 2.
  s.rangliste = 1;
  encours();
  leçonsuivante(s);
  ASSERT_EQ(s.leçon, 2);
  ASSERT_EQ(s.pointsobtenus, 9) << "lesson 2 resumes with its counters";
  // In memory s stands at rank 1 with 9 points. The file must go back to rank 0 with zeros, or
  // lesson 1 would resume with the points of lesson 2.
  ASSERT_TRUE(écrireélève(s, fichier));
  Session relue;
  ASSERT_EQ(lireélève(relue, fichier, faux), 0);
  EXPECT_EQ(relue.rangliste, 0);
  EXPECT_EQ(relue.pointsobtenus, 0);
  EXPECT_EQ(relue.pointspossibles, 0);
  EXPECT_EQ(relue.série, 0);
  EXPECT_EQ(relue.avancement, 0);
}
