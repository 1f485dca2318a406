#pragma once
// Answers the message boxes a screen test provokes: each one is recorded (caption, text, icon),
// then closed with the next planned button, or its default one.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <map>
#include <vector>

namespace abaquix::test {

class BoîtesMessages {
public:
  struct Vue {
    QString légende, texte;
    QMessageBox::Icon icône;
  };

  std::vector<Vue> vues;
  std::deque<QMessageBox::StandardButton> réponses;

  BoîtesMessages() {
    QObject::connect(&minuterie, &QTimer::timeout, [this] { répondre(); });
    minuterie.start(5);
  }

  QStringList textes() const {
    QStringList liste;
    for (const Vue& vue : vues)
      liste << vue.texte;
    return liste;
  }

private:
  QTimer minuterie;

  // The program's boxes carry French buttons of their own, not Qt's standard ones.
  static QAbstractButton* boutonfrançais(QMessageBox* boîte, QMessageBox::StandardButton voulu) {
    static const std::map<QMessageBox::StandardButton, QString> textes{
        {QMessageBox::Ok, QStringLiteral("OK")},
        {QMessageBox::Yes, QStringLiteral("&Oui")},
        {QMessageBox::No, QStringLiteral("&Non")},
        {QMessageBox::Retry, QStringLiteral("&Réessayer")},
        {QMessageBox::Cancel, QStringLiteral("&Annuler")}};
    for (QAbstractButton* bouton : boîte->buttons())
      if (textes.contains(voulu) && bouton->text() == textes.at(voulu))
        return bouton;
    return boîte->button(voulu);
  }

  void répondre() {
    auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boîte || !boîte->isVisible())
      return;
    vues.push_back({boîte->windowTitle(), boîte->text(), boîte->icon()});
    QAbstractButton* bouton = nullptr;
    if (!réponses.empty()) {
      bouton = boutonfrançais(boîte, réponses.front());
      réponses.pop_front();
    }
    if (!bouton && boîte->defaultButton())
      bouton = boîte->defaultButton();
    if (!bouton)
      bouton = boîte->buttons().value(0);
    bouton->click();
  }
};

} // namespace abaquix::test
