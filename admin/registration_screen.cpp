#include "admin/registration_screen.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "admin/class_files_qt.h"
#include "admin/class_page_qt.h"
#include "files/cp1252_qt.h"
#include "files/fields.h"
#include "pupil/identification.h"
#include "session/sequencer.h"
#include "widgets/key_filter_qt.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

namespace abaquix {

namespace {

const QColor sarcelle(0x00, 0x80, 0x80);
const QColor gris(0xC0, 0xC0, 0xC0);
const QColor marine(0x00, 0x00, 0x80);
const QColor orangefoncé(0xC0, 0x40, 0x00);
const QColor bleuséquences(0x00, 0x00, 0xC0);
const QColor rouge(0xFF, 0x00, 0x00);
const QString arial = QStringLiteral("Arial");

constexpr double largeurécran = 9600;
constexpr double hauteurécran = 7050;

// A text whose top left corner is at (x, y) twips of the widget.
void écrire(QPainter& peintre, const Session& s, double x, double y, const QString& texte) {
  peintre.drawText(QPointF(verspixels(s, x), verspixels(s, y) + peintre.fontMetrics().ascent()),
                   texte);
}

QFont police(const Session& s, double points, bool gras = true) {
  QFont f(arial);
  f.setPointSizeF(points * s.échelle);
  f.setBold(gras);
  return f;
}

// image2: the grey group panel, with the number of every group drawn in it.
class PanneauGroupes final : public QWidget {
public:
  PanneauGroupes(const Session& s, QWidget* parent) : QWidget(parent), s(s) {}

  std::vector<int> groupes;
  double décalage = 0;    // offset: 0, -250 (delete) or -80 (results)
  double pas = 310;       // column pitch; 435 for the delete function
  double gaucheaucun = 0; // left of "Aucun groupe n'a été créé." (2950 for the delete function)

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), gris);
    if (groupes.empty()) {
      peintre.setFont(police(s, 12));
      peintre.setPen(rouge);
      écrire(peintre, s, gaucheaucun, 700, QStringLiteral("Aucun groupe n'a été créé."));
      return;
    }
    peintre.setFont(police(s, 8));
    peintre.setPen(Qt::black);
    for (std::size_t i = 0; i < groupes.size(); ++i) {
      const int g = groupes[i];
      écrire(peintre, s, static_cast<double>(i % 20) * pas - décalage + 80,
             static_cast<double>(i / 20) * 230 + 330,
             (g < 10 ? QStringLiteral(" ") : QString()) + QString::number(g));
    }
  }

private:
  const Session& s;
};

// image1: the sequences a pupil may be given, in columns of 11 lines.
class PanneauSéquences final : public QWidget {
public:
  PanneauSéquences(const Session& s, QWidget* parent) : QWidget(parent), s(s) {}

  std::vector<TitreSéquence> titres;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), bleuséquences);
    peintre.setPen(gris);
    peintre.setFont(police(s, 10));
    écrire(peintre, s, 200, 60,
           QStringLiteral("Choisir le numéro d'une des séquences de leçons ci-dessous."));
    peintre.setFont(police(s, 8));
    écrire(peintre, s, 100, 380, QStringLiteral("  0\u00A0: L'élève choisira ses leçons"));
    for (std::size_t rang = 0; rang < titres.size(); ++rang) {
      const std::size_t i = rang + 1;
      const QString numéro =
          (i < 10 ? QStringLiteral("  ") : QString()) + QString::number(titres[rang].numéro);
      écrire(peintre, s, static_cast<double>(i / 11) * 3150 + 100,
             static_cast<double>(i % 11) * 250 + 380,
             numéro + QStringLiteral("\u00A0: ") + versQString(titres[rang].titre));
    }
  }

private:
  const Session& s;
};

QLabel* étiquette(QWidget* parent, const QString& texte, const QString& nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  return l;
}

} // namespace

inscription::inscription(Session& s, QWidget* parent)
    : QWidget(parent), s(s), fonction(s.fonctiongestion) {
  setObjectName(QStringLiteral("inscription"));
  s.écranactif = 40;
  dimensionnerécran(this, s, largeurécran, hauteurécran);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, sarcelle);
  colorer(this, QPalette::Button, gris);
  mettrepolice(this, s, arial, 9.75, true);

  créerdossier(s);
  créerpanneau();
  créerlistes();
  créerfiche();
  créerboutons();
  disposer();
  s.écrans->légendefenêtre(légendegestion(fonction));

  for (QTimer* minuterie : {&Minuterie1, &Minuterie2}) {
    minuterie->setSingleShot(true);
    minuterie->setInterval(1);
  }
  connect(&Minuterie1, &QTimer::timeout, this, [this] { choixgroupe(); });
  connect(&Minuterie2, &QTimer::timeout, this, [this] { saisie(); });
  Minuterie1.start();
}

inscription::~inscription() {
  retirerdossiercréé();
}

// ---- Building ----------------------------------------------------------------------------------

QPushButton* inscription::bouton(QWidget* parent, const QString& texte, double gauche, double haut,
                                 double largeur, double hauteur) {
  auto* b = new QPushButton(texte, parent);
  placer(b, s, gauche, haut, largeur, hauteur);
  b->setAutoDefault(true);
  return b;
}

void inscription::créerpanneau() {
  image2 = new PanneauGroupes(s, this);
  image2->setObjectName(QStringLiteral("image2"));
  placer(image2, s, 3000, 240, 6375, 1935);

  Etiquette1[0] = étiquette(image2, QStringLiteral("Liste des groupes déjà créés"),
                            QStringLiteral("Etiquette1(0)"));
  Etiquette2 = étiquette(image2, QStringLiteral("Numéro du groupe (0 à 99)\u00A0:  "),
                         QStringLiteral("Etiquette2"));
  for (QLabel* l : {Etiquette1[0], Etiquette2})
    mettrepolice(l, s, arial, 10.5, true);
  Etiquette1[0]->setAutoFillBackground(true);
  Etiquette1[0]->setFrameShape(QFrame::Box);
  colorer(Etiquette1[0], QPalette::Window, marine);
  colorer(Etiquette1[0], QPalette::WindowText, Qt::white);

  élève[0] = new QLineEdit(image2);
  élève[0]->setMaxLength(2);
  élève[0]->setValidator(
      new FiltreTouches([](char c) { return filtrechiffres(false, c); }, élève[0]));

  Commande1 = bouton(image2, QStringLiteral("&Ok"), 4440, 1500, 495, 360);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  Commande2 = bouton(image2, QStringLiteral("&Quitter"), 5160, 1500, 975, 375);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  connect(Commande1, &QPushButton::clicked, this, [this] { ouvrirgroupe(); });
  connect(Commande2, &QPushButton::clicked, this, [this] { quitterinscription(); });
}

void inscription::créerlistes() {
  Forme1_2 = new Forme(Forme::Genre::rectangle, gris, this);
  Forme1_2->setObjectName(QStringLiteral("Forme1(2)"));
  placer(Forme1_2, s, 240, 240, 2535, 6135);

  Etiquette3 = étiquette(this, QString(), QStringLiteral("Etiquette3"));
  placer(Etiquette3, s, 240, 290, 2535, 375);
  Etiquette3->setAlignment(Qt::AlignCenter);
  mettrepolice(Etiquette3, s, arial, 10.5, true);

  const auto liste = [this](const char* nom, double haut, double hauteur) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromUtf8(nom));
    placer(l, s, 360, haut, 2295, hauteur);
    colorer(l, QPalette::Base, sarcelle);
    colorer(l, QPalette::Text, Qt::white);
    l->installEventFilter(this);
    return l;
  };
  Liste1 = liste("Liste1", 600, 5490);
  Liste1->setSelectionMode(QAbstractItemView::NoSelection);
  Liste1->setFocusPolicy(Qt::NoFocus);
  Liste2 = liste("Liste2", 600, 4905);
  Liste2->setSelectionMode(QAbstractItemView::SingleSelection);
  Liste2->hide();
  Liste3 = liste("Liste3", 2520, 225);
  Liste3->setSelectionMode(QAbstractItemView::MultiSelection);
  Liste3->setFlow(QListView::TopToBottom);
  Liste3->setWrapping(true);
  Liste3->setResizeMode(QListView::Adjust);
  Liste3->hide();
  connect(Liste2, &QListWidget::itemPressed, this, [this] {
    // While a pupil is edited the list only sends the teacher back to his first name.
    if (indexédité >= 0) {
      Liste2->setCurrentRow(indexédité);
      élève[1]->setFocus();
    }
  });
  connect(Liste3, &QListWidget::itemSelectionChanged, this, [this] {
    for (int i = 0; i < Liste3->count() && i < static_cast<int>(choix.size()); ++i)
      choix[static_cast<std::size_t>(i)] = Liste3->item(i)->isSelected();
  });

  Etiquette4 = étiquette(this, QStringLiteral("Choisir un des noms de la liste."),
                         QStringLiteral("Etiquette4"));
  placer(Etiquette4, s, 2760, 2040, 2175, 640);
  Etiquette4->setAlignment(Qt::AlignCenter);
  Etiquette4->setWordWrap(true);
  Etiquette4->setFrameShape(QFrame::Box);
  Etiquette4->setAutoFillBackground(true);
  colorer(Etiquette4, QPalette::Window, orangefoncé);
  colorer(Etiquette4, QPalette::WindowText, Qt::white);
  mettrepolice(Etiquette4, s, arial, 12, true);
  Etiquette4->hide();
}

void inscription::créerfiche() {
  Forme1_1 = new Forme(Forme::Genre::rectangle, gris, this);
  Forme1_1->setObjectName(QStringLiteral("Forme1(1)"));
  placer(Forme1_1, s, 3000, 2520, 6375, 3855);

  Etiquette1[1] = étiquette(this, QString(), QStringLiteral("Etiquette1(1)"));
  Etiquette1[1]->move(verspixels(s, 5040), verspixels(s, 2400));
  Etiquette1[1]->setAutoFillBackground(true);
  colorer(Etiquette1[1], QPalette::Window, marine);
  colorer(Etiquette1[1], QPalette::WindowText, Qt::white);
  mettrepolice(Etiquette1[1], s, arial, 10.5, true);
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
    info[i]->adjustSize();
  }
  info[0]->move(verspixels(s, 4320 - 80) - info[0]->width(), verspixels(s, 2760));
  info[1]->move(verspixels(s, 4320 - 80) - info[1]->width(), verspixels(s, 3180));
  info[2]->move(verspixels(s, 3240), verspixels(s, 3645));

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
    champ->setValidator(new FiltreTouches(
        [nom, champ](char c) {
          return nom ? filtrenom(champ->text().isEmpty(), c) : filtrechiffres(false, c);
        },
        champ));
    élève[i] = champ;
  }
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
  placer(Etiquette5[0], s, 3240, 4080, 3855, 495);
  Etiquette5[1] = étiquette(
      this, QStringLiteral("Cet élève pourra-t-il reprendre les leçons non réussies\u00A0?"),
      QStringLiteral("Etiquette5(1)"));
  placer(Etiquette5[1], s, 3240, 4800, 3975, 495);
  for (QLabel* l : Etiquette5) {
    l->setWordWrap(true);
    mettrepolice(l, s, arial, 9.75, true);
  }

  QStringList options = {QStringLiteral("0 %"), QStringLiteral("50 %"), QStringLiteral("100 %"),
                         QStringLiteral("Oui"), QStringLiteral("Non")};
  Image4[1] = new QWidget(this);
  placer(Image4[1], s, 6654, 4270, 2700, 300);
  Image4[0] = new QWidget(this);
  placer(Image4[0], s, 7383, 4800, 1700, 300);
  auto* partage = new QButtonGroup(this);
  auto* reprise = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    const bool tables = i < 3;
    auto* o = new QRadioButton(options[i].replace(QLatin1Char(' '), QChar(0x00A0)),
                               Image4[tables ? 1 : 0]);
    o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    // The round indicator grows with the screen like everything else (195 twips).
    o->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }")
                         .arg(verspixels(s, 195)));
    const double gauche = tables ? i * 900 : (i - 3) * 850;
    placer(o, s, gauche, 0, tables ? 880 : 800, 300);
    (tables ? partage : reprise)->addButton(o, i);
    o->installEventFilter(this);
    Option1[static_cast<std::size_t>(i)] = o;
  }
  Option1[2]->setChecked(true);
  if (s.reprise != 0)
    Option1[3]->setChecked(true);
  else
    Option1[4]->setChecked(true);

  image1 = new PanneauSéquences(s, this);
  image1->setObjectName(QStringLiteral("image1"));
  auto* panneau = static_cast<PanneauSéquences*>(image1);
  panneau->titres = titresséquences(s);
  placer(image1, s, 100, 100, panneau->titres.size() < 28 ? 6900 : 9380, 3450);
  image1->hide();
}

void inscription::créerboutons() {
  const struct {
    const char* texte;
    double gauche, haut, largeur;
  } boutons[] = {{"Inscription &suivante", 3720, 5400, 2295},
                 {"&Corriger", 6240, 5400, 1215},
                 {"&Changer de groupe", 3720, 5880, 2295},
                 {"&Annuler", 6240, 5880, 1215},
                 {"&Quitter", 7680, 5640, 975}};
  for (int i = 0; i < 5; ++i) {
    const auto& b = boutons[i];
    auto* c = bouton(this, QString::fromUtf8(b.texte), b.gauche, b.haut, b.largeur, 375);
    c->setObjectName(QStringLiteral("Commande3(%1)").arg(i));
    mettrepolice(c, s, arial, 9.75, true);
    c->setEnabled(false);
    connect(c, &QPushButton::clicked, this, [this, i] { commande3(i); });
    Commande3[static_cast<std::size_t>(i)] = c;
  }
  Commande4[0] = bouton(this, QStringLiteral("&Choisir"), 480, 5880, 975, 360);
  Commande4[1] = bouton(this, QStringLiteral("&Annuler"), 1560, 5880, 975, 360);
  for (int i = 0; i < 2; ++i) {
    Commande4[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Commande4(%1)").arg(i));
    Commande4[static_cast<std::size_t>(i)]->hide();
  }
  connect(Commande4[0], &QPushButton::clicked, this, [this] {
    if (fonction == fonctionsupprimer)
      supprimertout();
    else
      choisirnom();
  });
  connect(Commande4[1], &QPushButton::clicked, this, [this] { annulerchoix(); });

  Importer = bouton(this, QStringLiteral("&Importer une liste d'élèves..."), 3720, 6480, 3735, 375);
  Exporter =
      bouton(this, QStringLiteral("&Exporter les résultats (tableur)"), 350, 5930, 3100, 375);
  PageGroupe = bouton(this, QStringLiteral("Imprimer la &page du groupe"), 3580, 5930, 2300, 375);
  for (QPushButton* b : {Importer, Exporter, PageGroupe}) {
    mettrepolice(b, s, arial, fonction == fonctioninscrire ? 9.75 : 8, true);
    b->setEnabled(false);
  }
  Importer->setObjectName(QStringLiteral("Importer"));
  Exporter->setObjectName(QStringLiteral("Exporter"));
  PageGroupe->setObjectName(QStringLiteral("PageGroupe"));
  Importer->setVisible(fonction == fonctioninscrire);
  Exporter->setVisible(fonction == fonctionrésultats);
  PageGroupe->setVisible(fonction == fonctionrésultats);
  connect(Importer, &QPushButton::clicked, this, [this] { importerliste(); });
  connect(Exporter, &QPushButton::clicked, this, [this] {
    exporterrésultats(s, choisiesoutoutes(), s.groupetexte);
    Liste3->setFocus();
  });
  connect(PageGroupe, &QPushButton::clicked, this, [this] {
    imprimerpagegroupe(this, s, choisiesoutoutes(), s.groupetexte);
    Liste3->setFocus();
  });
}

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
    // Two columns: each entry takes half the width, whatever its name's length.
    Liste3->setGridSize(QSize(Liste3->width() / 2 - verspixels(s, 60),
                              Liste3->fontMetrics().height() + verspixels(s, 30)));
    // The hint sits on the list's title row, left of the title, clear of the group panel.
    Etiquette4->setText(QStringLiteral("Choisir une ou plusieurs inscriptions."));
    Etiquette4->setWordWrap(false);
    mettrepolice(Etiquette4, s, arial, 8, true);
    placer(Etiquette4, s, 300, 2250, 3350, 290);
    Etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placer(Etiquette3, s, 3750, 2240, 5500, 300);
    placer(Forme1_2, s, 200, 2230, 9200, 4600);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Forme1_1, info[0], info[1], info[2], élève[1], élève[2], élève[3], Etiquette5[0],
             Etiquette5[1], Image4[0], Image4[1], Commande3[4]})
      w->hide();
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
    panneau->gaucheaucun = supprimer ? 2950 : 1600 - d.décalage;
    Etiquette2->move(verspixels(s, d.groupe), Etiquette2->y());
    for (std::size_t i = 0; i < 4; ++i) {
      Commande3[i]->setText(QString::fromUtf8(d.boutons[i]));
      placer(Commande3[i], s, d.places[i][0], 6350, d.places[i][1], 375);
      mettrepolice(Commande3[i], s, arial, 8, true);
    }
    if (supprimer) {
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
  Etiquette2->move(Etiquette2->x() == 0 ? verspixels(s, 120) : Etiquette2->x(),
                   verspixels(s, 1560));
  placer(élève[0], s, 0, 1500, 435, 360);
  élève[0]->move(Etiquette2->x() + Etiquette2->width(), élève[0]->y());
}

// ---- States ------------------------------------------------------------------------------------

void inscription::défaut(QPushButton* b) {
  for (QPushButton* autre : findChildren<QPushButton*>())
    autre->setDefault(autre == b);
}

void inscription::choixgroupe() {
  Minuterie1.stop();
  retirerdossiercréé();
  indexédité = -1;
  liste.clear();
  choix.clear();
  Etiquette3->setText(fonction <= fonctionmodifier ? QStringLiteral("Nom des élèves")
                                                   : QStringLiteral("Liste des inscriptions"));
  Liste1->clear();
  Liste2->clear();
  Liste3->clear();
  Etiquette1[1]->hide();
  Etiquette4->hide();
  montrerséquences(false);
  for (QPushButton* b : Commande3)
    b->setEnabled(false);
  for (QPushButton* b : Commande4)
    b->setEnabled(false);
  for (QPushButton* b : {Importer, Exporter, PageGroupe})
    b->setEnabled(false);
  élève[0]->clear();
  viderformulaire();
  activerformulaire(false);

  auto* panneau = static_cast<PanneauGroupes*>(image2);
  panneau->groupes = groupescréés(s);
  panneau->update();
  const bool aucun = panneau->groupes.empty();
  Commande1->setEnabled(true);
  Commande2->setEnabled(true);
  défaut(Commande1);
  if (fonction == fonctionsupprimer)
    Commande4[0]->setEnabled(!aucun && s.niveauaccès == 2);
  if (fonction != fonctioninscrire && aucun) {
    Commande1->setEnabled(false);
    défaut(Commande2);
  }
  élève[0]->setEnabled(true);
  élève[0]->setFocus();
}

void inscription::ouvrirgroupe() {
  if (!vérifierfiche(s, 0, depuisQString(élève[0]->text()))) {
    exiger(0);
    return;
  }
  const int numéro = static_cast<int>(valeurchiffres(depuisQString(élève[0]->text()), 99));
  s.groupe = static_cast<int16>(numéro);
  s.groupetexte = (numéro < 10 ? "0" : "") + std::to_string(numéro);
  dossier = dossiernuméro(s, numéro);
  if (fonction == fonctioninscrire) {
    const std::optional<bool> créé = créerdossiergroupe(s, dossier);
    if (!créé) {
      élève[0]->setFocus();
      return;
    }
    if (*créé)
      dossiercréé = dossier;
  }
  s.dossiergroupe = dossier + séparateur;
  const ListeGroupe groupe = lireinscriptions(dossier);
  if (!groupe.existe) {
    groupeinconnu(s);
    élève[0]->clear();
    élève[0]->setFocus();
    return;
  }
  liste = groupe.inscriptions;
  choix.assign(liste.size(), false);
  if (groupe.tronquée)
    groupetronqué(s);
  remplirlistes();
  s.prénom.clear();
  s.nom.clear();
  Commande1->setEnabled(false);
  Commande2->setEnabled(false);
  if (fonction == fonctionsupprimer)
    Commande4[0]->setEnabled(false);

  if (fonction == fonctioninscrire && liste.size() >= static_cast<std::size_t>(élèvesmaximum)) {
    groupeplein(s);
    choixgroupe();
  } else if (fonction != fonctioninscrire && liste.empty()) {
    groupevide(s, numéro);
    choixgroupe();
  } else {
    Minuterie2.start();
  }
}

void inscription::remplirlistes() {
  QListWidget* cible = fonction == fonctioninscrire   ? Liste1
                       : fonction == fonctionmodifier ? Liste2
                                                      : Liste3;
  cible->clear();
  for (const Inscription& i : liste)
    cible->addItem(versQString(i.nom) +
                   (i.abîmée ? QStringLiteral(" (fichier abîmé)") : QString()));
  if (fonction == fonctionmodifier)
    Liste2->show();
  if (fonction >= fonctionsupprimer)
    Liste3->show();
}

void inscription::saisie() {
  Minuterie2.stop();
  const int compte = static_cast<int>(liste.size());
  if (fonction <= fonctionmodifier)
    Etiquette3->setText(QStringLiteral("Noms des") +
                        (compte > 1 ? QStringLiteral(" %1").arg(compte) : QString()) +
                        QStringLiteral(" élèves"));
  switch (fonction) {
  case fonctioninscrire:
    Etiquette1[1]->setText(QStringLiteral("Fiche d'inscription #%1").arg(compte + 1));
    Etiquette1[1]->adjustSize();
    Etiquette1[1]->show();
    activerformulaire(true);
    for (QPushButton* b : Commande3)
      b->setEnabled(true);
    Importer->setEnabled(true);
    défaut(nullptr);
    élève[1]->setFocus();
    break;
  case fonctionmodifier:
    indexédité = -1;
    Etiquette4->show();
    viderformulaire();
    activerformulaire(false);
    for (QPushButton* b : Commande3)
      b->setEnabled(false);
    for (QPushButton* b : Commande4)
      b->setEnabled(true);
    défaut(Commande4[0]);
    Liste2->setFocus();
    break;
  default:
    Etiquette4->show();
    for (std::size_t i = 0; i < 4; ++i)
      Commande3[i]->setEnabled(true);
    Exporter->setEnabled(true);
    PageGroupe->setEnabled(true);
    défaut(Commande3[0]);
    Liste3->setFocus();
    break;
  }
}

void inscription::quitterinscription() {
  if (parti)
    return;
  parti = true;
  retirerdossiercréé();
  initialiser(s);
  s.prénom.clear();
  s.nom.clear();
  s.reprisepermise = s.reprise;
  s.rangliste = 0;
  s.séquence = -1;
  s.sauvegarde = faux;
  fermerbilan(s);
  s.écrans->ouvrir(Écran::identification);
  s.écrans->fermer(Écran::inscription);
}

void inscription::retirerdossiercréé() {
  if (dossiercréé.empty())
    return;
  retirersivide(dossiercréé);
  dossiercréé.clear();
}

void inscription::autregroupe() {
  fermerbilan(s);
  Minuterie1.start();
}

void inscription::autresinscriptions() {
  fermerbilan(s);
  Liste3->clearSelection();
  std::fill(choix.begin(), choix.end(), false);
  Liste3->setFocus();
}

// ---- The form ----------------------------------------------------------------------------------

void inscription::exiger(int champ) {
  dire(messagefiche(champ, depuisQString(élève[static_cast<std::size_t>(champ)]->text())),
       Icône::information);
  élève[static_cast<std::size_t>(champ)]->setFocus();
}

std::optional<Fiche> inscription::lirefiche() {
  for (int champ = 1; champ <= 3; ++champ)
    if (!vérifierfiche(s, champ, depuisQString(élève[static_cast<std::size_t>(champ)]->text()))) {
      exiger(champ);
      return std::nullopt;
    }
  Fiche f;
  f.prénom = rogner(depuisQString(élève[1]->text()));
  f.nom = rogner(depuisQString(élève[2]->text()));
  élève[1]->setText(versQString(f.prénom));
  élève[2]->setText(versQString(f.nom));
  f.séquence = static_cast<int16>(valeurchiffres(depuisQString(élève[3]->text()), 99));
  // partdestables = 2 - the option chosen.
  f.partdestables = static_cast<int16>(2 - (Option1[0]->isChecked()   ? 0
                                            : Option1[1]->isChecked() ? 1
                                                                      : 2));
  f.reprisepermise = Option1[3]->isChecked() ? vrai : faux;
  return f;
}

bool inscription::formulairevide() const {
  return élève[1]->text().isEmpty() && élève[2]->text().isEmpty() && élève[3]->text().isEmpty();
}

void inscription::viderformulaire() {
  for (std::size_t i = 1; i < élève.size(); ++i)
    élève[i]->clear();
}

void inscription::activerformulaire(bool actif) {
  for (std::size_t i = 1; i < élève.size(); ++i)
    élève[i]->setEnabled(actif);
}

void inscription::passerauchamp(int champ) {
  élève[static_cast<std::size_t>(champ)]->setFocus();
}

void inscription::montrerséquences(bool visible) {
  image1->setVisible(visible);
  if (visible)
    image1->raise();
}

// ---- Buttons -----------------------------------------------------------------------------------

void inscription::commande3(int index) {
  switch (fonction) {
  case fonctioninscrire:
  case fonctionmodifier: {
    const bool enregistre = index == 0 || index == 2 || index == 4;
    if (enregistre && !(index != 0 && formulairevide())) {
      if (!(fonction == fonctioninscrire ? enregistrer() : enregistrermodification())) {
        élève[1]->setFocus();
        return;
      }
      if (fonction == fonctioninscrire && liste.size() >= static_cast<std::size_t>(élèvesmaximum)) {
        groupeplein(s);
        index = index == 4 ? 4 : 2;
      }
    }
    switch (index) {
    case 0:
      saisie();
      break;
    case 1:
      élève[1]->setFocus();
      break;
    case 2:
      choixgroupe();
      break;
    default:
      quitterinscription();
      break;
    }
    return;
  }
  case fonctionsupprimer:
    switch (index) {
    case 0:
      supprimerchoisies();
      break;
    case 1:
      supprimergroupeentier();
      break;
    case 2:
      choixgroupe();
      break;
    default:
      quitterinscription();
      break;
    }
    return;
  default:
    switch (index) {
    case 0:
      visualiser(false);
      break;
    case 1:
      visualiser(true);
      break;
    case 2:
      choixgroupe();
      break;
    default:
      quitterinscription();
      break;
    }
    return;
  }
}

bool inscription::enregistrer() {
  const std::optional<Fiche> f = lirefiche();
  if (!f)
    return false;
  // Another machine may have filled the group meanwhile.
  liste = lireinscriptions(dossier).inscriptions;
  if (liste.size() >= static_cast<std::size_t>(élèvesmaximum)) {
    remplirlistes();
    return true;
  }
  if (!inscrire(s, *f))
    return false;
  liste = lireinscriptions(dossier).inscriptions;
  remplirlistes();
  viderformulaire();
  return true;
}

bool inscription::enregistrermodification() {
  const std::optional<Fiche> f = lirefiche();
  if (!f || indexédité < 0)
    return false;
  const Modification fait =
      modifierinscription(s, liste[static_cast<std::size_t>(indexédité)].fichier, *f);
  if (fait == Modification::refusée)
    return false;
  if (fait == Modification::écrite) {
    liste = lireinscriptions(dossier).inscriptions;
    remplirlistes();
  }
  indexédité = -1;
  return true;
}

void inscription::choisirnom() {
  Etiquette4->hide();
  const int index = Liste2->currentRow();
  if (index < 0 || !Liste2->currentItem()->isSelected()) {
    aidechoixliste(s, " nom", "le", "", "");
    Liste2->setFocus();
    return;
  }
  if (!choisirinscription(s, liste[static_cast<std::size_t>(index)].fichier)) {
    Liste2->setFocus();
    return;
  }
  indexédité = index;
  élève[1]->setText(versQString(s.prénom));
  élève[2]->setText(versQString(s.nom));
  const int option = 2 - std::clamp<int>(s.partdestables, 0, 2);
  Option1[static_cast<std::size_t>(option)]->setChecked(true);
  Option1[s.reprisepermise != 0 ? 3 : 4]->setChecked(true);
  élève[3]->setText(QString::number(s.séquence));
  activerformulaire(true);
  for (QPushButton* b : Commande3)
    b->setEnabled(true);
  for (QPushButton* b : Commande4)
    b->setEnabled(false);
  défaut(nullptr);
  élève[1]->setFocus();
}

void inscription::annulerchoix() {
  Etiquette4->hide();
  for (QPushButton* b : Commande4)
    b->setEnabled(false);
  choixgroupe();
}

void inscription::dire(const std::string& texte, Icône icône) {
  s.écrans->message(texte, s.titre, icône, Boutons::ok);
}

void inscription::supprimerchoisies() {
  Etiquette4->hide();
  if (comptechoisies(choix) == 0) {
    aidechoixliste(s, "e inscription", "la", "e", "On peut effectuer plusieurs choix.");
    Liste3->setFocus();
    return;
  }
  if (questionchoisies(s, autravail(liste, choix)) != Réponse::oui) {
    Liste3->setFocus();
    return;
  }
  échecssuppression(s, supprimerinscriptions(liste, choix));
  // The list shows what is on disk: the deleted entries are gone, the others stay.
  liste = lireinscriptions(dossier).inscriptions;
  choix.assign(liste.size(), false);
  remplirlistes();
  Liste3->setFocus();
}

void inscription::supprimergroupeentier() {
  Etiquette4->hide();
  const std::vector<bool> tous(liste.size(), true);
  if (questiongroupe(s, autravail(liste, tous)) != Réponse::oui) {
    Liste3->setFocus();
    return;
  }
  const Suppression faite = supprimergroupe(dossier);
  if (!faite.échecs.empty()) {
    échecssuppression(s, faite);
    liste = lireinscriptions(dossier).inscriptions;
    choix.assign(liste.size(), false);
    remplirlistes();
    Liste3->setFocus();
    return;
  }
  choixgroupe();
}

void inscription::supprimertout() {
  if (questiontout(s) != Réponse::oui ||
      questiontoutconfirmée(s, décomptetouslesgroupes(s)) != Réponse::oui) {
    élève[0]->setFocus();
    return;
  }
  échecssuppression(s, supprimertouslesgroupes(s));
  choixgroupe();
}

void inscription::visualiser(bool toutlegroupe) {
  s.bilanélève = 0;
  if (toutlegroupe) {
    Liste3->selectAll();
    choix.assign(liste.size(), true);
  }
  s.travail4 = static_cast<int16>(comptechoisies(choix));
  if (s.travail4 == 0) {
    aidechoixliste(s, "e inscription", "la", "e", "On peut effectuer plusieurs choix.");
    Liste3->setFocus();
    return;
  }
  ouvrirbilan();
}

void inscription::importerliste() {
  if (importerlisteclasse(this, s, dossier)) {
    liste = lireinscriptions(dossier).inscriptions;
    remplirlistes();
    viderformulaire();
    if (liste.size() >= static_cast<std::size_t>(élèvesmaximum)) {
      groupeplein(s);
      choixgroupe();
      return;
    }
    saisie();
    return;
  }
  élève[1]->setFocus();
}

// The chosen registrations, or the whole group when none is chosen.
std::vector<InscriptionListe> inscription::choisiesoutoutes() const {
  const bool aucune = comptechoisies(choix) == 0;
  std::vector<InscriptionListe> choisies;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (aucune || (i < choix.size() && choix[i]))
      choisies.push_back({liste[i].nom, liste[i].fichier, true});
  return choisies;
}

void inscription::ouvrirbilan() {
  // The report, with bilanélève 0, takes this list's entries and ways back (ListeChoisie).
  publierinscriptions(s, liste);
  s.écrans->ouvrir(Écran::bilan);
}

// ---- Events ------------------------------------------------------------------------------------

void inscription::mousePressEvent(QMouseEvent*) {
  fermerbilan(s);
}

void inscription::mouseDoubleClickEvent(QMouseEvent*) {
  fermerbilan(s);
}

bool inscription::toucheschamp(int champ, QKeyEvent* touche) {
  const int k = touche->key();
  const bool entrée = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (champ == 0) {
    if (!Commande1->isEnabled())
      return true;
    if (entrée)
      Commande1->click();
    return entrée;
  }
  if (entrée || k == Qt::Key_Down) {
    if (!vérifierfiche(s, champ, depuisQString(élève[static_cast<std::size_t>(champ)]->text()))) {
      exiger(champ);
      return true;
    }
    if (champ < 3) {
      passerauchamp(champ + 1);
    } else {
      montrerséquences(false);
      (Option1[0]->isChecked()   ? Option1[0]
       : Option1[1]->isChecked() ? Option1[1]
                                 : Option1[2])
          ->setFocus();
    }
    return true;
  }
  if (k == Qt::Key_Up) {
    if (champ > 1)
      passerauchamp(champ - 1);
    return true;
  }
  return false;
}

bool inscription::eventFilter(QObject* objet, QEvent* événement) {
  if (événement->type() == QEvent::FocusIn) {
    montrerséquences(objet == élève[3] && fonction <= fonctionmodifier);
    return false;
  }
  if (événement->type() != QEvent::KeyPress)
    return false;
  auto* touche = static_cast<QKeyEvent*>(événement);
  for (std::size_t i = 0; i < élève.size(); ++i)
    if (objet == élève[i])
      return toucheschamp(static_cast<int>(i), touche);
  const bool entrée = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
  const bool tapé = !touche->text().isEmpty() && touche->text()[0].isPrint();
  for (std::size_t i = 0; i < Option1.size(); ++i) {
    if (objet != Option1[i])
      continue;
    if (tapé && i < 3)
      (Option1[4]->isChecked() ? Option1[4] : Option1[3])->setFocus();
    else if (tapé && Commande3[0]->isEnabled())
      Commande3[0]->setFocus();
    return entrée || tapé;
  }
  // Enter on a list presses its default button: "Choisir", or the first action of the list.
  QPushButton* défautliste = objet == Liste2   ? Commande4[0]
                             : objet == Liste3 ? Commande3[0]
                                               : nullptr;
  if (entrée && défautliste && défautliste->isEnabled()) {
    défautliste->click();
    return true;
  }
  return false;
}

} // namespace abaquix
