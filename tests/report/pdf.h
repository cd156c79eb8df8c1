#pragma once
// Reading what a print job wrote, with poppler's tools: page count and size, the text of a
// page with its layout or word by word with positions, and a page as a picture.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace corvane::test::pdf {

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString info(const QString& path, int page = 0) {
    QStringList args;
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return run("pdfinfo", args << path);
}

inline int pages(const QString& path) {
    QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info(path));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The size of one page in points (1/72 inch).
inline QSizeF pageSize(const QString& path, int page) {
    QRegularExpressionMatch m =
        QRegularExpression("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)").match(info(path, page));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

inline QString text(const QString& path, int page) {
    return run("pdftotext",
               {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points from the page's top left corner
};

inline std::vector<Word> words(const QString& path, int page) {
    const QString html = run("pdftotext", {"-bbox", "-f", QString::number(page), "-l",
                                           QString::number(page), path, "-"});
    std::vector<Word> result;
    QRegularExpression re("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                          "yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        result.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return result;
}

// One page rendered at the given dots per inch.
inline QImage picture(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath("page");
    run("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                     QString::number(page), "-singlefile", "-png", path, base});
    return QImage(base + ".png");
}

// True when a page shows nothing at all: every pixel white, or nearly.
inline bool blank(const QString& path, int page) {
    const QImage image = picture(path, page, 20).convertToFormat(QImage::Format_Grayscale8);
    for (int r = 0; r < image.height(); ++r) {
        const uchar* p = image.constScanLine(r);
        for (int c = 0; c < image.width(); ++c)
            if (p[c] < 200)
                return false;
    }
    return !image.isNull();
}

struct Image {
    int page;
    double left, top, width, height; // points from the page's top left corner
};

// Every picture of the document where it stands on its page, page by page, top to bottom.
inline std::vector<Image> images(const QString& path) {
    QTemporaryDir dir;
    run("pdftohtml", {"-xml", "-q", "-zoom", "1", path, dir.filePath("out")});
    QFile file(dir.filePath("out.xml"));
    std::vector<Image> result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString xml = QString::fromUtf8(file.readAll());
    QRegularExpression re("<page number=\"(\\d+)\"|<image top=\"([\\d.]+)\" left=\"([\\d.]+)\" "
                          "width=\"([\\d.]+)\" height=\"([\\d.]+)\"");
    int page = 0;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        auto m = it.next();
        if (!m.captured(1).isEmpty())
            page = m.captured(1).toInt();
        else
            result.push_back({page, m.captured(3).toDouble(), m.captured(2).toDouble(),
                              m.captured(4).toDouble(), m.captured(5).toDouble()});
    }
    return result;
}

// The share of pixels, 0 to 1, whose grey levels differ by more than `tolerance`; images of
// different sizes differ wholly.
inline double difference(const QImage& a, const QImage& b, int tolerance = 64) {
    if (a.size() != b.size() || a.isNull())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    long differing = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int c = 0; c < x.width(); ++c)
            if (std::abs(int(p[c]) - int(q[c])) > tolerance)
                ++differing;
    }
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace corvane::test::pdf
