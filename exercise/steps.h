#pragma once
// The question the answer boxes, or the yes/no buttons, are waiting for: the driver hands each
// answer to the question of its `étape`. The values are the ones the lesson data, the driver and
// the walkthroughs have always used for `étape`: keep them.

#include <cstdint>

namespace abaquix {

// moc cannot read accented enumerators, and the exercise screen sees this header.
#ifndef Q_MOC_RUN
enum class Étape : std::int16_t {
  résultat = 0, // the result of the exercise itself

  // The driver's own intermediate questions.
  faitinverse = 1,      // the inverse fact of a missing-term exercise (types 15, 16)
  sommedeuxtermes = 2,  // the sum of the first two terms of a three-term sum (types 12, 13)
  troisièmeterme = 3,   // that partial sum combined with the third term (types 12, 13)
  additionrépétée = 14, // the repeated addition written out (types 14, 17, 18)

  // Column addition.
  sommecolonne = 4,    // the column's sum in the side computation (level 0)
  chiffrecolonne = 5,  // the digit of the result under the column
  chiffregauche = 8,   // units digit of the leftmost column when its sum is 10 or more
  retenueaddition = 9, // the carry 1 above the next column

  // Subtraction (borrowing and carrying).
  lettre = 10,           // the letter « E » or « R »
  gauchemoinsun = 11,    // borrowing: left part minus 1; carrying: the « 1 » before the top digit
  chiffreréécrit = 12,   // borrowing: one rewritten digit; carrying: the carry « 1 »
  petitun = 13,          // borrowing: the small « 1 »
  différenceaide = 6,    // the help difference (level 0)
  chiffredifférence = 7, // the column's digit of the difference

  // Column multiplication.
  zéroécrit = 15,             // the written 0 of the tens product
  produitaide = 16,           // the product of the side computation (level 0)
  chiffregaucheproduit = 17,  // units digit of the leftmost product when it has a carry
  chiffreproduitpartiel = 18, // a digit of the partial product
  retenuemultiplication = 19, // the carry written above the next multiplicand digit

  // Long division.
  estimation = 20,          // the estimate in the side division (level 0)
  chiffrevérification = 21, // the digit proposed in the check line
  chiffrequotient = 22,     // the quotient digit
  chiffreproduit = 23,      // a product digit under the partial dividend
  chiffrereste = 24,        // a digit of the difference
  chiffreabaissé = 25,      // the digit brought down
  restecopié = 28,          // a digit of the remainder copied after "RESTE"
  // Oui or Non on the buttons, while no box is open. No box ever waits for it, so it takes a
  // value of its own past those of the boxes.
  ouinon = 29,
};

constexpr std::int16_t numéro(Étape é) {
  return static_cast<std::int16_t>(é);
}
#endif

} // namespace abaquix
