#pragma once
// The robot pupil of the tables game: reads the fact the page shows from its glyphs, works the
// answer out itself, and types it, a wrong one, or nothing until the time is out.

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "page_reader.h"
#include "pictures/picture_index.h"
#include "tables/game.h"

namespace abaquix::test {

class RobotTables {
public:
  enum class Geste { juste, faux, tard };
  // What to do at question `question` (from 1) on attempt `essai` (from 0).
  using Plan = std::function<Geste(int question, int essai)>;

  struct FaitPosé {
    std::string fait;  // as the robot read and worked it out: "3x4=12"
    int essais = 0;    // attempts before the right answer
    bool tard = false; // the first attempt ran out of time
  };

  explicit RobotTables(JeuTables& jeu) : j(jeu) {}

  std::vector<FaitPosé> questions; // every fact asked, in order
  int tics = 0;                    // answer-time ticks let pass

  // The page as a pupil reads it: the question's glyphs, the boxes on show.
  PageLue lue() const {
    PageLue l;
    l.problème = lireglyphes(j.page.Image2);
    for (int i = 0; i < nombrecasestables; ++i) {
      const Élément& boîte = j.page.Text1[static_cast<std::size_t>(i)];
      if (boîte.visible)
        l.cases.push_back({i, boîte.x, boîte.y, boîte.largeur, boîte.hauteur});
    }
    l.focus = j.page.focus;
    return l;
  }

  // The fact on show worked out, "3x4=12", with one box per digit of its answer on its row after
  // the "="; nothing when no such question shows.
  std::optional<std::string> question() const {
    const PageLue l = lue();
    if (l.problème.empty())
      return std::nullopt;
    const std::vector<Terme> termes = termesdelarangée(l, l.problème.front().y);
    const Question q = résoudre(termes);
    if (!q.faute.empty() || l.cases.size() != std::to_string(q.réponse).size() ||
        l.cases.front().x < q.gauche)
      return std::nullopt;
    std::string fait;
    for (const Terme& terme : termes) {
      if (terme.sorte == Terme::Sorte::nombre)
        fait += std::to_string(terme.valeur);
      else if (terme.sorte == Terme::Sorte::blanc)
        fait += std::to_string(q.réponse);
      else
        fait += static_cast<char>(terme.valeur);
    }
    return fait;
  }

  // The answer of a fact worked out by question().
  static long réponsede(const std::string& fait) {
    return std::stol(fait.substr(fait.find('=') + 1));
  }

  // Types the answer, or the same with its last digit changed, into the focused box.
  void taper(long réponse, bool juste) {
    std::string chiffres = std::to_string(réponse);
    if (!juste)
      chiffres.back() = static_cast<char>('0' + (chiffres.back() - '0' + 1) % 10);
    for (const char c : chiffres) {
      if (j.page.focus < 0)
        return;
      Text1_KeyPress(j, j.page.focus, c);
    }
  }

  // Lets the answer time run out; false when no time runs.
  bool laisserpasser() {
    if (!j.page.Timer2.actif)
      return false;
    for (int tic = 0; tic < 1000 && j.page.Timer2.actif; ++tic) {
      Timer2_Timer(j);
      ++tics;
    }
    return true;
  }

  // Plays the game to its "Continuer"; what went wrong, or nothing.
  std::string finir(const Plan& plan, int limite = 3000) {
    std::ostringstream problème;
    problème << "lesson " << j.s.leçon << ": ";
    int essai = 0;
    for (int pas = 0; pas < limite; ++pas) {
      if (j.page.Command1.visible) {
        if (j.v.finie)
          return {};
        Form_KeyPress(j, ' ');
        essai = 0;
        continue;
      }
      const std::optional<std::string> q = question();
      if (!q || j.page.focus < 0) {
        problème << "no question to answer after " << questions.size() << " facts";
        return problème.str();
      }
      const std::string& fait = *q;
      const long réponse = réponsede(fait);
      if (essai == 0) {
        questions.push_back({fait});
      } else if (fait != questions.back().fait) {
        problème << fait << " asked in place of the failed " << questions.back().fait;
        return problème.str();
      }
      const Geste geste = plan(static_cast<int>(questions.size()), essai);
      if (geste == Geste::tard && essai == 0)
        questions.back().tard = true;
      if (geste == Geste::juste) {
        taper(réponse, true);
        continue;
      }
      ++questions.back().essais;
      ++essai;
      if (geste == Geste::faux)
        taper(réponse, false);
      else if (!laisserpasser()) {
        problème << "no time runs on attempt " << essai << " of " << *q;
        return problème.str();
      }
    }
    problème << "no end after " << limite << " steps";
    return problème.str();
  }

  static Geste toujoursjuste(int, int) { return Geste::juste; }

private:
  JeuTables& j;
};

} // namespace abaquix::test
