#pragma once
// Answers the message boxes a screen test provokes: each one is recorded (caption, text, icon),
// then closed with the next planned button, or its default one.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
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

  void répondre() {
    auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boîte || !boîte->isVisible())
      return;
    vues.push_back({boîte->windowTitle(), boîte->text(), boîte->icon()});
    QAbstractButton* bouton = nullptr;
    if (!réponses.empty()) {
      bouton = boîte->button(réponses.front());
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
