// The floor of the whole road: the smallest program that starts Qt's GUI layer and writes a one-page PDF.
// floor_page FILE

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    // Without a window the PDF needs no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, argv);
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    painter.drawText(QPointF(100, 100), "Tessora");
    return painter.end() ? EXIT_SUCCESS : EXIT_FAILURE;
}
