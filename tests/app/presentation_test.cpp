// What a person sees: row cards, the empty-list invitation, the icon, the banner, the About
// dialog and the style sheet, checked at the pixels that matter.
#include "app/app_icon.h"
#include "app/brand.h"
#include "app/brand_banner.h"
#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/fonts.h"
#include "app/properties_panel.h"
#include "app/records.h"
#include "app/style.h"
#include "app/translations.h"
#include "app/window.h"
#include "app_fixtures.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// Every painted row is this wide and 40 high. The checks below count on the card filling x 3 to
// 396 and y 4 to 35 of it, so their probe positions change with this value.
constexpr int ROW_WIDTH = 400;

// Paints row `row` of `list` into an image the size of one row.
QImage paint_row(FileList& list, int row, bool selected) {
    // The delegate is called directly, so no window has to be shown. The image starts in a colour
    // of its own, #fcfaf8, by which a test can tell the pixels the delegate left alone.
    QImage image(ROW_WIDTH, 40, QImage::Format_ARGB32);
    image.fill(QColor("#fcfaf8"));
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, ROW_WIDTH, 40);
    option.state = QStyle::State_Enabled;
    // A selected row is painted as if it had the keyboard focus too.
    if (selected)
        option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
    return image;
}

void add_row(FileList& list, const QString& name) {
    // The delegate is given its data through the record under Qt::UserRole, here with a path made
    // up from the name. addItem hands the item to the list, which deletes it.
    auto* item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, QVariant::fromValue(FileRecord{"/docs/" + name, 1, "1 KB"}));
    list.addItem(item);
}

// Whether any pixel of `rect` differs from `background`.
bool has_ink(const QImage& image, const QRect& rect, QColor background) {
    // QRect's right and bottom are the last pixels inside it, hence <=. One pixel that differs at
    // all is enough, even the faint edge of a smoothed letter, and an empty rectangle has no ink.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != background)
                return true;
        }
    }
    return false;
}

// Where a row's number stands: x 43 to 78, between the drag handle and the name, which starts at
// 79. The rows y 6 to 33 leave out the card's outline.
QRect number_area() {
    return QRect(3 + 40, 6, 76 - 40, 28);
}

} // namespace

// Qt Test runs each private slot as a test, with initTestCase once before them and a _data slot
// ahead of the test it feeds. Every test builds its own list or window. The style sheet is shared
// by the whole application, so the tests that set it clear it again at their end, and the others
// paint without it.
class PresentationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The substitutes have to be in place before any text is measured or painted, since several
    // tests compare exact pixels and widths.
    void initTestCase() { install_font_substitutes(); }
    void rowsAreCardsWithTheirColours();
    void rowNumbersHaveAtLeastTwoDigits();
    void longNamesStayInsideTheNameArea();
    void namesStartAfterTheWidestNumber_data();
    void namesStartAfterTheWidestNumber();
    void anEmptyListInvitesDrops();
    void iconIsDrawnOnTheGridAtAnySize();
    void bannerFitsTheWordmark();
    void aboutDialogIsNewOnEveryPress();
    void styleSheetHoldsTheRulesInOrder();
    void oneClearFocusMarkAndNoHiddenTabStops();
    void disabledMenuItemsLookDisabled();
    void everyControlHasANameForScreenReaders();
    void pageChoicesReadInTheirPluralForm();
};

// Reads single pixels at places where the card, its outline and the space around it must each show
// a known colour, once unselected and once selected.
void PresentationTest::rowsAreCardsWithTheirColours() {
    FileList list;
    add_row(list, "a.pdf");
    // The height of 40 is the one paint_row uses for its image and its rectangle.
    QCOMPARE(list.itemDelegate()->sizeHint({}, list.model()->index(0, 0)), QSize(300, 40));
    for (bool selected : {false, true}) {
        const QImage image = paint_row(list, 0, selected);
        // Inside the card, right of the name area: the fill.
        QCOMPARE(image.pixelColor(ROW_WIDTH - 10, 20), QColor(selected ? "#fff2e8" : "#ffffff"));
        // The drag handle's braille glyph is drawn (from a fallback font where needed).
        QVERIFY(has_ink(image, QRect(3 + 12, 10, 14, 20), image.pixelColor(ROW_WIDTH - 10, 20)));
        // Outside the card: untouched.
        QCOMPARE(image.pixelColor(1, 20), QColor("#fcfaf8"));
        // Row y 1 lies above the card, which starts at y 4.
        QCOMPARE(image.pixelColor(200, 1), QColor("#fcfaf8"));
        // The outline on the card's top edge leans to its colour: warm when selected.
        const QColor edge = image.pixelColor(200, 4);
        // The outline is smoothed, so its exact colour is not fixed here. A warm edge must have
        // red ahead of blue by more than 20; for a cool one it is enough that blue leads.
        if (selected)
            QVERIFY2(edge.red() > edge.blue() + 20, qPrintable(edge.name()));
        else
            QVERIFY2(edge.blue() > edge.red(), qPrintable(edge.name()));
    }
}

void PresentationTest::rowNumbersHaveAtLeastTwoDigits() {
    // The argument is a row index from 0 and the text counts from 1: index 8 reads "09" and 9
    // reads "10". Two digits are the least, not the most, so 99 reads "100".
    QCOMPARE(row_number_text(0), QString("01"));
    QCOMPARE(row_number_text(8), QString("09"));
    QCOMPARE(row_number_text(9), QString("10"));
    QCOMPARE(row_number_text(99), QString("100"));

    FileList list;
    // A hundred rows, so that index 99 exists and a number of three digits is painted as well.
    for (int i = 0; i < 100; ++i)
        add_row(list, QString("f%1.pdf").arg(i));
    for (int row : {0, 8, 9, 99}) {
        // The same text drawn by hand with the same font at the same place.
        QImage expected(ROW_WIDTH, 40, QImage::Format_ARGB32);
        // White is the fill of an unselected card. Only the number area is compared, so the
        // outline, the handle and the name need not be drawn here.
        expected.fill(QColor("#ffffff"));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor("#bb4509"));
        painter.setFont(painted_font("Segoe UI", 12, QFont::Bold));
        // adjusted moves only the left edge, from 3 to 43. The text is centred in the card's
        // height of 32, not in the row's 40.
        painter.drawText(QRect(3, 4, ROW_WIDTH - 6, 32).adjusted(40, 0, 0, 0), Qt::AlignVCenter,
                         row_number_text(row));
        // Ends the drawing before the image is read.
        painter.end();
        const QImage drawn = paint_row(list, row, false);
        // The match is exact, so a change of font, size, weight, colour or position in the
        // delegate has to be made above too.
        QCOMPARE(drawn.copy(number_area()), expected.copy(number_area()));
    }
}

void PresentationTest::longNamesStayInsideTheNameArea() {
    FileList list;
    add_row(list, "Annual report of the regional planning committee for the year 2026 "
                  "including every appendix.pdf");
    const QImage image = paint_row(list, 0, false);
    // The area is 400 - 6 - 76 - 18 = 300 pixels wide, from x 79 to 378.
    const QRect name_area(3 + 76, 6, ROW_WIDTH - 6 - 76 - 18, 28);
    // Narrows the area to its first 20 pixels: the name must start at the left edge, however long
    // it is.
    QVERIFY(has_ink(image, name_area.adjusted(0, 0, -name_area.width() + 20, 0), "#ffffff"));
    // The strip from x 379 to 393 must stay blank. It stops short of the card's right edge at 396,
    // where the outline would count as ink.
    const QRect beyond(name_area.right() + 1, 8, 18 - 3, 24);
    QVERIFY(!has_ink(image, beyond, "#ffffff"));

    // Middle elision keeps the start and the extension.
    const QString shown = QFontMetrics(painted_font("Segoe UI", 11, QFont::DemiBold))
                              .elidedText(list.item(0)->text(), Qt::ElideMiddle, name_area.width());
    QVERIFY(shown.startsWith("Annual"));
    QVERIFY(shown.endsWith("appendix.pdf"));
    // 0x2026 is the ellipsis that elidedText puts in place of the part it leaves out.
    QVERIFY(shown.contains(QChar(0x2026)));
}

// Row counts on both sides of the change: numbers of up to three digits fit before the usual place
// of the name, while four and five digits must push it to the right.
void PresentationTest::namesStartAfterTheWidestNumber_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("9 rows") << 9;
    QTest::newRow("999 rows") << 999;
    QTest::newRow("1000 rows") << 1000;
    QTest::newRow("10000 rows") << 10000;
}

void PresentationTest::namesStartAfterTheWidestNumber() {
    QFETCH(int, rows);
    FileList list;
    for (int i = 0; i < rows; ++i)
        add_row(list, "Wide.pdf");
    // The last row carries the highest number, so it is among the widest.
    const QImage image = paint_row(list, rows - 1, false);
    // The number's ink is warm (#bb4509), the name's dark blue (#18243b).
    int number_right = -1;
    int name_left = ROW_WIDTH;
    for (int y = 6; y < 34; ++y) {
        // Starting at x 43 leaves the drag handle out, and y 6 to 33 leaves out the outline at the
        // top and bottom.
        for (int x = 3 + 40; x < ROW_WIDTH; ++x) {
            // In #bb4509 red leads blue by 178, and in #18243b blue leads red by 35 with red at
            // 24. The limits sit below these, so partly smoothed pixels count too, while the red
            // limit of 150 keeps pale bluish ones from passing as the name.
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.blue() + 40)
                number_right = std::max(number_right, x);
            else if (c.blue() > c.red() + 10 && c.red() < 150)
                name_left = std::min(name_left, x);
        }
    }
    QVERIFY(number_right > 3 + 40);
    // At least four clear columns must lie between the number and the name.
    QVERIFY2(number_right + 4 < name_left,
             qPrintable(
                 QString("number ends at %1, name starts at %2").arg(number_right).arg(name_left)));
    // Below a thousand rows the name keeps its place.
    if (rows < 1000)
        QVERIFY(name_left >= 3 + 76 && name_left <= 3 + 76 + 3);
}

void PresentationTest::anEmptyListInvitesDrops() {
    FileList list;
    list.resize(500, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Looks for ink in five strips, each 120 wide and 8 high, around the middle of the image. The
    // offsets -37, 0 and 32 are where the invitation is drawn, while 60 and -80 lie below and
    // above it. The background is read from the image itself, so the disabled look needs no colour
    // of its own.
    const auto bands = [&](const QImage& image) {
        const QColor background = image.pixelColor(5, 5);
        const int centre = image.height() / 2;
        const int middle = image.width() / 2;
        const auto band = [&](int y) {
            return has_ink(image, QRect(middle - 60, y - 4, 120, 8), background);
        };
        return QList<bool>{band(centre - 37), band(centre), band(centre + 32), band(centre + 60),
                           band(centre - 80)};
    };
    const QImage empty = list.viewport()->grab().toImage();
    QCOMPARE(bands(empty), QList<bool>({true, true, true, false, false}));
    // Disabled while the window works, it takes no drops, so it invites none.
    list.setEnabled(false);
    QCOMPARE(bands(list.viewport()->grab().toImage()),
             QList<bool>({false, false, false, false, false}));
    // Enabled again first, so that the missing invitation below is due to the row and not to the
    // disabled state.
    list.setEnabled(true);

    add_row(list, "a.pdf");
    const QImage filled = list.viewport()->grab().toImage();
    // Only the three strips that held the invitation are compared. The single row at the top ends
    // well above them.
    QCOMPARE(bands(filled).mid(0, 3), QList<bool>({false, false, false}));
}

void PresentationTest::iconIsDrawnOnTheGridAtAnySize() {
    // The points on the large icon are matched on the small one at half the coordinates: 4,32
    // becomes 2,16 and 45,48 becomes 22,24. An icon drawn at a fixed size would miss them.
    const QImage big = app_icon_pixmap(64).toImage();
    QCOMPARE(big.size(), QSize(64, 64));
    QCOMPARE(big.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(big.pixelColor(63, 63).alpha(), 0);
    QCOMPARE(big.pixelColor(4, 32), QColor("#bb4509"));
    QCOMPARE(big.pixelColor(19, 20), QColor("#ffc499"));
    QCOMPARE(big.pixelColor(45, 48), QColor("#ffffff"));
    // Accent colour at y 31 and white at y 34 in the same column pin down the edge between them to
    // within three pixels.
    QCOMPARE(big.pixelColor(35, 31), QColor("#bb4509"));
    QCOMPARE(big.pixelColor(35, 34), QColor("#ffffff"));

    const QImage small = app_icon_pixmap(32).toImage();
    QCOMPARE(small.size(), QSize(32, 32));
    QCOMPARE(small.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(small.pixelColor(2, 16), QColor("#bb4509"));
    QCOMPARE(small.pixelColor(22, 24), QColor("#ffffff"));
    // Only the red channel is compared at this size; green and blue may differ here.
    QCOMPARE(small.pixelColor(17, 15).red(), QColor("#bb4509").red());
    QVERIFY(!app_icon().isNull());
}

void PresentationTest::bannerFitsTheWordmark() {
    QFont font("Arial");
    font.setWeight(QFont::Black);
    font.setPixelSize(60); // far too wide at first
    // The result must be the largest size that fits: the word is no wider than 172 pixels, and one
    // pixel size more makes it too wide.
    const QFont fitted = fit_wordmark(font, 172);
    const QString word = "VantroSolmek";
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(word) <= 172);
    QFont bigger = fitted;
    bigger.setPixelSize(fitted.pixelSize() + 1);
    QVERIFY(QFontMetrics(bigger).horizontalAdvance(word) > 172);

    // Without the artwork the square stays empty and the lettering is still drawn.
    BrandBanner banner;
    QVERIFY(banner.art.isNull()); // no assets/ beside the test program
    QCOMPARE(banner.size(), QSize(260, 88));
    QImage image(banner.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, which render would otherwise fill in,
    // so the image stays white wherever the banner itself paints nothing.
    banner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The square for the artwork is 78 by 78 with 5 pixels above and below, 88 in all. Both lines
    // of lettering are looked for to the right of it.
    QVERIFY(!has_ink(image, QRect(0, 5, 78, 78), Qt::white));
    QVERIFY(has_ink(image, QRect(86, 15, 60, 30), Qt::white));
    QVERIFY(has_ink(image, QRect(87, 52, 100, 10), Qt::white));

    // The committed artwork holds the mark in the square the banner draws.
    QImage art(QStringLiteral(TANDREL_ARTWORK));
    // An image that failed to load has a width of 0 and is caught here, before any pixel is read.
    QVERIFY(art.width() >= 713 && art.height() >= 607);
    QVERIFY(has_ink(art, QRect(395 + 150, 292 + 150, 10, 10), Qt::transparent));
}

void PresentationTest::aboutDialogIsNewOnEveryPress() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QTest::mouseClick(ui(window).about, Qt::LeftButton);
    // A QPointer turns null if the dialog is deleted, so it can still be compared after the dialog
    // has been closed.
    QPointer<QDialog> first = about_dialog(window);
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->windowTitle(), QString("About Tandrel"));
    QCOMPARE(first->windowModality(), Qt::WindowModal);
    // The same minimum and maximum make the width fixed.
    QCOMPARE(first->minimumWidth(), 400);
    QCOMPARE(first->maximumWidth(), 400);
    QStringList texts;
    for (QLabel* label : first->findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY(texts.contains("Tandrel"));
    QVERIFY(texts.contains("Version " TANDREL_VERSION));
    QVERIFY(texts.contains("A simple problem solved by Vantro Solmek."));
    // The licence, and every library named with its own.
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.contains("GNU General Public License, version 3 or any later version") &&
               text.contains("GPL-3.0-or-later");
    }));
    auto* built_with = first->findChild<QLabel*>("libraryLicences");
    QVERIFY(built_with);
    // As plain text, nothing in a library's name or licence can be taken for markup.
    QCOMPARE(built_with->textFormat(), Qt::PlainText);
    const QList<LibraryLicence> libraries = library_licences();
    for (const char* library : {"Qt", "qpdf", "poppler", "libjpeg-turbo", "zlib", "FreeType"}) {
        // Matches the start of the name only, so an entry may have more after it. The label must
        // then show that full name with its licence in brackets.
        const auto named =
            std::find_if(libraries.begin(), libraries.end(), [&](const LibraryLicence& entry) {
                return entry.name.startsWith(QLatin1String(library));
            });
        QVERIFY2(named != libraries.end(), library);
        QVERIFY2(!named->licence.isEmpty(), library);
        QVERIFY2(built_with->text().contains(named->name + " (" + named->licence + ")"), library);
    }
    const auto links = first->findChildren<QLabel*>();
    int external = 0;
    for (QLabel* label : links) {
        // A label that opens links must hold one of the two addresses, and there must be exactly
        // two such labels, so a further link in the dialog fails the test.
        if (label->openExternalLinks()) {
            ++external;
            QVERIFY(label->text().contains("href=\"" + YOUTUBE_URL + "\"") ||
                    label->text().contains("href=\"mailto:" + MAKER_EMAIL + "\""));
        }
    }
    QCOMPARE(external, 2);
    QCOMPARE(first->findChildren<BrandBanner*>().size(), 1);

    const auto buttons = first->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QTest::mouseClick(ui(window).about, Qt::LeftButton);
    // Holds whether the first dialog is merely hidden or already deleted: the new one must exist
    // and be another object.
    QVERIFY(about_dialog(window) && about_dialog(window) != first);
    about_dialog(window)->accept();
}

void PresentationTest::styleSheetHoldsTheRulesInOrder() {
    // One rule a line, each a selector and its block.
    for (const QString& rule : STYLE.split('\n'))
        QVERIFY2(rule.contains(" { ") && rule.endsWith(" }"), qPrintable(rule));

    // The object names the rules rely on are set on the widgets they dress.
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    QStringList names;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Names that start with qt_ belong to Qt's own inner widgets, such as the viewport of a
        // scroll area.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            names.append(widget->objectName());
    }
    // Sorted so that the order of the widgets in the window does not matter. Capitals sort before
    // small letters, which puts "cardScroller" ahead of "cards". Repeated names stay in, so the
    // number of cards and sections is checked as well.
    names.sort();
    QCOMPARE(names, QStringList({"brandCard", "card", "card", "cardScroller", "cards", "disclosure",
                                 "fileList", "primary", "section", "section", "steps", "title"}));

    // The list shows when it has the keyboard: its border turns to the accent colour.
    qApp->setStyleSheet(STYLE);
    window.show();
    // A widget gets the keyboard focus only in the active window, so the focus checks wait for
    // that.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Takes a new picture at each call and reads the outermost column at half height, where the
    // border is.
    const auto border = [&] {
        return ui(window).files->grab().toImage().pixelColor(0, ui(window).files->height() / 2);
    };
    // Puts the focus on another control first, for a picture of the list without it. The two
    // limits, under 40 and over 80, lie well apart, so a faint change of colour does not pass.
    ui(window).add->setFocus();
    QVERIFY2(border().red() < border().blue() + 40, qPrintable(border().name()));
    ui(window).files->setFocus();
    QVERIFY2(border().red() > border().blue() + 80, qPrintable(border().name()));

    // What the rules do, as painted, away from any text: the window, a card, the list, a
    // button, a disabled button, and the primary button, disabled while there is nothing to
    // merge and in its accent colour once there is.
    ui(window).files->clearFocus();
    // Four pixels in from the left is past the border and still before the text.
    const auto fill = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(4, image.height() / 2).name();
    };
    QCOMPARE(window.grab().toImage().pixelColor(2, 2).name(), QString("#f3f6fb"));
    QCOMPARE(fill(window.findChild<QFrame*>("card")), QString("#ffffff"));
    QCOMPARE(fill(ui(window).files), QString("#fcfaf8"));
    QCOMPARE(fill(ui(window).add), QString("#f7f9fc"));
    // A text field looks disabled while it is, like a button.
    QCOMPARE(fill(ui(window).custom), QString("#fafbfe"));
    // Nothing in this window disables the field at this point, so the test does it by hand and
    // then undoes it.
    ui(window).custom->setEnabled(false);
    QCOMPARE(fill(ui(window).custom), QString("#f1f3f7"));
    ui(window).custom->setEnabled(true);
    // With no files there is no row to move, so this button serves as the disabled one.
    QVERIFY(!ui(window).up->isEnabled());
    QCOMPARE(fill(ui(window).up), QString("#f1f3f7"));
    QVERIFY(!ui(window).merge->isEnabled());
    QCOMPARE(fill(ui(window).merge), QString("#eee3dc"));
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    // The added files are taken in while events run, so the button is read only once the window is
    // idle.
    QVERIFY(wait_idle(window));
    QVERIFY(ui(window).merge->isEnabled());
    QCOMPARE(fill(ui(window).merge), QString("#bb4509"));
    qApp->setStyleSheet(QString());
}

void PresentationTest::oneClearFocusMarkAndNoHiddenTabStops() {
    qApp->setStyleSheet(STYLE);
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Two files enable MERGE FILES. While disabled it could neither take the focus nor be a Tab
    // stop.
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));

    // Every Tab stop is a control that shows it has the keyboard.
    ui(window).about->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    // Follows Tab from the About button until it comes back to a widget already seen; the limit of
    // 40 ends the walk if it never does.
    for (int i = 0; i < 40 && !stops.contains(QApplication::focusWidget()); ++i) {
        QWidget* now = QApplication::focusWidget();
        stops.append(now);
        // The disclosure is a QToolButton and the list is no button at all, so these two are
        // recognised as objects and not by class.
        QVERIFY2(qobject_cast<QPushButton*>(now) || qobject_cast<QLineEdit*>(now) ||
                     qobject_cast<QCheckBox*>(now) || now == ui(window).files ||
                     now == window.properties_panel()->disclosure(),
                 now->metaObject()->className());
        QTest::keyClick(now, Qt::Key_Tab);
    }
    // Shows that the walk got as far as these two; a short loop among a few controls would pass
    // the checks above.
    QVERIFY(stops.contains(ui(window).merge) && stops.contains(ui(window).filename));

    // A focused button shows its accent border and nothing of the style's own focus frame,
    // which Fusion draws in its saturated mid-blue highlight.
    const auto saturated_blue = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.hsvSaturation() > 140 && c.hsvHue() > 180 && c.hsvHue() < 240 &&
                         c.lightness() > 90;
            }
        }
        return count;
    };
    ui(window).add->setFocus(Qt::TabFocusReason);
    const QImage add = ui(window).add->grab().toImage();
    QCOMPARE(saturated_blue(add), 0);
    QCOMPARE(add.pixelColor(1, add.height() / 2), QColor("#bb4509"));

    // MERGE FILES: a dark ring around the orange, not a faint dotted line.
    ui(window).add->setFocus(Qt::TabFocusReason);
    QImage merge = ui(window).merge->grab().toImage();
    QCOMPARE(merge.pixelColor(1, merge.height() / 2), QColor("#bb4509"));
    ui(window).merge->setFocus(Qt::TabFocusReason);
    merge = ui(window).merge->grab().toImage();
    QCOMPARE(saturated_blue(merge), 0);
    // Probes the left, top and right edges, each one pixel in. The orange #bb4509 has a lightness
    // of 98, so a limit of 80 is met only by a darker ring.
    for (const QPoint edge : {QPoint(1, merge.height() / 2), QPoint(merge.width() / 2, 1),
                              QPoint(merge.width() - 2, merge.height() / 2)})
        QVERIFY2(merge.pixelColor(edge).lightness() < 80,
                 qPrintable(merge.pixelColor(edge).name()));

    // The check box: the same accent frame with the keyboard, none without.
    const auto check_box_edge = [&] {
        const QImage image = ui(window).double_sided->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    QVERIFY(check_box_edge() != QColor("#bb4509"));
    ui(window).double_sided->setFocus(Qt::TabFocusReason);
    QCOMPARE(check_box_edge(), QColor("#bb4509"));
    // So does the document properties' disclosure.
    QToolButton* disclosure = window.properties_panel()->disclosure();
    const auto disclosure_edge = [&] {
        const QImage image = disclosure->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    QVERIFY(disclosure_edge() != QColor("#bb4509"));
    disclosure->setFocus(Qt::TabFocusReason);
    QCOMPARE(disclosure_edge(), QColor("#bb4509"));
    qApp->setStyleSheet(QString());
}

void PresentationTest::disabledMenuItemsLookDisabled() {
    qApp->setStyleSheet(STYLE);
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.add_paths({make_pdf(temp, "a.pdf"), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));

    QMenu* menu = ui(window).arrange->menu();
    // Despite its name, undo holds the Redo entry, the disabled example; reverse is the enabled
    // one. Both are found by their English text, and an entry that is missing stays null and is
    // caught below.
    QAction* undo = nullptr;
    QAction* reverse = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == "Redo")
            undo = action; // nothing to redo after an add
        if (action->text() == "Reverse order")
            reverse = action;
    }
    QVERIFY(undo && reverse && !undo->isEnabled() && reverse->isEnabled());
    // popup returns at once, where exec would wait until the menu closes and hold up the test.
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    // The darkest ink of an item, and whether it shows a highlight behind it.
    struct Item {
        int darkest;
        bool lit;
    };
    // Grabs the whole menu at each call, because the highlight moves between calls, and looks only
    // at the pixels of one entry.
    const auto item = [&](QAction* action) {
        const QImage image = menu->grab().toImage();
        const QRect rect = menu->actionGeometry(action);
        Item seen{255, false};
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                seen.darkest = std::min(seen.darkest, c.lightness());
            }
        }
        // Two pixels in from the left, at half height, is beside the text, so any colour but white
        // there is a highlight.
        const QColor behind = image.pixelColor(rect.left() + 2, rect.center().y());
        seen.lit = behind != QColor("#ffffff");
        return seen;
    };
    // Both entries are measured before either is made active, so these values are for plain, unlit
    // entries.
    const Item enabled = item(reverse);
    QVERIFY(!enabled.lit);
    const Item disabled = item(undo);
    QVERIFY(!disabled.lit);
    // Greyed: its darkest ink well lighter than an enabled item's.
    QVERIFY2(disabled.darkest > enabled.darkest + 60,
             qPrintable(QString("%1 %2").arg(disabled.darkest).arg(enabled.darkest)));

    // Under the pointer an enabled item lights up, a disabled one does not.
    menu->setActiveAction(reverse);
    QVERIFY(item(reverse).lit);
    // The disabled entry is reached in both ways, by the pointer and as the active action, and
    // must stay unlit and grey through both.
    QTest::mouseMove(menu, menu->actionGeometry(undo).center());
    menu->setActiveAction(undo);
    QVERIFY(!item(undo).lit);
    QVERIFY(item(undo).darkest > enabled.darkest + 60);
    menu->close();
    qApp->setStyleSheet(QString());
}

void PresentationTest::everyControlHasANameForScreenReaders() {
    TempFolder temp;
    auto settings = ini_settings(temp);
    Window window(settings.get());
    window.show();
    // One file with two pages and one with a single page, so both the plural and the singular are
    // read out below.
    window.add_paths({make_pdf(temp, "a.pdf", "A", 2), make_pdf(temp, "b.pdf")});
    QVERIFY(wait_idle(window));
    QStringList names;
    int controls = 0;
    // findChildren also returns hidden widgets, so controls that show only at times need a name as
    // well.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // QAbstractButton covers push buttons, tool buttons and check boxes. The list, the
        // progress bar and the status are added one by one.
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) || widget == ui(window).files ||
                             widget == ui(window).progress || widget == ui(window).status;
        if (!control)
            continue;
        ++controls;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), widget->metaObject()->className());
        // No two controls may share a name, since a listener could not tell them apart.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.append(name);
    }
    QVERIFY(names.contains("Move up"));
    QVERIFY(names.contains("Double-sided printing"));
    QVERIFY(names.contains("Output filename"));
    // Each row says where it stands and how long it is.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui(window).files);
    QStringList rows;
    // The list offers its rows as children, and their names are looked up by content, so their
    // order does not matter.
    for (int i = 0; i < list->childCount(); ++i)
        rows.append(list->child(i)->text(QAccessible::Name));
    QVERIFY2(rows.contains("1 of 2: a.pdf, 2 pages"), qPrintable(rows.join('|')));
    QVERIFY2(rows.contains("2 of 2: b.pdf, 1 page"), qPrintable(rows.join('|')));
}

void PresentationTest::pageChoicesReadInTheirPluralForm() {
    // Has to come before the first text is asked for, since the cases depend on the singular and
    // plural forms it installs.
    install_english_plural_forms();
    // Each case has the choice as typed, the number of pages in the file and the expected text.
    // The number of pages chosen decides between "page" and "pages", not the size of the file:
    // "12" of 12 is one page. "z" stands for the last page, and the hyphen of a range becomes an
    // en dash, U+2013.
    const struct {
        const char* choice;
        int all;
        const char* reads;
    } cases[] = {
        {"12", 12, "page 12 of 12"},
        {"z", 1, "page 1 of 1"},
        {"1-3", 12, "pages 1\u20133 of 12"},
        {"1, 12", 12, "pages 1, 12 of 12"},
        // A choice that no longer parses is shown as typed.
        {"9", 3, "pages 9 of 3"},
    };
    for (const auto& c : cases)
        QCOMPARE(page_choice_text(c.choice, c.all), QString::fromUtf8(c.reads));
}

QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"
