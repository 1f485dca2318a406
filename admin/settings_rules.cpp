#include "admin/settings_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "files/cp1252.h"
#include "files/disk_names.h"
#include "files/fields.h"
#include "files/settings.h"
#include "session/management.h"
#include "session/startup.h"

namespace abaquix {

namespace fs = std::filesystem;

bool premierlancement(const Session& s) {
  return s.fonctiongestion == premièreutilisation;
}

namespace {

// Until the techniques are saved on the first run, only "Quitter" is left, without restart.
void menusdespremièresoptions(Session& s) {
  s.écrans->activermenu(Menu::quitter, true);
  if (!premierlancement(s))
    return;
  for (const Menu menu :
       {Menu::redémarrer, Menu::gestionnaire, Menu::couleur, Menu::leçons, Menu::aide, Menu::guide})
    s.écrans->activermenu(menu, false);
  s.écrans->activermenubilan(false);
}

// Index of the selected option of `cadre`, if one is.
std::optional<int> choisi(const CadreOptions& cadre, const Sélection& sélection) {
  for (int i = cadre.premier; i <= cadre.dernier; ++i)
    if (sélection[static_cast<std::size_t>(i)])
      return i;
  return std::nullopt;
}

void cocher(Sélection& sélection, int option) {
  if (option >= 0 && option < static_cast<int>(sélection.size()))
    sélection[static_cast<std::size_t>(option)] = true;
}

flag coché(const Sélection& sélection, int option) {
  return sélection[static_cast<std::size_t>(option)] ? vrai : faux;
}

// The settings files are written on a best-effort basis; a refusal is said, not hidden.
void écrirelesréglages(Session& s) {
  if (enregistrerréglages(s) == 0)
    return;
  s.écrans->message("Impossible d'enregistrer les paramètres dans le dossier" + s.saut +
                        s.dossierprogramme + s.saut + s.saut +
                        "Les choix faits ne serviront que jusqu'à la fin de cette session.",
                    s.titre, Icône::exclamation, Boutons::ok);
}

// The question asked before the students' folder is changed.
std::string questiondossier(const Session& s) {
  return "Le nom du répertoire où les fichiers des élèves" + s.saut +
         "seront enregistrés a été modifié." + s.saut + s.saut +
         "Toutes les inscriptions faites antérieurement" + s.saut +
         "ne pourront plus être utilisées." + s.saut + s.saut +
         "Voulez-vous toujours modifier le répertoire" + s.saut + "des fichiers des élèves\xA0?";
}

// The settings file holds the folder in cp1252: a character it cannot hold would come back as
// "?", another folder than the one made today.
std::u16string messagecaractèreintenable(const Session& s, const std::u16string& caractère) {
  return versutf16("Le nom du dossier des fichiers des élèves ne peut pas contenir le caractère ") +
         entreguillemets(caractère) + versutf16("." + s.saut + s.saut + "Choisissez un autre nom.");
}

// Length of the root that is never created: "C:" and a separator, or a leading separator.
std::size_t racine(const std::string& chemin) {
  if (chemin.size() >= 3 && chemin[1] == ':' && chemin[2] == séparateur)
    return 3;
  return chemin.starts_with(séparateur) ? 1 : 0;
}

bool créerniveaux(const std::string& chemin) {
  std::size_t début = racine(chemin);
  for (std::size_t fin = chemin.find(séparateur, début); fin != std::string::npos;
       fin = chemin.find(séparateur, début)) {
    if (fin == début)
      return false; // an empty folder name
    std::error_code erreur;
    fs::create_directory(disque(chemin.substr(0, fin)), erreur);
    if (erreur)
      return false;
    début = fin + 1;
  }
  return true;
}

} // namespace

Destination entréeoption(std::span<const CadreOptions> ordre, int option,
                         const Sélection& sélection) {
  const auto cadre = std::find_if(ordre.begin(), ordre.end(), [option](const CadreOptions& c) {
    return option >= c.premier && option <= c.dernier;
  });
  if (cadre == ordre.end())
    return {Destination::Genre::rester};
  const auto suivant = std::next(cadre);
  if (suivant == ordre.end())
    return {Destination::Genre::après};
  if (const std::optional<int> i = choisi(*suivant, sélection))
    return {Destination::Genre::option, *i};
  return {Destination::Genre::rester};
}

std::optional<char> filtredossier(bool, char c) {
  if (static_cast<unsigned char>(c) < ' ')
    return std::nullopt;
  return c;
}

std::string ouvrirparamètres(Session& s) {
  s.écrans->légendefenêtre("ABAQUIX -- Modifier les paramètres de gestion");
  menusdespremièresoptions(s);
  return premierlancement(s)
             ? "Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."
             : "Dans le guide, la section «\xA0modifier les paramètres\xA0» précise chacun des "
               "choix.";
}

Sélection sélectionparamètres(const Session& s) {
  Sélection sélection{};
  cocher(sélection, s.critère + 2);
  cocher(sélection, s.délai + 13);
  cocher(sélection, s.conserverchoix ? 0 : 1);
  cocher(sélection, s.menuleçons ? 6 : 7);
  cocher(sélection, s.inscriptionrefusée ? 9 : 8);
  cocher(sélection, s.reprise ? 11 : 12);
  return sélection;
}

bool étapedossier(Session& s, const std::string& dossiertapé) {
  std::string t = rogner(dossiertapé);
  const char lecteur =
      t.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  if (t.size() <= 3 && (lecteur == 'A' || lecteur == 'B')) {
    s.dossierélèves = std::string{lecteur, ':', séparateur};
    return true;
  }
  if (!t.ends_with(séparateur))
    t += séparateur;
  if (!créerniveaux(t))
    return false;
  s.dossierélèves = t;
  return true;
}

bool enregistrerparamètres(Session& s, const std::u16string& tapé, const Sélection& sélection) {
  const std::string dossiertapé = depuisutf16(tapé);
  const bool premier = premierlancement(s);
  bool changerdossier = premier;
  if (!premier && rogner(dossiertapé) != s.dossierélèves)
    changerdossier = s.écrans->message(questiondossier(s), s.titre, Icône::question,
                                       Boutons::ouiNonDéfautNon) == Réponse::oui;
  // An empty box would put every pupil's file at the root of the file system.
  if (changerdossier && rogner(dossiertapé).empty()) {
    s.écrans->message("Indiquez le dossier des fichiers des élèves.", s.titre, Icône::exclamation,
                      Boutons::ok);
    return false;
  }
  if (const auto intenable = caractèreintenable(tapé); changerdossier && intenable) {
    s.écrans->messageunicode(messagecaractèreintenable(s, *intenable), s.titre, Icône::exclamation,
                             Boutons::ok);
    return false;
  }
  if (changerdossier && !étapedossier(s, dossiertapé)) {
    s.écrans->message("Impossible de créer le répertoire indiqué.", s.titre, Icône::exclamation,
                      Boutons::ok);
    return false;
  }

  const auto rang = [&sélection](std::size_t cadre, int16 actuel) {
    const std::optional<int> i = choisi(cadresparamètres[cadre], sélection);
    return i ? static_cast<int16>(*i - cadresparamètres[cadre].premier) : actuel;
  };
  s.critère = rang(0, s.critère);
  s.délai = rang(2, s.délai);
  s.conserverchoix = coché(sélection, 0);
  s.menuleçons = coché(sélection, 6);
  s.reprise = coché(sélection, 11);
  s.inscriptionrefusée = coché(sélection, 9);

  écrirelesréglages(s);
  s.écrans->activermenu(Menu::redémarrer, true);
  s.écrans->ouvrir(premier ? Écran::techniques : Écran::identification);
  s.écrans->mosaïque();
  s.écrans->fermer(Écran::paramètres);
  return true;
}

void ouvrirtechniques(Session& s) {
  s.écrans->légendefenêtre("ABAQUIX -- Modifier les paramètres des opérations");
  menusdespremièresoptions(s);
}

Sélection sélectiontechniques(const Session& s) {
  Sélection sélection{};
  cocher(sélection, s.techniquesoustraction ? 1 : 0);
  cocher(sélection, s.techniquedivision ? 3 : 2);
  cocher(sélection, s.techniquemultiplication ? 5 : 4);
  return sélection;
}

void enregistrertechniques(Session& s, const Sélection& sélection) {
  s.techniquesoustraction = coché(sélection, 1);
  s.techniquedivision = coché(sélection, 3);
  s.techniquemultiplication = coché(sélection, 5);
  écrirelesréglages(s);
  s.écrans->activermenu(Menu::redémarrer, true);
  retourcarte(s, Écran::techniques);
}

namespace {

// Builds the steps of one example at scale `e`: twips of the design times the scale.
class Exemple {
public:
  explicit Exemple(double e) : e(e) {}

  Exemple& texte(double x, double y, const std::string& t) {
    traits.push_back({Trait::Genre::texte, x, y, 0, 0, t, rouge, points, false});
    return *this;
  }
  Exemple& ligne(double x1, double y1, double x2, double y2, bool fin = false) {
    traits.push_back({Trait::Genre::ligne, x1, y1, x2, y2, {}, rouge, 0, fin});
    return *this;
  }
  Exemple& enrouge() {
    rouge = true;
    return *this;
  }
  Exemple& police(double p) {
    points = p * e;
    return *this;
  }
  double s(double twips) const { return twips * e; }
  // A first coordinate rounded to a whole twip.
  double rond(double twips) const { return std::round(twips); }

  std::vector<Trait> traits;

private:
  double e;
  bool rouge = false;
  double points = 12 * e;
};

// 72 - 48 = 24 by borrowing (a red 6 over the crossed-out 7, a small 1 before the 2) or by
// carrying (a small 1 before the 2, the carry 1 at the foot of the 4).
std::vector<Trait> soustraction(double e, bool retenues) {
  Exemple x(e);
  const double x0 = x.rond(x.s(400));
  const double haut = retenues ? 0 : x.s(220);
  // The minus sign is a stroke a digit wide at the middle height of the second term's digits
  // (a hyphen would stand small and high). Two spaces part the columns so that the small "1"
  // before the 2 stands in the gap between the two digits, clear of the 7 and of its crossing out.
  const double bas = haut + x.s(270);
  x.texte(x0, haut, "7  2")
      .ligne(x0 - x.s(130), bas + x.s(145), x0 - x.s(30), bas + x.s(145))
      .texte(x0, bas, "4  8")
      .ligne(x0, x.s(780), x0 + x.s(400), x.s(780))
      .texte(x0, x.s(770), "2  4")
      .enrouge();
  if (retenues)
    x.texte(x0 + x.s(20), x.s(490), "1").police(8).texte(x0 + x.s(160), x.s(30), "1");
  else
    x.texte(x0, 0, "6")
        .ligne(x0 + x.s(10), x.s(300), x0 + x.s(140), x.s(470), true)
        .police(8)
        .texte(x0 + x.s(160), x.s(200), "1");
  return x.traits;
}

// 280 ÷ 4 = 70 with the divisor on the right of the bar.
std::vector<Trait> divisiondroite(double e) {
  Exemple x(e);
  const double x0 = x.rond(x.s(120));
  const double p = x.rond(x0 + x.s(510));
  x.texte(x0, x.s(170), "280")
      .texte(x0 + x.s(550), x.s(470), "70")
      .ligne(p, x.s(160), p, x.s(460))
      .ligne(p, x.s(460), p + x.s(400), x.s(460))
      .enrouge()
      .texte(x0 + x.s(550), x.s(170), "4");
  return x.traits;
}

// 280 ÷ 4 = 70 with the divisor on the left of the bar; each digit of the quotient stands above
// the last digit of its partial dividend, the 7 above the 8 of 28, one digit in.
std::vector<Trait> divisiongauche(double e) {
  constexpr double chiffre = 133; // a digit of Arial 12 bold, in twips
  Exemple x(e);
  const double x0 = x.rond(x.s(200));
  const double q = x.rond(x0 + x.s(250));
  x.texte(x0 + x.s(300), x.s(400), "280")
      .texte(x0 + x.s(300 + chiffre), x.s(100), "70")
      .ligne(q, x.s(640), q, x.s(390))
      .ligne(q, x.s(390), q + x.s(500), x.s(390))
      .enrouge()
      .texte(x0, x.s(400), "4");
  return x.traits;
}

// 23 x 13 = 299, with or without the red 0 that ends the tens product 230.
std::vector<Trait> multiplication(double e, bool zéro) {
  Exemple x(e);
  const double x0 = x.rond(x.s(490));
  x.texte(x0, 0, "2 3")
      .texte(x0 - x.s(150), x.s(150), "x")
      .texte(x0, x.s(270), "1 3")
      .ligne(x0, x.s(550), x0 + x.s(400), x.s(550))
      .texte(x0, x.s(550), "6 9")
      .texte(x0 - x.s(220), x.s(810), "2 3")
      .ligne(x0 - x.s(220), x.s(1100), x0 + x.s(400), x.s(1100))
      .texte(x0 - x.s(220), x.s(1100), "2 9 9");
  if (zéro)
    x.enrouge().texte(x0 + x.s(200), x.s(810), "0");
  return x.traits;
}

} // namespace

std::vector<Trait> exempletechnique(int image, double échelle) {
  switch (image) {
  case 0:
    return soustraction(échelle, false);
  case 1:
    return soustraction(échelle, true);
  case 2:
    return divisiondroite(échelle);
  case 3:
    return divisiongauche(échelle);
  case 4:
    return multiplication(échelle, true);
  case 5:
    return multiplication(échelle, false);
  default:
    return {};
  }
}

} // namespace abaquix
