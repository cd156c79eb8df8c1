#pragma once
// Two printings of the same pages compared as a reader sees them. The reference carries a text
// layer (Qt's own PDF); the other may not (a print queue's driver draws the glyphs itself), so
// it is read as a picture: every character of the reference must stand in the same place with
// about the same ink, and everything else (pictures, rules, stray lines) must match at a
// resolution too coarse for the glyphs' rasterising to decide.
#include "report/pdf.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <cmath>
#include <vector>

namespace corvane::test::pdf {

struct Line {
    QString text;
    QRectF box; // points from the page's top left corner
    std::vector<Word> words;
};

// The text lines of a page with a text layer, top to bottom: its words grouped by their row.
inline std::vector<Line> lines(const QString& path, int page) {
    std::vector<Line> result;
    for (const Word& w : words(path, page)) {
        const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
        Line* line = nullptr;
        for (Line& l : result)
            if (std::abs(l.box.top() - box.top()) < 1 &&
                std::abs(l.box.bottom() - box.bottom()) < 1)
                line = &l;
        if (!line) {
            result.push_back({{}, box, {}});
            line = &result.back();
        }
        line->words.push_back(w);
        line->box |= box;
    }
    for (Line& l : result) {
        std::sort(l.words.begin(), l.words.end(),
                  [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const Word& w : l.words)
            texts << w.text;
        l.text = texts.join(' ');
    }
    std::sort(result.begin(), result.end(),
              [](const Line& a, const Line& b) { return a.box.top() < b.box.top(); });
    return result;
}

namespace detail {

// Dots per inch of the character comparison: a character cell of a 7-point font is about 14 by
// 20 pixels, enough for its ink to be measured and far too coarse for its outline to matter.
constexpr int Dpi = 150;
// The coarse comparison of everything but the text: a pixel is 6 of the above, 3 points.
constexpr int Coarse = 6;

// The share of ink, 0 to 1, inside the rectangle (in pixels).
inline double ink(const QImage& grey, const QRectF& r) {
    const int x0 = std::max(0, int(std::lround(r.left())));
    const int x1 = std::min(grey.width(), int(std::lround(r.right())));
    const int y0 = std::max(0, int(std::lround(r.top())));
    const int y1 = std::min(grey.height(), int(std::lround(r.bottom())));
    if (x1 <= x0 || y1 <= y0)
        return 0;
    double sum = 0;
    for (int y = y0; y < y1; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = x0; x < x1; ++x)
            sum += 255 - line[x];
    }
    return sum / (255.0 * (x1 - x0) * (y1 - y0));
}

inline QImage grey(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}

inline QImage shrink(const QImage& image) {
    return image.scaled(image.size() / Coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Inked pixels of `a` with no inked pixel of `b` within one pixel.
inline std::vector<QPoint> inkOnlyIn(const QImage& a, const QImage& b) {
    std::vector<QPoint> only;
    auto inked = [](const QImage& i, int x, int y) {
        return x >= 0 && y >= 0 && x < i.width() && y < i.height() && i.constScanLine(y)[x] < 192;
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = inked(b, x + dx, y + dy);
            if (!near)
                only.push_back({x, y});
        }
    return only;
}

} // namespace detail

// What a reader would find different between the printed pages and the reference, one
// sentence a finding; empty when they agree.
inline QStringList differences(const QString& printed, const QString& reference) {
    using namespace detail;
    QStringList found;
    const int count = pages(reference);
    if (count <= 0)
        return {"the reference has no pages"};
    if (pages(printed) != count)
        return {QString("%1 pages printed, not %2").arg(pages(printed)).arg(count)};
    const double scale = Dpi / 72.0; // pixels per point
    for (int p = 1; p <= count; ++p) {
        const QSizeF a = pageSize(printed, p);
        const QSizeF b = pageSize(reference, p);
        auto same = [](double x, double y) { return std::abs(x - y) < 1; };
        // A queue may put a landscape page on its sheet turned, as a printer does.
        const bool turned = !same(a.width(), a.height()) && same(a.width(), b.height()) &&
                            same(a.height(), b.width());
        if (!turned && !(same(a.width(), b.width()) && same(a.height(), b.height()))) {
            found << QString("page %1: a sheet of %2 by %3 points, not %4 by %5")
                         .arg(p)
                         .arg(a.width())
                         .arg(a.height())
                         .arg(b.width())
                         .arg(b.height());
            continue;
        }
        QImage r = grey(picture(reference, p, Dpi));
        QImage q = grey(picture(printed, p, Dpi));
        if (turned) {
            const QImage left = q.transformed(QTransform().rotate(-90));
            const QImage right = q.transformed(QTransform().rotate(90));
            auto fit = [&](const QImage& i) {
                return difference(shrink(i.scaled(r.size())), shrink(r));
            };
            q = fit(left) < fit(right) ? left : right;
        }
        if (q.size() != r.size()) // a pixel more or less from rounding the sheet
            q = q.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

        // Every character where the reference has it, with about its ink: a glyph drawn by
        // another hand differs by a fraction of its ink, a missing or other one by more.
        const std::vector<Line> text = lines(reference, p);
        for (const Line& line : text) {
            for (const Word& w : line.words) {
                const int n = w.text.size();
                const double width = (w.xMax - w.xMin) / std::max(1, n);
                int wrong = -1;
                double inPrint = 0, inReference = 0;
                for (int i = 0; i < n && wrong < 0; ++i) {
                    const QRectF cell(QPointF((w.xMin + i * width) * scale, w.yMin * scale),
                                      QPointF((w.xMin + (i + 1) * width) * scale, w.yMax * scale));
                    inPrint = ink(q, cell);
                    inReference = ink(r, cell);
                    if (std::abs(inPrint - inReference) > 0.02 + 0.35 * inReference)
                        wrong = i;
                }
                if (wrong >= 0)
                    found << QString("page %1, line \"%2\": its character %3 (\"%4\") has %5% ink "
                                     "in the print, %6% in the reference")
                                 .arg(p)
                                 .arg(line.text)
                                 .arg(wrong + 1 + int(line.text.indexOf(w.text)))
                                 .arg(w.text[wrong])
                                 .arg(inPrint * 100, 0, 'f', 1)
                                 .arg(inReference * 100, 0, 'f', 1);
            }
        }

        // The rest, blanks between words included, with the reference's words taken off both
        // pages.
        for (QImage* i : {&r, &q}) {
            QPainter painter(i);
            for (const Line& line : text)
                for (const Word& w : line.words)
                    painter.fillRect(
                        QRectF(QPointF(w.xMin, w.yMin) * scale, QPointF(w.xMax, w.yMax) * scale)
                            .adjusted(-scale, -scale, scale, scale),
                        Qt::white);
        }
        const QImage cr = shrink(r);
        const QImage cq = shrink(q);
        const double mmPerPixel = 25.4 * Coarse / Dpi;
        for (const auto& [only, where] : {std::pair(inkOnlyIn(cq, cr), "the print"),
                                          std::pair(inkOnlyIn(cr, cq), "the reference")})
            if (!only.empty())
                found << QString("page %1: %2 inked spots only in %3, the first %4 mm from the "
                                 "left, %5 mm from the top")
                             .arg(p)
                             .arg(only.size())
                             .arg(where)
                             .arg(only[0].x() * mmPerPixel, 0, 'f', 0)
                             .arg(only[0].y() * mmPerPixel, 0, 'f', 0);
    }
    return found;
}

} // namespace corvane::test::pdf
