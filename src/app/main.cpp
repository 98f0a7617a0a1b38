#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("星砾工房ⅡDX Version 1.50"));
    w.show();
    return app.exec();
}
