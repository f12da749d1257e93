// The reference for start-up timings: a bare Qt window titled "Bare Qt window".

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Bare Qt window"));
    w.resize(600, 61);
    w.show();
    return app.exec();
}
