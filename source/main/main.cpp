// Talvern: the program's entry point.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    return qapp.exec();
}
