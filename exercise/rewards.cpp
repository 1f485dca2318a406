/*
 * Moves the reward pictures of the exercise screen a small step per timer tick, and puts them back
 * in place when a lesson is resumed. faireveniravion starts Timer1 and avancerarrivée brings the
 * aircraft to its place; the arrival that fills a group of four calls préparerdescente, which
 * works out landing points and steps and starts Timer2. avancerdescente then handles one randomly
 * drawn element per tick until four have landed. Departures run on Timer3 but share vol.x and
 * vol.y with arrivals, so the two must not run together.
 */
#include "exercise/rewards.h"

#include <algorithm>
#include <cmath>

namespace abaquix {

namespace {

// Pictures of the store.
constexpr int imageavion = 0, imageavionvide = 1, imagesauteur = 2, imageparachute = 3,
              imagecontactsol = 4, imageausol = 5, imageballon = 6;

// A parachutist goes through these in order, then returns to dansavion when his landing is
// counted.
enum ÉtatParachute : int16 { dansavion = 0, àlaporte = 1, souscorolle = 2, ausol = 3 };

bool parachutistes(const ÉcranExercice& é) {
  return é.s.décorleçon == décorparachutistes;
}

// VB's conversion to an integer: nearest, an exact half to the even neighbour.
int16 entier(double valeur) {
  return static_cast<int16>(std::nearbyint(valeur));
}

// Both groups use the same four places in the air: 420, 333, 246 and 159.
double volx(int i) {
  return 420 - 87 * (i % 4);
}

// The group of four is full: each aircraft drops its load or comes down.
void préparerdescente(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  Vol& vol = é.vol;
  // vol.avion is already a count here, 4 or 8, so the group is 0 to 3 or 4 to 7.
  for (int i = vol.avion - 4; i < vol.avion; ++i) {
    v.arrivéex[i] = static_cast<int16>(atterrissagex(é, i));
    v.ballonx[i] = static_cast<int16>(page.Image_ballon[i].x);
    v.ballony[i] = 0;
    v.arrivéey[i] = static_cast<int16>(atterrissagey(é));
    if (parachutistes(é)) {
      page.Image_ballon[i].image = imageavionvide;
      // From here ballonx and ballony follow the parachutist; the aircraft keeps its own picture
      // position.
      v.ballonx[i] = static_cast<int16>(v.ballonx[i] - 15);
      v.ballony[i] = 55;
      page.Image_parach[i].placer(v.ballonx[i], v.ballony[i]);
      v.étatparachute[i] = dansavion;
      vol.ouverts = 0;
    }
    // Needs the shifted ballonx. With the roundings in avancer, a balloon falls 19 a move from 0
    // and reaches 373 on the 20th; a parachutist falls 17 from 55 and reaches 335 on the 17th.
    v.pasx[i] = static_cast<float>(v.arrivéex[i] - v.ballonx[i]) / 20.0f;
    v.pasy[i] = static_cast<float>(v.arrivéey[i]) / 20.0f;
  }
  vol.posés() = 0;
  page.Timer2.actif = true;
}

// One of the group, at random.
int tirerélément(ÉcranExercice& é) {
  // A draw of 0.99 gives 40, then 4, which min brings back to 3.
  const int b = std::min(3, static_cast<int>(std::nearbyint(é.s.hasard.rnd() * 40)) / 10);
  return b + (é.vol.avion > 4 ? 4 : 0);
}

// Advances element b towards its landing place; true when it reaches it now.
bool avancer(ÉcranExercice& é, int b) {
  VariablesÉcran& v = é.v;
  v.ballonx[b] = entier(v.ballonx[b] + v.pasx[b]);
  v.ballony[b] = entier(v.ballony[b] + v.pasy[b]);
  // Height alone decides the arrival. Rounding makes x drift (a step of 7.55 moves 8 each time),
  // so both coordinates are then set to the exact target.
  if (v.ballony[b] < v.arrivéey[b])
    return false;
  v.ballonx[b] = v.arrivéex[b];
  v.ballony[b] = v.arrivéey[b];
  return true;
}

bool posé(const VariablesÉcran& v, int b) {
  return v.ballony[b] == v.arrivéey[b];
}

void descenteballon(ÉcranExercice& é) {
  int b = tirerélément(é);
  // Ends because Timer2 stops at four landed: one is still in the air at each call.
  while (posé(é.v, b))
    b = tirerélément(é);
  if (avancer(é, b))
    ++é.vol.posés();
  é.page.Image_ballon[b].placer(é.v.ballonx[b], é.v.ballony[b]);
}

// The jump: each parachutist appears at the door, then opens his canopy.
void saut(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  int b = tirerélément(é);
  // Runs only while ouverts is 3 or less, so a parachutist without an open canopy is left to draw.
  while (v.étatparachute[b] == souscorolle)
    b = tirerélément(é);
  Élément& parachutiste = é.page.Image_parach[b];
  if (v.étatparachute[b] == àlaporte) {
    parachutiste.y = v.ballony[b];
    parachutiste.image = imageparachute;
    v.étatparachute[b] = souscorolle;
    ++é.vol.ouverts;
  } else if (v.étatparachute[b] == dansavion) {
    parachutiste.y = v.ballony[b] - 40;
    parachutiste.visible = true;
    v.étatparachute[b] = àlaporte;
  }
}

// All canopies open: the aircraft fly on and the parachutists come down.
void descenteparachutiste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int premier = é.vol.avion - 4;
  // The aircraft move on every tick, whichever parachutist is drawn.
  for (int i = premier; i < premier + 4; ++i)
    é.page.Image_ballon[i].x += 8;
  int b = tirerélément(é);
  while (posé(v, b))
    b = tirerélément(é);
  Élément& parachutiste = é.page.Image_parach[b];
  if (avancer(é, b)) {
    if (v.étatparachute[b] == ausol) {
      v.étatparachute[b] = dansavion;
      parachutiste.image = imageausol;
      ++é.vol.posés();
    } else if (v.étatparachute[b] == souscorolle) {
      // Touching the ground: taken once more before it counts as landed.
      v.étatparachute[b] = ausol;
      // One pixel past the landing height, posé is false again, so he can still be drawn; the next
      // avancer sets him back on it and the landing is counted.
      ++v.ballony[b];
      parachutiste.image = imagecontactsol;
    }
  }
  parachutiste.placer(v.ballonx[b], v.ballony[b]);
}

void montreratterri(ÉcranExercice& é, int i) {
  Page& page = é.page;
  if (parachutistes(é)) {
    page.Image_parach[i].image = imageausol;
    page.Image_parach[i].placer(atterrissagex(é, i), atterrissagey(é));
    page.Image_parach[i].visible = true;
  } else {
    page.Image_ballon[i].placer(atterrissagex(é, i), atterrissagey(é));
  }
}

} // namespace

double atterrissagex(const ÉcranExercice& é, int i) {
  // The second group lands in the gaps of the first: balloons 0 to 3 at 571, 441, 203 and 73,
  // balloons 4 to 7 at 506, 376, 138 and 8.
  const int n = i < 4 ? 2 * i : 2 * i - 7;
  const double x = 463 - 65 * n + (n < 4 ? 108 : 0);
  if (!parachutistes(é))
    return x;
  // 16 further left, but the canopy on the ground stays inside the page.
  return std::min(x - 16, é.page.largeur - é.page.Image_parach[i].largeur);
}

double atterrissagey(const ÉcranExercice& é) {
  return parachutistes(é) ? 335 : 373;
}

void installerrécompenses(ÉcranExercice& é) {
  Page& page = é.page;
  for (int i = 0; i < 8; ++i) {
    Élément& avion = page.Image_ballon[i];
    avion.y = -100;
    page.Shape1[i].placer(65 * i + 124 - (i < 4 ? 108 : 0), 437);
    page.Shape1[i].visible = true;
    if (parachutistes(é)) {
      avion.largeur = 75;
      avion.image = imageavion;
      page.Image_parach[i].image = imagesauteur;
      page.Image_parach[i].visible = false;
    } else {
      avion.largeur = 59;
      avion.image = imageballon;
    }
    avion.visible = true;
  }
  // With 6, elements 0 to 3 are shown landed and aircraft 4 and 5 wait in the air; with 4, none
  // waits.
  const int16 avancement = std::clamp<int16>(é.s.avancement, 0, 8);
  if (avancement > 3)
    for (int i = 0; i < 4; ++i)
      montreratterri(é, i);
  if (avancement % 4 > 0)
    for (int i = avancement > 3 ? 4 : 0; i < avancement; ++i)
      page.Image_ballon[i].placer(volx(i), 0);
}

void faireveniravion(ÉcranExercice& é, int16 avion, int16 série) {
  Vol& vol = é.vol;
  // Starts 50 left of volx and 50 above 0, so steps of 10 both ways end exactly there: aircraft 0
  // goes from 370, -50 to 420, 0.
  vol.x = static_cast<int16>(370 - (avion % 4) * 87);
  vol.y = -50;
  vol.série = série;
  vol.avion = avion;
  é.page.Timer1.actif = true;
}

void fairepartiravion(ÉcranExercice& é) {
  Vol& vol = é.vol;
  // avancerdépart reads avancement again at each tick, so it must stay the same, from 0 to 7,
  // until the aircraft has left.
  vol.x = static_cast<int16>(é.page.Image_ballon[é.s.avancement].x + 5);
  vol.y = -5;
  é.page.Timer3.actif = true;
}

int16 avionsenplace(const ÉcranExercice& é) {
  return é.vol.avion;
}

bool avancerarrivée(ÉcranExercice& é) {
  Page& page = é.page;
  Vol& vol = é.vol;
  if (vol.avion < 0 || vol.avion > 7) { // every aircraft is in already
    page.Timer1.actif = false;
    return false;
  }
  page.Image_ballon[vol.avion].placer(vol.x, vol.y);
  vol.x = static_cast<int16>(vol.x + 10);
  vol.y = static_cast<int16>(vol.y + 10);
  if (vol.y <= 0)
    return false;
  // The index of the aircraft just placed becomes the number in place, and the index of the next
  // one.
  ++vol.avion;
  const bool groupeplein = vol.avion % 4 == 0;
  if (vol.série < 3 || groupeplein)
    page.Timer1.actif = false;
  // Tested before the run: a full group comes down instead of calling a second aircraft, and false
  // leaves the end of the reward to avancerdescente.
  if (groupeplein) {
    préparerdescente(é);
    return false;
  }
  if (vol.série < 3)
    return true;
  faireveniravion(é, vol.avion, 0); // a second aircraft follows
  return false;
}

bool avancerdescente(ÉcranExercice& é) {
  if (!parachutistes(é))
    descenteballon(é);
  else if (é.vol.ouverts <= 3)
    saut(é);
  else
    descenteparachutiste(é);
  if (é.vol.posés() != 4)
    return false;
  é.page.Timer2.actif = false;
  return true;
}

bool avancerdépart(ÉcranExercice& é) {
  Vol& vol = é.vol;
  é.page.Image_ballon[é.s.avancement].placer(vol.x, vol.y);
  vol.y = static_cast<int16>(vol.y - 5);
  vol.x = static_cast<int16>(vol.x + 5);
  // The last picture is placed at -70, on the 14th tick.
  if (vol.y >= -70)
    return false;
  é.page.Timer3.actif = false;
  return true;
}

} // namespace abaquix
