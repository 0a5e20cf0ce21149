/*
 * Prints a document or shows it in a preview window, using one painting routine for both. `setUp`
 * fixes paper and origin, then `paintPages` scales the painter to points and paints each chosen
 * page's lines and texts. Direct printing goes to the default printer unasked and falls back to
 * Qt's print dialog when there is none. The preview prints through that same dialog, on a printer
 * object of its own, so choices made there leave the preview as it is.
 */
#include "desktop/printing.h"

#include "base/numbers.h"
#include "desktop/conversion.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <utility>

namespace desktop {

namespace {

using namespace platform;

/// Fonts have whole pixel sizes, so one large font is scaled to each text's size.
constexpr int masterFontSize = 100;

void paint(QPainter& painter, const PagePath& path) {
    QPen pen(Qt::black, path.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!path.dashes.empty()) {
        QList<qreal> inPenWidths;
        // Qt counts dashes in pen widths: a dash of 3 with a pen of 0.5 becomes 6.
        for (const float length : path.dashes)
            inPenWidths.append(length / path.width);
        pen.setDashPattern(inPenWidths);
    }
    QPolygonF points;
    for (const PagePoint point : path.points)
        points.append({point.x, point.y});
    painter.setPen(pen);
    painter.drawPolyline(points);
}

void paint(QPainter& painter, const PageText& text) {
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(masterFontSize);
    font.setBold(text.bold);

    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(text.start.x, text.start.y);
    // Qt turns clockwise for positive angles, so the sign is reversed to turn the text
    // anticlockwise. Moving first makes `start` the pivot, and scaling last makes `stretch` act
    // across the line of writing, whatever its angle. Size 12 with stretch 1.5 scales by 0.12
    // along the line and 0.18 across it.
    painter.rotate(-base::degrees(text.angle));
    painter.scale(text.size / masterFontSize, text.stretch * text.size / masterFontSize);
    // One by one, since a character from a substitute font has another width.
    for (QPointF at; const QChar character : toQt(text.text)) {
        if (!character.isSpace())
            painter.drawText(at, QString(character));
        // Each character moves on by the same step, spaces included, so columns line up whichever
        // font supplies the glyph. The scaling above turns the step into `characterAdvance` times
        // the text's size.
        at.rx() += characterAdvance * masterFontSize;
    }
    painter.restore();
}

// Texts come last and so lie on top of the lines.
void paint(QPainter& painter, const Page& page) {
    for (const PagePath& path : page.paths)
        paint(painter, path);
    for (const PageText& text : page.texts)
        paint(painter, text);
}

/// Paints the pages that the printer is set to.
bool paintPages(QPrinter& printer, const Document& document) {
    constexpr qreal pointsPerInch = 72;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // From here on a unit is one point: at 600 dpi the factor is 600 / 72, about 8.33.
    painter.scale(printer.logicalDpiX() / pointsPerInch, printer.logicalDpiY() / pointsPerInch);
    const QPageRanges chosen = printer.pageRanges();
    bool begun = false;
    for (int number = 0; const Page& page : document.pages) {
        // An empty range means the whole document. The number is raised before the test, so
        // skipped pages count too.
        if (!chosen.contains(++number) && !chosen.isEmpty())
            continue;
        // A printer starts with a page ready, so a new one is asked for only between painted
        // pages. With range 2-3 of four pages, page 2 goes on the first sheet and `newPage` is
        // called once, before page 3.
        if (std::exchange(begun, true) && !printer.newPage())
            return false;
        paint(painter, page);
    }
    // The painter must end first, as that is what finishes the job; the state is read afterwards.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

void setUp(QPrinter& printer, const Document& document) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Full page puts the origin at the corner of the paper instead of the printable area, which
    // the pages' coordinates count from.
    printer.setFullPage(true);
    printer.setDocName(toQt(document.title));
}

/// False when the printer fails; a user who cancels has no failure.
bool printAfterAsking(const Document& document, QWidget* parent) {
    // The dialog is Qt's own. The translator takes itself out again when it ends.
    QTranslator german;
    // If the translation cannot be loaded, the dialog appears untranslated and printing goes on.
    if (german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&german);
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, document);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Drucken");
    dialog.setMinMax(1, static_cast<int>(document.pages.size()));
    return dialog.exec() != QDialog::Accepted || paintPages(printer, document);
}

class PreviewWindow final : public QDialog {
public:
    PreviewWindow(const Document& document, std::string_view note) : document_(document) {
        setWindowTitle(toQt(document.title) + " - Druckvorschau");
        setWindowFlag(Qt::Window);
        setUp(printer_, document);
        // The preview widget records what is painted on its printer, so nothing reaches paper
        // here.
        connect(&pages_, &QPrintPreviewWidget::paintRequested, [this] { paintPages(printer_, document_); });
        connect(&pages_, &QPrintPreviewWidget::previewChanged, [this] { showPageNumber(); });
        addCommands();
        note_.setTextFormat(Qt::PlainText);
        note_.setTextInteractionFlags(Qt::TextSelectableByMouse);
        note_.setText(toQt(note));
        note_.setWordWrap(true);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&commands_);
        layout->addWidget(&pages_, 1);
        layout->addWidget(&note_);
        pages_.fitToWidth();
        // On a desktop with 1920 x 1040 available, the bound is 1728 x 936 and the window becomes
        // 900 x 936.
        resize(QSize(900, 1100).boundedTo(QApplication::primaryScreen()->availableSize() * 0.9));
    }

private:
    void addCommands() {
        commands_.addAction("Drucken …", QKeySequence::Print, [this] { print(); });
        commands_.addSeparator();
        commands_.addAction("Zurück", QKeySequence(Qt::Key_PageUp), [this] { turnPages(-1); });
        commands_.addWidget(&pageNumber_);
        commands_.addAction("Weiter", QKeySequence(Qt::Key_PageDown), [this] { turnPages(1); });
        commands_.addSeparator();
        commands_.addAction("Größer", QKeySequence(Qt::Key_Plus), [this] { pages_.zoomIn(); });
        commands_.addAction("Kleiner", QKeySequence(Qt::Key_Minus), [this] { pages_.zoomOut(); });
        commands_.addAction("Ganze Seite", [this] { pages_.fitInView(); });
        commands_.addAction("Seitenbreite", [this] { pages_.fitToWidth(); });
        commands_.addSeparator();
        commands_.addAction("Schließen", [this] { accept(); });
    }

    void print() {
        if (!printAfterAsking(document_, this))
            QMessageBox::critical(this, "Fehler", "Die Liste konnte nicht gedruckt werden.");
    }

    // Pages count from 1. Qt ignores a number outside the document, so turning past either end
    // does nothing.
    void turnPages(int count) {
        pages_.setCurrentPage(pages_.currentPage() + count);
        showPageNumber();
    }

    void showPageNumber() {
        pageNumber_.setText(QString(" Blatt %1 von %2 ").arg(pages_.currentPage()).arg(pages_.pageCount()));
    }

    // The document is held by reference and must outlive the window, which `previewDocument`
    // ensures by waiting in `exec`. The order of the members matters: they are destroyed in
    // reverse, so `pages_` goes before its printer and `pageNumber_` before the toolbar, which
    // would otherwise delete it as its own child.
    const Document& document_;
    QPrinter printer_{QPrinter::HighResolution};
    QToolBar commands_;
    QLabel pageNumber_;
    QLabel note_;
    QPrintPreviewWidget pages_{&printer_};
};

}

void previewDocument(const Document& document, std::string_view note) {
    PreviewWindow window(document, note);
    window.show();
    window.activateWindow();
    window.exec();
}

bool printDocument(const Document& document) {
    // Cancelling the dialog counts as success, so false means that printing failed.
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        return printAfterAsking(document, nullptr);
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, document);
    return paintPages(printer, document);
}

}
