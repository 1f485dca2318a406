#pragma once
// The robot pupil of the tables game: reads the fact the page shows from its glyphs, works the
// answer out itself, and types it, a wrong one, or nothing until the time is out.

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_index.h"
#include "tables/game.h"

namespace abaquix::test {

class RobotTables {
public:
  enum class Geste { juste, faux, tard };
  // What to do at question `question` (from 1) on attempt `essai` (from 0).
  using Plan = std::function<Geste(int question, int essai)>;

  struct Question {
    std::string fait;  // as the robot read and worked it out: "3x4=12"
    int essais = 0;    // attempts before the right answer
    bool tard = false; // the first attempt ran out of time
  };

  explicit RobotTables(JeuTables& jeu) : j(jeu) {}

  std::vector<Question> questions; // every fact asked, in order
  int tics = 0;                    // answer-time ticks let pass

  // The question on show, "3x4", read from the glyphs left to right; nothing when none shows.
  std::optional<std::string> question() const {
    std::vector<const Élément*> glyphes;
    for (const Élément& é : j.page.Image2)
      if (é.visible)
        glyphes.push_back(&é);
    std::sort(glyphes.begin(), glyphes.end(),
              [](const Élément* a, const Élément* b) { return a->x < b->x; });
    std::string texte;
    for (const Élément* é : glyphes) {
      const int code = é->image - premierglyphe;
      static const char signes[] = "+-x/=";
      if (code >= 0 && code <= 9)
        texte += static_cast<char>('0' + code);
      else if (code >= 10 && code <= 14)
        texte += signes[code - 10];
      else
        return std::nullopt;
    }
    if (texte.size() < 4 || texte.back() != '=')
      return std::nullopt;
    texte.pop_back();
    return texte;
  }

  // The answer to "a?b", worked out by the robot.
  static std::optional<long> calculer(const std::string& q) {
    const std::size_t signe = q.find_first_of("+-x/");
    if (signe == 0 || signe == std::string::npos || signe + 1 >= q.size())
      return std::nullopt;
    const long a = std::stol(q.substr(0, signe)), b = std::stol(q.substr(signe + 1));
    switch (q[signe]) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case 'x':
      return a * b;
    default:
      return b != 0 && a % b == 0 ? std::optional<long>(a / b) : std::nullopt;
    }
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
        if (j.s.travail4 != 0)
          return {};
        Form_KeyPress(j, ' ');
        essai = 0;
        continue;
      }
      const std::optional<std::string> q = question();
      const std::optional<long> réponse = q ? calculer(*q) : std::nullopt;
      if (!réponse || j.page.focus < 0) {
        problème << "no question to answer after " << questions.size() << " facts";
        return problème.str();
      }
      const std::string fait = *q + "=" + std::to_string(*réponse);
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
        taper(*réponse, true);
        continue;
      }
      ++questions.back().essais;
      ++essai;
      if (geste == Geste::faux)
        taper(*réponse, false);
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
