// The bare Qt window the start-up benchmark holds the program against: an empty window over the
// whole screen, as the title picture's is, that prints the steady clock once its first paint is
// done (as the program does under ABAQUIX_FIRST_PAINT) and ends.

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FenetreNue final : public QWidget {
public:
  FenetreNue() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}

protected:
  void paintEvent(QPaintEvent*) override {
    if (peinte)
      return;
    peinte = true;
    QTimer::singleShot(0, [] {
      std::printf("%lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count()));
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

private:
  bool peinte = false;
};

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  FenetreNue fenêtre;
  fenêtre.setGeometry(QGuiApplication::primaryScreen()->geometry());
  fenêtre.show();
  return QApplication::exec();
}
