/*
 * Builds the Qt screen on which a group's pupils are registered, modified, deleted or have their
 * results shown; which of these it does is read from gestion at construction. The constructor
 * makes the widgets, disposer() rearranges them for the function, and gestion.ouvrir() then starts
 * the work. From there clicks, keys, focus changes and timers are passed to gestion, which holds
 * the state, and montrer() copies its view back to the widgets. What the user entered goes to
 * gestion as a Formulaire; what gestion wants written in the form comes back as a Remplissage.
 * Positions are given in twips and scaled through the session.
 */
#include "admin/registration_screen.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "admin/class_files_qt.h"
#include "admin/class_page_qt.h"
#include "admin/group_mastery_dialog.h"
#include "admin/week_dialog.h"
#include "files/cp1252_qt.h"
#include "pupil/identification.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

namespace abaquix {

namespace {

// 6810 twips high rather than the form's 7050: the screen fits below the title and menu bars of a
// 1024 x 768 display, with every control of the four functions above 6800.
constexpr double largeurécran = 9600;
constexpr double hauteurécran = 6810;

// A name as a narrow list shows it: a word longer than a line may break anywhere (at invisible
// zero-width spaces), so that the name wraps whole rather than run out of sight sideways.
QString coupablepartout(const QString& nom) {
  // Letters 1 to 12 of a word pass untouched, then each further letter gets a break point before
  // it: a word of 15 letters may break before its 13th, 14th and 15th. A character that is not a
  // letter, such as a space or hyphen, starts the count again.
  constexpr int motlong = 12;
  QString texte;
  int lettres = 0;
  for (const QChar c : nom) {
    lettres = c.isLetter() ? lettres + 1 : 0;
    if (lettres > motlong)
      texte += QChar(0x200B);
    texte += c;
  }
  return texte;
}

// A text whose top left corner is at (x, y) twips of the widget.
void écrire(QPainter& peintre, const Session& s, double x, double y, const QString& texte) {
  // drawText() takes the baseline, so the ascent is added to go from the top of the text to it.
  // The ascent is that of the painter's current font: set the font before calling this.
  peintre.drawText(QPointF(verspixels(s, x), verspixels(s, y) + peintre.fontMetrics().ascent()),
                   texte);
}

// Point sizes follow the session's scale, so that text grows in step with the widgets placed in
// twips.
QFont police(const Session& s, double points, bool gras = true) {
  QFont f(polices::arial);
  f.setPointSizeF(points * s.échelle);
  f.setBold(gras);
  return f;
}

// image2: the grey group panel, with the number of every group drawn in it.
class PanneauGroupes final : public QWidget {
public:
  PanneauGroupes(const Session& s, QWidget* parent) : QWidget(parent), s(s) {}

  // Written by appliquer(), which asks for a repaint when the list differs from the one drawn.
  std::vector<int> groupes;
  double décalage = 0;    // offset: 0, -250 (delete) or -80 (results)
  double pas = 310;       // column pitch; 435 for the delete function
  double gaucheaucun = 0; // left of "Aucun groupe n'a été créé." (2950 for the delete function)

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), couleurs::gris);
    if (groupes.empty()) {
      peintre.setFont(police(s, 12));
      peintre.setPen(couleurs::rouge);
      écrire(peintre, s, gaucheaucun, 700, QStringLiteral("Aucun groupe n'a été créé."));
      return;
    }
    peintre.setFont(police(s, 8));
    peintre.setPen(Qt::black);
    for (std::size_t i = 0; i < groupes.size(); ++i) {
      const int g = groupes[i];
      // Twenty numbers to a row. With a pitch of 310 and no offset, index 23 is column 3 of row 1:
      // x = 3 * 310 + 80 = 1010, y = 230 + 330 = 560. The offset is subtracted, so a negative one
      // moves the numbers right: for the delete function the same index falls at 3 * 435 + 250 +
      // 80 = 1635. Numbers below 10 get a leading space to line up roughly with the others.
      écrire(peintre, s, static_cast<double>(i % 20) * pas - décalage + 80,
             static_cast<double>(i / 20) * 230 + 330,
             (g < 10 ? QStringLiteral(" ") : QString()) + QString::number(g));
    }
  }

private:
  // Held by reference: the session must outlive the panel.
  const Session& s;
};

// image1: the sequences a pupil may be given, in columns of 11 lines.
class PanneauSéquences final : public QWidget {
public:
  PanneauSéquences(const Session& s, QWidget* parent) : QWidget(parent), s(s) {}

  // The lines under the title: "0", then each sequence a pupil may be given. What the panel
  // draws is also its accessible description, for screen readers (and tests).
  void remplir(const std::vector<TitreSéquence>& titres) {
    // Assigning a new list drops the former lines, so a second call replaces the contents rather
    // than adding to them.
    lignes = {QStringLiteral("  0\u00A0: L'élève choisira ses leçons")};
    // The padding goes by the line's rank, not by the sequence's number: the first nine titles
    // find 1 to 9 lines already there and are padded, the tenth finds 10 and is not.
    for (const TitreSéquence& t : titres)
      lignes << (lignes.size() < 10 ? QStringLiteral("  ") : QString()) +
                    QString::number(t.numéro) + QStringLiteral("\u00A0: ") + versQString(t.titre);
    setAccessibleDescription(lignes.join(QLatin1Char('\n')));
  }
  // Line "0" is not counted. Before remplir() there are no lines and this gives -1, so fill the
  // panel first.
  qsizetype nombre() const { return lignes.size() - 1; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), couleurs::bleu);
    peintre.setPen(couleurs::gris);
    peintre.setFont(police(s, 10));
    écrire(peintre, s, 200, 60,
           QStringLiteral("Choisir le numéro d'une des séquences de leçons ci-dessous."));
    peintre.setFont(police(s, 8));
    for (qsizetype i = 0; i < lignes.size(); ++i)
      écrire(peintre, s, static_cast<double>(i / 11) * 3150 + 100,
             static_cast<double>(i % 11) * 250 + 380, lignes[i]);
  }

private:
  const Session& s;
  QStringList lignes;
};

QLabel* étiquette(QWidget* parent, const QString& texte, const QString& nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  return l;
}

} // namespace

// fonction is read from gestion, and members are initialised in the order of their declaration:
// gestion must stay declared before fonction in the class.
inscription::inscription(Session& s, QWidget* parent)
    : QWidget(parent), s(s), gestion(s), fonction(gestion.fonction()) {
  setObjectName(QStringLiteral("inscription"));
  dimensionnerécran(this, s, largeurécran, hauteurécran);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::sarcelle);
  colorer(this, QPalette::Button, couleurs::gris);
  mettrepolice(this, s, polices::arial, 9.75, true);

  // The order matters. créerfiche() puts the event filter on the group box that créerpanneau()
  // made, and disposer() moves, renames and hides widgets from the four steps before it. Widgets
  // made later also lie above earlier ones of the same parent.
  créerpanneau();
  créerlistes();
  créerfiche();
  créerboutons();
  disposer();

  // One shot after 1 ms: the work is put off until control is back in the event loop, so it does
  // not run inside the event that asked for it. appliquer() starts the timers when the view asks.
  for (QTimer* minuterie : {&Minuterie1, &Minuterie2}) {
    minuterie->setSingleShot(true);
    minuterie->setInterval(1);
  }
  connect(&Minuterie1, &QTimer::timeout, this, [this] {
    gestion.choixgroupe();
    montrer();
  });
  connect(&Minuterie2, &QTimer::timeout, this, [this] {
    gestion.saisie();
    montrer();
  });
  // Set before ouvrir(), so that the callback is already in place for whatever opening does. The
  // montrer() below shows the state that ouvrir() leaves.
  gestion.avantmessage = [this] { montrer(); };
  gestion.ouvrir();
  montrer();
}

// ---- Building ----------------------------------------------------------------------------------

QPushButton* inscription::bouton(QWidget* parent, const QString& texte, double gauche, double haut,
                                 double largeur, double hauteur) {
  // Outside a dialog Qt leaves auto-default off, and Enter would then not press a button that
  // merely has the focus.
  auto* b = new QPushButton(texte, parent);
  placer(b, s, gauche, haut, largeur, hauteur);
  b->setAutoDefault(true);
  return b;
}

// The children of image2 are placed relative to the panel, not to the screen, and move with it
// when disposer() places it elsewhere.
void inscription::créerpanneau() {
  image2 = new PanneauGroupes(s, this);
  image2->setObjectName(QStringLiteral("image2"));
  placer(image2, s, 3000, 240, 6375, 1935);

  Etiquette1[0] = étiquette(image2, QStringLiteral("Liste des groupes déjà créés"),
                            QStringLiteral("Etiquette1(0)"));
  Etiquette2 = étiquette(image2, QStringLiteral("Numéro du groupe (0 à 99)\u00A0:  "),
                         QStringLiteral("Etiquette2"));
  for (QLabel* l : {Etiquette1[0], Etiquette2})
    mettrepolice(l, s, polices::arial, 10.5, true);
  Etiquette1[0]->setAutoFillBackground(true);
  Etiquette1[0]->setFrameShape(QFrame::Box);
  colorer(Etiquette1[0], QPalette::Window, couleurs::marine);
  colorer(Etiquette1[0], QPalette::WindowText, Qt::white);

  // Without a position yet: disposer() sets the box beside its label once the label has its final
  // text and width.
  élève[0] = new QLineEdit(image2);
  élève[0]->setMaxLength(2);
  // The box is the filter's parent and so deletes it. With the limit of two characters, digits
  // alone keep the entry between 0 and 99.
  élève[0]->setValidator(
      new FiltreTouches([](char c) { return filtrechiffres(false, c); }, élève[0]));

  Commande1 = bouton(image2, QStringLiteral("&Ok"), 4440, 1500, 495, 360);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande2 = bouton(image2, QStringLiteral("&Quitter"), 5160, 1500, 975, 375);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  connect(Commande1, &QPushButton::clicked, this, [this] { agir(Action::ouvrirgroupe); });
  connect(Commande2, &QPushButton::clicked, this, [this] { agir(Action::quitter); });
}

void inscription::créerlistes() {
  // Made before the title and the lists so that the grey frame lies beneath them.
  Forme1_2 = new Forme(Forme::Genre::rectangle, couleurs::gris, this);
  Forme1_2->setObjectName(QStringLiteral("Forme1(2)"));
  placer(Forme1_2, s, 240, 240, 2535, 6135);

  Etiquette3 = étiquette(this, QString(), QStringLiteral("Etiquette3"));
  placer(Etiquette3, s, 240, 290, 2535, 375);
  Etiquette3->setAlignment(Qt::AlignCenter);
  mettrepolice(Etiquette3, s, polices::arial, 10.5, true);

  // What the three lists share. The event filter reports their focus to gestion and lets Enter
  // press a button. One of the three serves the current function, as listedelafonction() tells.
  const auto liste = [this](const char* nom, double haut, double hauteur) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromUtf8(nom));
    placer(l, s, 360, haut, 2295, hauteur);
    colorer(l, QPalette::Base, couleurs::sarcelle);
    colorer(l, QPalette::Text, Qt::white);
    l->installEventFilter(this);
    return l;
  };
  Liste1 = liste("Liste1", 600, 5490);
  // For reading: names registered so far can be neither selected nor reached with Tab.
  Liste1->setSelectionMode(QAbstractItemView::NoSelection);
  Liste1->setFocusPolicy(Qt::NoFocus);
  Liste2 = liste("Liste2", 600, 4905);
  Liste2->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste2->hide();
  // A provisional place: disposer() gives the list its real one for the two functions that use it,
  // and elsewhere it stays hidden.
  Liste3 = liste("Liste3", 2520, 225);
  Liste3->setSelectionMode(QAbstractItemView::MultiSelection);
  // Rows run down and then wrap into the next column; disposercolonnes() sets the size of the
  // cells this relies on.
  Liste3->setFlow(QListView::TopToBottom);
  Liste3->setWrapping(true);
  Liste3->setResizeMode(QListView::Adjust);
  // The columns are reckoned to fit: without this, Qt keeps room for a sideways scroll bar at the
  // foot and moves the last row of each column to the next.
  Liste3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Liste3->hide();
  // A name wider than its list goes on two lines, whole, rather than sideways out of sight.
  for (QListWidget* l : {Liste1, Liste2}) {
    l->setWordWrap(true);
    l->setResizeMode(QListView::Adjust);
  }
  // By the time this runs Qt has already moved the selection to the pressed name. If gestion
  // reports an entry being edited, the current row is put back on that one, so the list and the
  // form speak of the same pupil.
  connect(Liste2, &QListWidget::itemPressed, this, [this] {
    gestion.cliquernoms();
    if (gestion.vue().édité >= 0)
      Liste2->setCurrentRow(gestion.vue().édité);
    montrer();
  });
  // The whole selection is sent, one flag per row in list order: rows 1 and 3 chosen out of four
  // give false, true, false, true. The view is not shown again here. montrerliste() silences the
  // list when it sets the selection itself, or its changes would come back through this handler.
  connect(Liste3, &QListWidget::itemSelectionChanged, this, [this] {
    std::vector<bool> choisies;
    for (int i = 0; i < Liste3->count(); ++i)
      choisies.push_back(Liste3->item(i)->isSelected());
    gestion.choisir(choisies);
  });

  Etiquette4 = étiquette(this, QStringLiteral("Choisir un des noms de la liste."),
                         QStringLiteral("Etiquette4"));
  // On one line between the group panel and the form: at 2760,2040 2175 x 640 the form's frame
  // covered its second line.
  placer(Etiquette4, s, 3000, 2190, 6375, 315);
  Etiquette4->setAlignment(Qt::AlignCenter);
  Etiquette4->setWordWrap(true);
  Etiquette4->setFrameShape(QFrame::Box);
  Etiquette4->setAutoFillBackground(true);
  colorer(Etiquette4, QPalette::Window, couleurs::orangefoncé);
  colorer(Etiquette4, QPalette::WindowText, Qt::white);
  mettrepolice(Etiquette4, s, polices::arial, 12, true);
  Etiquette4->hide();
}

void inscription::créerfiche() {
  Forme1_1 = new Forme(Forme::Genre::rectangle, couleurs::gris, this);
  Forme1_1->setObjectName(QStringLiteral("Forme1(1)"));
  placer(Forme1_1, s, 3000, 2520, 6375, 3855);

  Etiquette1[1] = étiquette(this, QString(), QStringLiteral("Etiquette1(1)"));
  // The title straddles the form's upper edge, at 2520. It has no text until appliquer() receives
  // a form number above 0.
  Etiquette1[1]->move(verspixels(s, 5040), verspixels(s, 2400));
  Etiquette1[1]->setAutoFillBackground(true);
  colorer(Etiquette1[1], QPalette::Window, couleurs::marine);
  colorer(Etiquette1[1], QPalette::WindowText, Qt::white);
  mettrepolice(Etiquette1[1], s, polices::arial, 10.5, true);
  Etiquette1[1]->hide();

  const struct {
    const char* texte;
    double droite, haut; // labels right-aligned on the fields' left
  } étiquettes[] = {{"Prénom\u00A0:", 4320, 2760},
                    {"Nom\u00A0:", 4320, 3180},
                    {"Numéro de la séquence de leçons\u00A0:  ", 0, 3645}};
  for (std::size_t i = 0; i < info.size(); ++i) {
    info[i] =
        étiquette(this, QString::fromUtf8(étiquettes[i].texte), QStringLiteral("info(%1)").arg(i));
    // The labels take their final size here, because the right alignment below and the place of
    // the sequence box are worked out from their widths.
    info[i]->adjustSize();
  }
  // The right edge lands at 4240 twips, 80 short of the fields' left edge at 4320, whatever the
  // width of the text.
  info[0]->move(verspixels(s, 4320 - 80) - info[0]->width(), verspixels(s, 2760));
  info[1]->move(verspixels(s, 4320 - 80) - info[1]->width(), verspixels(s, 3180));
  info[2]->move(verspixels(s, 3240), verspixels(s, 3645));

  // Entry i - 1 describes élève[i], since élève[0], the group box, belongs to the panel.
  const struct {
    double gauche, haut, largeur;
    int longueur;
  } champs[] = {
      {4320, 2700, 3735, longueurnoms}, {4320, 3120, 3735, longueurnoms}, {6960, 3600, 420, 2}};
  for (std::size_t i = 1; i < élève.size(); ++i) {
    auto* champ = new QLineEdit(this);
    placer(champ, s, champs[i - 1].gauche, champs[i - 1].haut, champs[i - 1].largeur, 360);
    champ->setMaxLength(champs[i - 1].longueur);
    const bool nom = i < 3;
    // The name filter asks at each key whether the box is empty, so the first character can follow
    // a rule of its own. The box is also the filter's parent: the captured pointer does not
    // outlive it.
    champ->setValidator(new FiltreTouches(
        [nom, champ](char c) {
          return nom ? filtrenom(champ->text().isEmpty(), c) : filtrechiffres(false, c);
        },
        champ));
    élève[i] = champ;
  }
  // From 0, so that the group box made in créerpanneau() is filtered too.
  for (std::size_t i = 0; i < élève.size(); ++i) {
    élève[i]->setObjectName(QStringLiteral("élève(%1)").arg(i));
    élève[i]->installEventFilter(this);
  }
  for (QLineEdit* numéro : {élève[0], élève[3]}) // after the screen's filter: see its header
    chiffresparlatouche(numéro);
  // The sequence box sits right after its label.
  élève[3]->move(info[2]->x() + info[2]->width(), élève[3]->y());

  Etiquette5[0] =
      étiquette(this,
                QStringLiteral(
                    "Quel pourcentage des leçons sur les tables cet élève devra-t-il faire\u00A0?"),
                QStringLiteral("Etiquette5(0)"));
  // 3400 wide rather than 3855: its lines end before the tables-share options.
  placer(Etiquette5[0], s, 3240, 4080, 3400, 495);
  Etiquette5[1] = étiquette(
      this, QStringLiteral("Cet élève pourra-t-il reprendre les leçons non réussies\u00A0?"),
      QStringLiteral("Etiquette5(1)"));
  placer(Etiquette5[1], s, 3240, 4800, 3975, 495);
  for (QLabel* l : Etiquette5) {
    l->setWordWrap(true);
    mettrepolice(l, s, polices::arial, 9.75, true);
  }

  QStringList options = {QStringLiteral("0 %"), QStringLiteral("50 %"), QStringLiteral("100 %"),
                         QStringLiteral("Oui"), QStringLiteral("Non")};
  // The indices run against the order on the screen: Image4[1] holds the three options for the
  // share of tables, Image4[0] the Oui and Non below them.
  Image4[1] = new QWidget(this);
  placer(Image4[1], s, 6654, 4270, 2700, 300);
  Image4[0] = new QWidget(this);
  placer(Image4[0], s, 7383, 4800, 1700, 300);
  auto* partage = new QButtonGroup(this);
  auto* reprise = new QButtonGroup(this);
  // The index serves as button id and as place in Option1: 0 to 2 are 0 %, 50 % and 100 %, 3 is
  // Oui, 4 is Non. contrôle(), contrôlede(), formulaire() and remplir() rely on this order. Two
  // button groups keep the choices apart, so checking Oui leaves the percentage alone.
  for (int i = 0; i < 5; ++i) {
    const bool tables = i < 3;
    // Spaces become non-breaking, which keeps the number and its percent sign together.
    auto* o = new QRadioButton(options[i].replace(QLatin1Char(' '), QChar(0x00A0)),
                               Image4[tables ? 1 : 0]);
    o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    // The round indicator grows with the screen like everything else (195 twips).
    o->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }")
                         .arg(verspixels(s, 195)));
    // Positions within the holder: option 2 starts at 1800 and ends at 2680 of 2700, option 4
    // starts at 850 and ends at 1650 of 1700.
    const double gauche = tables ? i * 900 : (i - 3) * 850;
    placer(o, s, gauche, 0, tables ? 880 : 800, 300);
    (tables ? partage : reprise)->addButton(o, i);
    o->installEventFilter(this);
    Option1[static_cast<std::size_t>(i)] = o;
  }

  image1 = new PanneauSéquences(s, this);
  image1->setObjectName(QStringLiteral("image1"));
  auto* panneau = static_cast<PanneauSéquences*>(image1);
  // Before the panel is placed, because its width depends on the number of sequences.
  panneau->remplir(titresséquences(s));
  placer(image1, s, 100, 100, panneau->nombre() < 28 ? 6900 : 9380, 3450);
  image1->hide();
}

void inscription::créerboutons() {
  const struct {
    const char* texte;
    double gauche, haut, largeur;
  } boutons[] = {{"Inscription &suivante", 3720, 5400, 2295},
                 {"&Corriger", 6240, 5400, 1215},
                 {"Changer de &groupe", 3720, 5880, 2295},
                 {"&Annuler", 6240, 5880, 1215},
                 {"&Quitter", 7680, 5640, 975}};
  // The captions, like the places, are those of the registration function; disposer() changes them
  // for the others. The action behind a button is looked up by function and index and kept in its
  // handler, so a new caption does not change what a click does.
  for (int i = 0; i < 5; ++i) {
    const auto& b = boutons[i];
    auto* c = bouton(this, QString::fromUtf8(b.texte), b.gauche, b.haut, b.largeur, 375);
    c->setObjectName(QStringLiteral("Commande3(%1)").arg(i));
    mettrepolice(c, s, polices::arial, 9.75, true);
    // Disabled until appliquer() enables what the view allows.
    c->setEnabled(false);
    const Action action = actionsboutons(fonction).commande3[static_cast<std::size_t>(i)];
    connect(c, &QPushButton::clicked, this, [this, action] { agir(action); });
    Commande3[static_cast<std::size_t>(i)] = c;
  }
  Commande4[0] = bouton(this, QStringLiteral("&Choisir"), 480, 5880, 975, 360);
  Commande4[1] = bouton(this, QStringLiteral("&Annuler"), 1560, 5880, 975, 360);
  // Hidden here; disposer() shows both for the modify function and the first one alone for the
  // delete function.
  for (std::size_t i = 0; i < 2; ++i) {
    Commande4[i]->setObjectName(QStringLiteral("Commande4(%1)").arg(i));
    Commande4[i]->hide();
    const Action action = actionsboutons(fonction).commande4[i];
    connect(Commande4[i], &QPushButton::clicked, this, [this, action] { agir(action); });
  }

  // Its foot is at 6420 + 375 = 6795, 15 twips above the foot of the screen.
  Importer = bouton(this, QStringLiteral("&Importer une liste d'élèves..."), 3720, 6420, 3735, 375);
  // This row fits between the foot of the results list, 2550 + 3320 = 5870, and the action buttons
  // at 6350.
  Exporter =
      bouton(this, QStringLiteral("&Exporter les résultats (tableur)"), 350, 5930, 3100, 375);
  PageGroupe = bouton(this, QStringLiteral("Imprimer la &page du groupe"), 3580, 5930, 2300, 375);
  for (QPushButton* b : {Importer, Exporter, PageGroupe}) {
    mettrepolice(b, s, polices::arial, fonction == fonctioninscrire ? 9.75 : 8, true);
    b->setEnabled(false);
  }
  Importer->setObjectName(QStringLiteral("Importer"));
  Exporter->setObjectName(QStringLiteral("Exporter"));
  PageGroupe->setObjectName(QStringLiteral("PageGroupe"));
  // Visibility depends on the function and is settled here; whether the buttons are enabled comes
  // from the view each time it is applied.
  Importer->setVisible(fonction == fonctioninscrire);
  Exporter->setVisible(fonction == fonctionrésultats);
  PageGroupe->setVisible(fonction == fonctionrésultats);
  connect(Importer, &QPushButton::clicked, this, [this] {
    gestion.listeimportée(importerlisteclasse(this, s, gestion.dossierouvert()));
    montrer();
  });
  documentdugroupe(Exporter, [this](const std::vector<InscriptionListe>& inscriptions) {
    exporterrésultats(s, inscriptions, s.groupetexte);
  });
  documentdugroupe(PageGroupe, [this](const std::vector<InscriptionListe>& inscriptions) {
    imprimerpagegroupe(this, s, inscriptions, s.groupetexte);
  });
  créervuesdugroupe();
}

// Runs once, after everything is built, and turns the registration layout into that of the current
// function. Texts and fonts are settled before the widths at the end are measured.
void inscription::disposer() {
  auto* panneau = static_cast<PanneauGroupes*>(image2);
  panneau->gaucheaucun = 1600;
  if (fonction == fonctionmodifier) {
    Etiquette2->setText(QStringLiteral("Numéro du groupe désiré\u00A0:  "));
    Commande3[0]->setText(QStringLiteral("Choisir un autre &nom"));
    Commande4[0]->show();
    Commande4[1]->show();
  }
  if (fonction == fonctionsupprimer || fonction == fonctionrésultats) {
    const bool supprimer = fonction == fonctionsupprimer;
    Etiquette2->setText(QStringLiteral("Numéro du groupe\u00A0:  "));
    // Function 3 keeps a row under the list for the group's results file and page.
    placer(Liste3, s, 300, 2550, 8970, fonction == fonctionrésultats ? 3320 : 3770);
    // The size of the buttons below: a group of 40 fits in three columns.
    mettrepolice(Liste3, s, polices::arial, 8, true);
    // The hint sits on the list's title row, left of the title, clear of the group panel.
    Etiquette4->setText(QStringLiteral("Choisir une ou plusieurs inscriptions."));
    Etiquette4->setWordWrap(false);
    mettrepolice(Etiquette4, s, polices::arial, 8, true);
    placer(Etiquette4, s, 300, 2250, 3350, 290);
    Etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placer(Etiquette3, s, 3750, 2240, 5500, 300);
    placer(Forme1_2, s, 200, 2230, 9200, 4560); // 4600 would pass the screen's foot
    // Hidden rather than left out: formulaire(), remplir() and appliquer() use these widgets
    // whatever the function.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Forme1_1, info[0], info[1], info[2], élève[1], élève[2], élève[3], Etiquette5[0],
             Etiquette5[1], Image4[0], Image4[1], Commande3[4]})
      w->hide();
    // One layout for two functions. panneau is left, top, width and height; titre, groupe, ok and
    // quitter are left edges inside the panel; places gives left edge and width of the four action
    // buttons, all at 6350. For the delete function the first ends at 350 + 3150 = 3500 and the
    // second starts at 3610.
    const struct {
      double panneau[4], titre, groupe, ok, quitter, décalage;
      const char* boutons[4];
      double places[4][2];
    } d = supprimer
              ? decltype(d){{200, 100, 9200, 2050},
                            3000,
                            150,
                            2950,
                            7950,
                            -250,
                            {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe",
                             "Choisir un &autre groupe", "&Quitter"},
                            {{350, 3150}, {3610, 2400}, {6100, 2200}, {8400, 800}}}
              : decltype(d){{1500, 100, 6500, 2050},
                            1700,
                            200,
                            3300,
                            5350,
                            -80,
                            {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe",
                             "Choisir un &autre groupe", "&Quitter"},
                            {{350, 3100}, {3580, 2300}, {6010, 2250}, {8400, 800}}};
    placer(image2, s, d.panneau[0], d.panneau[1], d.panneau[2], d.panneau[3]);
    Etiquette1[0]->move(verspixels(s, d.titre), 0);
    Commande1->move(verspixels(s, d.ok), Commande1->y());
    Commande2->move(verspixels(s, d.quitter), Commande2->y());
    panneau->décalage = d.décalage;
    panneau->pas = supprimer ? 435 : 310;
    // The message is drawn without the offset, so it is added here for the results function: 1600
    // + 80 = 1680.
    panneau->gaucheaucun = supprimer ? 2950 : 1600 - d.décalage;
    Etiquette2->move(verspixels(s, d.groupe), Etiquette2->y());
    for (std::size_t i = 0; i < 4; ++i) {
      Commande3[i]->setText(QString::fromUtf8(d.boutons[i]));
      placer(Commande3[i], s, d.places[i][0], 6350, d.places[i][1], 375);
      mettrepolice(Commande3[i], s, polices::arial, 8, true);
    }
    if (supprimer) {
      // A child of the screen, not of the panel: its place is in screen coordinates, and it shows
      // over the panel because it was made after it.
      Commande4[0]->setText(QStringLiteral("Supprimer tous les groupes"));
      placer(Commande4[0], s, 4750, 1720, 3100, 360);
      Commande4[0]->show();
    }
  }
  if (fonction != fonctioninscrire) {
    Liste1->hide();
  }
  // The title and the group label size themselves; the group box follows its label.
  Etiquette1[0]->adjustSize();
  Etiquette2->adjustSize();
  // An x of 0 means that the label was not moved above, as in the registration and modify
  // functions; it then goes to 120. Otherwise the place chosen from the layout is kept.
  Etiquette2->move(Etiquette2->x() == 0 ? verspixels(s, 120) : Etiquette2->x(),
                   verspixels(s, 1560));
  placer(élève[0], s, 0, 1500, 435, 360);
  élève[0]->move(Etiquette2->x() + Etiquette2->width(), élève[0]->y());
}

// ---- The view ----------------------------------------------------------------------------------

QWidget* inscription::contrôle(ContrôleGestion c) const {
  switch (c) {
  case ContrôleGestion::aucun:
    return nullptr;
  case ContrôleGestion::groupe:
    return élève[0];
  case ContrôleGestion::prénom:
    return élève[1];
  case ContrôleGestion::nom:
    return élève[2];
  case ContrôleGestion::séquence:
    return élève[3];
  case ContrôleGestion::part:
    return Option1[0]->isChecked() ? Option1[0] : Option1[1]->isChecked() ? Option1[1] : Option1[2];
  case ContrôleGestion::reprise:
    return Option1[4]->isChecked() ? Option1[4] : Option1[3];
  case ContrôleGestion::ok:
    return Commande1;
  case ContrôleGestion::quitter:
    return Commande2;
  case ContrôleGestion::premièreaction:
    return Commande3[0];
  case ContrôleGestion::choisir:
    return Commande4[0];
  case ContrôleGestion::liste:
    return listedelafonction();
  }
  return nullptr;
}

// The way back from widget to name, for the controls under the event filter. Radio buttons are
// compared one by one, because contrôle() gives just the checked one and the focus may be on
// another. Other objects give aucun.
ContrôleGestion inscription::contrôlede(const QObject* objet) const {
  for (const ContrôleGestion c : {ContrôleGestion::groupe, ContrôleGestion::prénom,
                                  ContrôleGestion::nom, ContrôleGestion::séquence})
    if (objet == contrôle(c))
      return c;
  for (std::size_t i = 0; i < Option1.size(); ++i)
    if (objet == Option1[i])
      return i < 3 ? ContrôleGestion::part : ContrôleGestion::reprise;
  return objet == listedelafonction() ? ContrôleGestion::liste : ContrôleGestion::aucun;
}

QListWidget* inscription::listedelafonction() const {
  return fonction == fonctioninscrire ? Liste1 : fonction == fonctionmodifier ? Liste2 : Liste3;
}

// A snapshot of the form in plain values, so that gestion needs no widget. With no percentage
// checked the share is 2, and with neither Oui nor Non the retake is false.
Formulaire inscription::formulaire() const {
  Formulaire f;
  f.groupe = depuisQString(élève[0]->text());
  f.prénom = depuisQString(élève[1]->text());
  f.nom = depuisQString(élève[2]->text());
  f.séquence = depuisQString(élève[3]->text());
  f.part = Option1[0]->isChecked() ? 0 : Option1[1]->isChecked() ? 1 : 2;
  f.reprise = Option1[3]->isChecked();
  const QListWidgetItem* nom = Liste2->currentItem();
  // In Qt the current row and the selection are separate: a row can be current without being
  // selected. Such a row counts as no choice, -1.
  f.nomchoisi = nom && nom->isSelected() ? Liste2->currentRow() : -1;
  return f;
}

void inscription::agir(Action action) {
  // The form is read before the action runs, so gestion works on what the user had entered at the
  // click.
  gestion.agir(action, formulaire());
  montrer();
}

void inscription::montrer() {
  // A control disabled while it has the focus hands the focus on, and the screen hears of it
  // while it shows the view: the view of that event is shown once this one is done.
  if (enmontrant) {
    àremontrer = true;
    return;
  }
  enmontrant = true;
  // The flag is cleared before the view is applied, not after: a request made during appliquer()
  // sets it again and brings another pass. Once gestion has quit, the widgets are left as they
  // are.
  do {
    àremontrer = false;
    if (!gestion.quitté())
      appliquer();
  } while (àremontrer);
  enmontrant = false;
}

void inscription::appliquer() {
  const VueGestion& v = gestion.vue();
  auto* panneau = static_cast<PanneauGroupes*>(image2);
  // The panel is repainted when the groups change, not at each pass.
  if (panneau->groupes != v.groupes) {
    panneau->groupes = v.groupes;
    panneau->update();
  }
  Commande1->setEnabled(v.okactif);
  Commande2->setEnabled(v.quitteractif);
  Etiquette3->setText(versQString(v.titreliste));
  montrerliste();
  if (v.fiche > 0) {
    Etiquette1[1]->setText(QStringLiteral("Fiche d'inscription #%1").arg(v.fiche));
    Etiquette1[1]->adjustSize();
  }
  Etiquette1[1]->setVisible(v.fiche > 0);
  Etiquette4->setVisible(v.indice);
  image1->setVisible(v.séquences);
  // Widgets made after this panel, the buttons among them, would otherwise show through over it.
  if (v.séquences)
    image1->raise();
  for (std::size_t i = 1; i < élève.size(); ++i)
    élève[i]->setEnabled(v.champsactifs);
  for (std::size_t i = 0; i < Commande3.size(); ++i)
    Commande3[i]->setEnabled(v.commande3[i]);
  for (std::size_t i = 0; i < Commande4.size(); ++i)
    Commande4[i]->setEnabled(v.commande4[i]);
  Importer->setEnabled(v.importer);
  Exporter->setEnabled(v.exporter);
  PageGroupe->setEnabled(v.pagegroupe);
  MaitriseGroupe->setEnabled(v.pagegroupe);
  Semaine->setEnabled(v.pagegroupe);
  remplir(gestion.remplissagedemandé());
  // Without a request the default button stays as it was. With one, the search covers the whole
  // screen, the panel's buttons included, and takes the mark off the others.
  if (const std::optional<ContrôleGestion> défaut = gestion.défautdemandé())
    for (QPushButton* b : findChildren<QPushButton*>())
      b->setDefault(b == contrôle(*défaut));
  // The first timer follows the view both ways and is stopped when no longer wanted; the second is
  // just started, so a shot already pending still comes. A running timer is left alone, as
  // starting it again would push its shot back.
  if (v.minuterie1 != Minuterie1.isActive())
    v.minuterie1 ? Minuterie1.start() : Minuterie1.stop();
  if (v.minuterie2 && !Minuterie2.isActive())
    Minuterie2.start();
  // Last, because Qt ignores setFocus() on a disabled widget: the enabled states above must be in
  // place. The focus change reaches eventFilter(), which calls montrer() again; the guard there
  // turns that into another pass.
  if (QWidget* cible = contrôle(gestion.focusdemandé()))
    cible->setFocus();
}

void inscription::montrerliste() {
  const VueGestion& v = gestion.vue();
  QListWidget* l = listedelafonction();
  // The list is rebuilt when the view's counter differs from the one last shown. Rebuilding at
  // each pass would lose the selection and the scroll position.
  if (remplissagesmontrés != v.remplissages) {
    remplissagesmontrés = v.remplissages;
    l->clear();
    // Liste3 gets the names without break points: disposercolonnes() measures them as single
    // lines.
    for (const std::string& nom : v.noms)
      l->addItem(l == Liste3 ? versQString(nom) : coupablepartout(versQString(nom)));
    if (l == Liste3)
      disposercolonnes();
  }
  // Shows the list but does not hide it again. Liste1 is left out, its visibility being settled in
  // disposer().
  if (v.listevisible && l != Liste1)
    l->show();
  if (l != Liste3)
    return;
  // The chosen entries the core changed (all of them, or none); the core knows them already.
  const QSignalBlocker silence(Liste3);
  // Blocking the list's signals keeps itemSelectionChanged from reaching gestion, while its
  // selection model, a separate object, still has the rows redrawn. The loop stops at the shorter
  // of the two lengths, and rows that already agree are not touched.
  for (int i = 0; i < Liste3->count() && i < static_cast<int>(v.choisies.size()); ++i)
    if (Liste3->item(i)->isSelected() != v.choisies[static_cast<std::size_t>(i)])
      Liste3->item(i)->setSelected(v.choisies[static_cast<std::size_t>(i)]);
}

// An absent value leaves its field as the user has it; an empty text, being present, clears it.
// The share is used directly as an index, so it must be 0, 1 or 2.
void inscription::remplir(const Remplissage& r) {
  const std::pair<const std::optional<std::string>&, QLineEdit*> textes[] = {
      {r.groupe, élève[0]}, {r.prénom, élève[1]}, {r.nom, élève[2]}, {r.séquence, élève[3]}};
  for (const auto& [texte, champ] : textes)
    if (texte)
      champ->setText(versQString(*texte));
  if (r.part)
    Option1[static_cast<std::size_t>(*r.part)]->setChecked(true);
  if (r.reprise)
    Option1[*r.reprise ? 3 : 4]->setChecked(true);
}

// Liste3 shows the whole group: columns of equal width, two or as many as its height needs.
// As many columns as the group's names need at the list's height; a name too long for its
// column makes the font smaller, down to 6 points, rather than be cut.
void inscription::disposercolonnes() {
  // The margin Qt's item delegate leaves on either side of a text, counted twice in the width test
  // below.
  const int marge = Liste3->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Liste3) + 1;
  // Tries 8, 7.5, 7, 6.5 and 6 points. The last is accepted whether or not the names fit, which
  // ends the loop. The font is set before the metrics are read, as row height and name widths both
  // depend on it.
  for (double points = 8;; points -= 0.5) {
    mettrepolice(Liste3, s, polices::arial, points, true);
    const QRect place = Liste3->contentsRect();
    const QFontMetrics mesures = Liste3->fontMetrics();
    const int hauteurligne = mesures.height() + verspixels(s, 30);
    // Qt starts a new column at a row that would reach the list's foot.
    const int lignes = std::max(1, (place.height() - 1) / hauteurligne);
    // The count divided by the rows, rounded up: 40 names in 14 rows give 53 / 14 = 3 columns. An
    // empty list still gets two.
    const int colonnes = std::max(2, (Liste3->count() + lignes - 1) / lignes);
    const QSize case_(place.width() / colonnes, hauteurligne);
    int pluslong = 0;
    for (int i = 0; i < Liste3->count(); ++i)
      pluslong = std::max(pluslong, mesures.horizontalAdvance(Liste3->item(i)->text()));
    if (pluslong + 2 * marge <= case_.width() || points <= 6) {
      Liste3->setGridSize(case_);
      return;
    }
  }
}

// ---- Events ------------------------------------------------------------------------------------

void inscription::autregroupe() {
  gestion.autregroupe();
  montrer();
}

void inscription::autresinscriptions() {
  gestion.autresinscriptions();
  montrer();
}

void inscription::mousePressEvent(QMouseEvent*) {
  gestion.cliquerfond();
  montrer();
}

// Qt sends the second press of a quick pair as a double click instead of a press; handled alike,
// it counts as a click too.
void inscription::mouseDoubleClickEvent(QMouseEvent*) {
  gestion.cliquerfond();
  montrer();
}

// True means the key is used up and the box does not see it. Ordinary characters return false and
// go on to the box and its filter, except in the group box while Ok is disabled.
bool inscription::toucheschamp(ChampFiche champ, QKeyEvent* clavier) {
  const int k = clavier->key();
  const bool entrée = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (champ == ChampFiche::groupe) {
    // While the group is open the group box takes no key.
    if (!Commande1->isEnabled())
      return true;
    if (entrée)
      Commande1->click();
    return entrée;
  }
  const Touche touche = entrée              ? Touche::entrée
                        : k == Qt::Key_Down ? Touche::flèchebas
                        : k == Qt::Key_Up   ? Touche::flèchehaut
                                            : Touche::autre;
  if (touche == Touche::autre)
    return false;
  // The field's value is also its index in élève, so the order of ChampFiche must match that of
  // the boxes.
  gestion.toucheenfoncée(champ, touche,
                         depuisQString(élève[static_cast<std::size_t>(champ)]->text()));
  montrer();
  return true;
}

bool inscription::eventFilter(QObject* objet, QEvent* événement) {
  // gestion is told, but the event goes on to the widget, which needs it to take the focus. When
  // appliquer() itself moved the focus, this montrer() just asks for another pass.
  if (événement->type() == QEvent::FocusIn) {
    gestion.entréecontrôle(contrôlede(objet));
    montrer();
    return false;
  }
  if (événement->type() != QEvent::KeyPress)
    return false;
  auto* clavier = static_cast<QKeyEvent*>(événement);
  const ContrôleGestion c = contrôlede(objet);
  switch (c) {
  case ContrôleGestion::groupe:
    return toucheschamp(ChampFiche::groupe, clavier);
  case ContrôleGestion::prénom:
    return toucheschamp(ChampFiche::prénom, clavier);
  case ContrôleGestion::nom:
    return toucheschamp(ChampFiche::nom, clavier);
  case ContrôleGestion::séquence:
    return toucheschamp(ChampFiche::séquence, clavier);
  default:
    break;
  }
  const bool entrée = clavier->key() == Qt::Key_Return || clavier->key() == Qt::Key_Enter;
  if (c == ContrôleGestion::part || c == ContrôleGestion::reprise) {
    // Arrow keys carry no text and are left to Qt, which moves between the options with them. A
    // space counts as printable, so it goes to gestion and does not check the button.
    const bool tapé = !clavier->text().isEmpty() && clavier->text()[0].isPrint();
    if (tapé) {
      gestion.toucheoption(c == ContrôleGestion::part);
      montrer();
    }
    return entrée || tapé;
  }
  // Enter on a list presses its default button: "Choisir", or the first action of the list.
  QPushButton* défautliste = objet == Liste2   ? Commande4[0]
                             : objet == Liste3 ? Commande3[0]
                                               : nullptr;
  // If the button is disabled, Enter is left to the list.
  if (entrée && défautliste && défautliste->isEnabled()) {
    défautliste->click();
    return true;
  }
  return false;
}

// The group's views, each in a window of its own over the list.
void inscription::créervuesdugroupe() {
  // Built for every function, though visible for one, because appliquer() sets their state without
  // checking the function. They complete the row at 5930: 6010 to 7510, then 7610 to 9270, the
  // right edge of the list above.
  MaitriseGroupe = bouton(this, QStringLiteral("Ta&bles du groupe"), 6010, 5930, 1500, 375);
  Semaine = bouton(this, QStringLiteral("Se&maine du groupe"), 7610, 5930, 1660, 375);
  MaitriseGroupe->setObjectName(QStringLiteral("MaitriseGroupe"));
  Semaine->setObjectName(QStringLiteral("Semaine"));
  for (QPushButton* b : {MaitriseGroupe, Semaine}) {
    mettrepolice(b, s, polices::arial, 8, true);
    b->setEnabled(false);
    b->setVisible(fonction == fonctionrésultats);
  }
  documentdugroupe(MaitriseGroupe, [this](const std::vector<InscriptionListe>& inscriptions) {
    // exec() returns once the window is closed, so the list takes over again only after that.
    DialogueMaîtriseGroupe(s, inscriptions, s.groupetexte, this).exec();
  });
  documentdugroupe(Semaine, [this](const std::vector<InscriptionListe>& inscriptions) {
    DialogueSemaine(s, inscriptions, s.groupetexte, this).exec();
  });
}

// Wires a button to a job on the inscriptions gestion supplies. The job runs to its end first,
// then gestion goes back to the list and the view is shown. The function is moved into the
// handler, which lives as long as the connection.
void inscription::documentdugroupe(
    QPushButton* bouton, std::function<void(const std::vector<InscriptionListe>&)> faire) {
  connect(bouton, &QPushButton::clicked, this, [this, faire = std::move(faire)] {
    faire(gestion.choisiesoutoutes());
    gestion.retourliste();
    montrer();
  });
}

} // namespace abaquix
