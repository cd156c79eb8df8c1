#include "platform/rtf.h"
#include "report/rtfpictures.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QtTest>

using namespace corvane;

namespace {

// Returns 0 for balanced groups, a positive number for groups left open, and -1 as soon as a group
// closes that was never opened. For "{a\}}" the depth goes to 1, the escaped brace is skipped, and
// the last brace brings it back to 0.
int braceBalance(const QByteArray& rtf) {
    int depth = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // Steps over the character after a backslash, so escaped braces and backslashes do not
            // count. A control word such as \par loses only its first letter, which is no brace.
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}' && --depth < 0)
            return -1;
    }
    return depth;
}

// The image is stored in the document under its name, and the inserted format refers to it by that
// name alone. A width of 0 leaves the format without one, so the picture is shown at its own size.
void addPicture(QTextDocument& doc, QTextCursor& cursor, const QString& name, const QImage& image,
                double width = 0) {
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    if (width > 0)
        format.setWidth(width);
    cursor.insertImage(format);
}

} // namespace

class RtfTest : public QObject {
    Q_OBJECT
private slots:
    void pictureGroupCarriesThePngAndItsSizes() {
        QImage image = test::picture(120, 80, Qt::red);
        QByteArray group = platform::rtfPicture(image);
        // 120 x 80 pixels at 15 twips each give the goal of 1800 x 1200.
        QVERIFY(group.startsWith("{\\pict\\pngblip\\picw120\\pich80\\picwgoal1800\\pichgoal1200"));
        QVERIFY(group.endsWith('}'));
        auto pictures = test::rtfPicturesOf(group);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(test::samePicture(pictures[0].image, image));

        // A shown size other than the picture's own goes into the goal size only.
        auto scaled = test::rtfPicturesOf(platform::rtfPicture(image, 900, 600));
        QCOMPARE(scaled.size(), 1);
        // The pixel width stays 120 while the goal is 900, half of 1800: the picture is shown
        // smaller but its data is not resampled.
        QCOMPARE(scaled[0].picw, 120);
        QCOMPARE(scaled[0].picwgoal, 900);
        QCOMPARE(scaled[0].pichgoal, 600);
    }

    void documentKeepsThePicturesInOrder() {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QList<QImage> images{test::picture(60, 40, Qt::red), test::picture(50, 30, Qt::green),
                             test::picture(70, 20, Qt::blue)};
        addPicture(doc, cursor, "a", images[0]);
        addPicture(doc, cursor, "b", images[1]);
        // The same picture twice in a row shares one fragment of the document.
        addPicture(doc, cursor, "c", images[2]);
        addPicture(doc, cursor, "c", images[2]);
        QByteArray rtf = platform::rtfDocument(doc, platform::RtfPage{});
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
        QCOMPARE(braceBalance(rtf), 0);
        auto pictures = test::rtfPicturesOf(rtf);
        // Four insertions must give four pictures. Writing one picture per fragment would give
        // three, as the last two share theirs.
        QCOMPARE(pictures.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(test::samePicture(pictures[i].image, images[std::min(i, 2)]),
                     qPrintable(QString::number(i)));
    }

    void shownWidthBecomesTheGoal() {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        addPicture(doc, cursor, "a", test::picture(60, 40, Qt::red), 30);
        auto pictures = test::rtfPicturesOf(platform::rtfDocument(doc, platform::RtfPage{}));
        QCOMPARE(pictures.size(), 1);
        // 30 pixels at 15 twips are 450, half of the 900 that the picture's own 60 pixels would
        // give.
        QCOMPARE(pictures[0].picwgoal, 450);
    }

    void textIsEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << "Span 1" << QByteArray("Span 1");
        QTest::newRow("groups and backslash") << "a{b}\\c" << QByteArray("a\\{b\\}\\\\c");
        QTest::newRow("latin") << QString::fromUtf8("\xc3\xa9") << QByteArray("\\u233?");
        // RTF takes the code as a signed 16-bit number: 0xFF21 is 65313, and less 65536 that is
        // -223. The question mark is what a reader without Unicode shows instead.
        QTest::newRow("beyond 16 bits signed") << QString(QChar(0xFF21)) << QByteArray("\\u-223?");
        // The space after \tab ends the control word; without it the "b" would be read as part of
        // the name.
        QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
        QTest::newRow("two paragraphs") << "a\nb" << QByteArray("a\r\n\\par b");
    }
    void textIsEscaped() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QTextDocument doc;
        doc.setPlainText(text);
        QByteArray rtf = platform::rtfDocument(doc, platform::RtfPage{});
        QVERIFY2(rtf.contains(expected), rtf.constData());
        // The row with braces in its text balances only if they were escaped.
        QCOMPARE(braceBalance(rtf), 0);
    }

    void composedTableFitsBetweenTheMargins() {
        // Portrait letter, 1-inch margins: 9360 twips for the table.
        platform::RtfComposed doc;
        platform::RtfTable wide;
        wide.headingRows = 1;
        std::vector<std::vector<platform::RtfRun>> row;
        // Forty cells of nine characters need far more than the text width, which forces the
        // scaling.
        for (int c = 0; c < 40; ++c)
            row.push_back({platform::RtfRun{"+1.23E+02"}});
        wide.rows = {row, row};
        platform::RtfTable narrow;
        narrow.rows = {{{platform::RtfRun{"1"}}, {platform::RtfRun{"Fixed"}}}};
        doc.blocks = {wide, narrow};
        QByteArray rtf = platform::rtfComposed(doc);
        QCOMPARE(braceBalance(rtf), 0);
        QRegularExpression cellx(R"(\\cellx(\d+))");
        QList<int> rights;
        for (auto it = cellx.globalMatch(QString::fromLatin1(rtf)); it.hasNext();)
            rights << it.next().captured(1).toInt();
        // Each cell writes the position of its right edge: 80 for the two wide rows, then 2 for
        // the narrow one. So index 39 is the end of the first row, and 80 and 81 are the narrow
        // table's two columns.
        QCOMPARE(rights.size(), 40 * 2 + 2);
        // The wide table is scaled down to the text width, its columns in order.
        QVERIFY(std::abs(rights[39] - 9360) <= 1);
        for (int i = 1; i < 40; ++i)
            QVERIFY(rights[i] > rights[i - 1]);
        // A narrow one keeps its own widths: "Fixed" is wider than "1".
        QVERIFY(rights[81] < 9360);
        // Edges add up from the left, so the second column's width is the difference of the two,
        // while the first edge stands for the first column's width.
        QVERIFY(rights[81] - rights[80] > rights[80]);
        // Only the wide table asks for a heading row, and only the first of its two rows is marked
        // to repeat.
        QCOMPARE(rtf.count("\\trhdr"), 1);
    }

    // The one rule every document and the printout share, and the saved report and the
    // pictures alone laid out by it. 15 twips a pixel; a portrait Letter sheet with 1-inch
    // margins has 9360 twips between the side margins and 12960 - 480 = 12480 below the top
    // margin once two lines of 240 are left for the paragraph mark.
    void oneRuleFitsEveryPicture() {
        const platform::RtfPage letter;
        platform::RtfPage a4;
        a4.width = 11906;
        a4.height = 16838;
        platform::RtfPage landscape; // the Word export's page: 12960 x (12240 - 3594 - 480)
        landscape.landscape = true;
        landscape.width = 15840;
        landscape.height = 12240;
        landscape.top = landscape.bottom = 1797;
        platform::RtfPage narrow = letter; // a sheet narrower than its two margins
        narrow.width = 2000;
        platform::RtfPage low = letter; // lower than its margins and the two lines
        low.height = 3000;
        platform::RtfPage none = letter;
        none.width = none.height = 0;
        struct Case {
            const char* name;
            platform::RtfPage page;
            int width, height; // pixels
            int shownWidth;    // twips, 0 for the picture's own size
            QSize shown;       // twips
        } cases[] = {
            {"its own size", letter, 200, 100, 0, {3000, 1500}},
            // 5700 x 3000 shown 4300 wide: 3000 x 4300 / 5700 = 2263.2 high.
            {"the width asked for", letter, 380, 200, 4300, {4300, 2263}},
            // 18000 x 4500: 4500 x 9360 / 18000 = 2340.
            {"wider than the text", letter, 1200, 300, 0, {9360, 2340}},
            // 4500 x 18000: 4500 x 12480 / 18000 = 3120.
            {"taller than the text", letter, 300, 1200, 0, {3120, 12480}},
            // Exactly the text height, 4500 x 12960: the paragraph mark after it would go to a
            // page of its own. 4500 x 12480 / 12960 = 4333.3.
            {"as tall as the text", letter, 300, 864, 0, {4333, 12480}},
            // A maximised diagram, 22995 x 14085: 14085 x 9026 / 22995 = 5528.6 on A4 and
            // 14085 x 9360 / 22995 = 5733.2 on Letter, 14085 x 12960 / 22995 = 7938.3 on the
            // export's landscape page.
            {"maximised diagram, A4", a4, 1533, 939, 0, {9026, 5529}},
            {"maximised diagram, Letter", letter, 1533, 939, 0, {9360, 5733}},
            {"maximised diagram, landscape", landscape, 1533, 939, 0, {12960, 7938}},
            // 1533 x 1200 is 22995 x 18000: 12960 wide gives 18000 x 12960 / 22995 = 10144.8,
            // so 10145 high, above the 8166 there: 12960 x 8166 / 10145 = 10431.8 wide.
            {"too wide and too tall", landscape, 1533, 1200, 0, {10432, 8166}},
            // No room between the margins: the picture keeps its size in that direction.
            {"sheet narrower than its margins", narrow, 1200, 300, 0, {18000, 4500}},
            {"sheet lower than its margins", low, 1200, 300, 0, {9360, 2340}},
            {"sheet of no size", none, 300, 1200, 0, {4500, 18000}},
        };
        for (const Case& c : cases) {
            const QString name = c.name;
            const QImage image = test::picture(c.width, c.height, Qt::blue);
            const QSize shown =
                platform::rtfShownSize(platform::RtfPicture{image, 0, c.shownWidth}, c.page);
            QVERIFY2(shown == c.shown,
                     qPrintable(
                         QString("%1: %2 x %3").arg(name).arg(shown.width()).arg(shown.height())));
            if (c.shownWidth > 0)
                continue;
            // The saved report and Send To WordPad show it at that size, on that page.
            QTextDocument doc;
            QTextCursor cursor(&doc);
            addPicture(doc, cursor, "a", image);
            const QByteArray page = "\\paperw" + QByteArray::number(c.page.width) + "\\paperh" +
                                    QByteArray::number(c.page.height);
            for (const QByteArray& rtf :
                 {platform::rtfDocument(doc, c.page), platform::rtfPictures({image}, c.page)}) {
                QVERIFY2(rtf.contains(page), qPrintable(name));
                const auto pictures = test::rtfPicturesOf(rtf);
                QCOMPARE(pictures.size(), 1);
                QVERIFY2(QSize(pictures[0].picwgoal, pictures[0].pichgoal) == c.shown,
                         qPrintable(QString("%1 written: %2 x %3")
                                        .arg(name)
                                        .arg(pictures[0].picwgoal)
                                        .arg(pictures[0].pichgoal)));
                QCOMPARE(QSize(pictures[0].picw, pictures[0].pich), QSize(c.width, c.height));
            }
        }
    }

    void picturesAloneMakeADocument() {
        QImage image = test::picture(40, 40, Qt::magenta);
        QByteArray rtf = platform::rtfPictures({image}, platform::RtfPage{});
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QCOMPARE(braceBalance(rtf), 0);
        auto pictures = test::rtfPicturesOf(rtf);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(test::samePicture(pictures[0].image, image));
    }
};

QTEST_MAIN(RtfTest)
#include "rtf_test.moc"
