#include "platform/chart.h"

#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace corvane::platform {

Chart::Chart(QWidget* parent, const QString& name, const QString& title, const QString& xTitle,
             const QString& yTitle)
    : QChartView(parent), curve_(new QLineSeries), zero_(new QLineSeries), xAxis_(new QValueAxis),
      yAxis_(new QValueAxis), xTitle_(xTitle), yTitle_(yTitle) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);

    auto* c = new QChart;
    c->setTitle(title);
    c->legend()->hide();
    // The windows give the chart its size; it must not grow past them to fit its labels.
    c->setMinimumSize(1, 1);
    c->setBackgroundRoundness(0);

    zero_->setPen(QPen(QColor(120, 120, 120), 1));
    curve_->setPen(QPen(QColor(0, 70, 160), 2));
    c->addSeries(zero_);
    c->addSeries(curve_);

    for (QValueAxis* axis : {xAxis_, yAxis_})
        axis->setLabelFormat("%g");
    c->addAxis(xAxis_, Qt::AlignBottom);
    c->addAxis(yAxis_, Qt::AlignLeft);
    for (QLineSeries* s : {zero_, curve_}) {
        s->attachAxis(xAxis_);
        s->attachAxis(yAxis_);
    }
    setChart(c);
    fitFonts();
}

void Chart::resizeEvent(QResizeEvent* event) {
    fitFonts();
    QChartView::resizeEvent(event);
}

void Chart::fitFonts() {
    const int compact = width() < 380 || height() < 200;
    if (compact == compact_)
        return;
    compact_ = compact;
    chart()->setTitleFont(designFont("Arial", compact ? 8 : 10, true));
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsFont(designFont("Arial", compact ? 7 : 8));
        axis->setTitleFont(designFont("Arial", 8, true));
    }
    xAxis_->setTitleText(compact ? QString() : xTitle_);
    yAxis_->setTitleText(compact ? QString() : yTitle_);
    chart()->setMargins(compact ? QMargins(0, 0, 4, 0) : QMargins(4, 4, 8, 4));
    applyScales();
}

namespace {
// The smallest step of 1, 2 or 5 times a power of ten that divides span into at most
// intervals parts.
double niceStep(double span, int intervals) {
    const double raw = span / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

// Points of one x that follow one another (a shear at a point load, a member junction) come
// in the order their file holds them, which need not be the order of the step: drawn so, the
// curve zig-zags. They are drawn as a monotone run instead, the way round that meets the line
// coming from the left at its first point and the line going on to the right at its last.
// Each line is carried on to the step's x from its two nearest points: taking the nearest
// value alone would turn a junction round whose jump is smaller than the change of the shear
// over one station on each side.
QList<QPointF> stepOrder(const std::vector<QPointF>& points) {
    QList<QPointF> drawn(points.begin(), points.end());
    const qsizetype n = drawn.size();
    // The value the line through near and far (far may be missing or at near's x, then the
    // line is level) reaches at x.
    auto carried = [&](qsizetype near, qsizetype far, double x) {
        const QPointF a = drawn[near];
        if (far < 0 || far >= n || drawn[far].x() == a.x())
            return a.y();
        const QPointF b = drawn[far];
        return a.y() + (a.y() - b.y()) * (x - a.x()) / (a.x() - b.x());
    };
    for (qsizetype first = 0; first < n;) {
        const double x = drawn[first].x();
        qsizetype end = first + 1;
        while (end < n && drawn[end].x() == x)
            ++end;
        const bool hasLeft = first > 0, hasRight = end < n;
        if (end - first > 1 && (hasLeft || hasRight)) {
            const auto from = drawn.begin() + first, to = drawn.begin() + end;
            const bool cameRising = from->y() <= (to - 1)->y();
            std::stable_sort(from, to,
                             [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
            const double low = from->y(), high = (to - 1)->y();
            const double left = hasLeft ? carried(first - 1, first - 2, x) : 0;
            const double right = hasRight ? carried(end, end + 1, x) : 0;
            // With one neighbour only, that one decides.
            auto miss = [&](double start, double finish) {
                return (hasLeft ? std::abs(start - left) : 0.0) +
                       (hasRight ? std::abs(finish - right) : 0.0);
            };
            const double rising = miss(low, high), falling = miss(high, low);
            // A tie keeps the way the points came.
            if (falling < rising || (falling == rising && !cameRising))
                std::reverse(from, to);
        }
        first = end;
    }
    return drawn;
}
} // namespace

void Chart::applyScales() {
    const int intervals = compact_ == 1 ? 2 : 6;
    const double step = niceStep(y1_ - y0_, intervals);
    const double lo = std::floor(y0_ / step + 1e-9) * step;
    const double hi = std::ceil(y1_ / step - 1e-9) * step;
    yAxis_->setRange(lo, hi);
    yAxis_->setTickCount(static_cast<int>(std::lround((hi - lo) / step)) + 1);
    xAxis_->setRange(x0_, x1_);
    xAxis_->setTickCount(compact_ == 1 ? 3 : 5);
}

void Chart::NumPoints(int count) {
    points_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

double Chart::GraphData() const {
    return addressed() ? points_[thisPoint_ - 1].y() : 0;
}

void Chart::GraphData(double value) {
    if (addressed())
        points_[thisPoint_ - 1].setY(value);
    if (autoInc_)
        thisPoint_ = thisPoint_ % std::max(NumPoints(), 1) + 1;
}

double Chart::XPosData() const {
    return addressed() ? points_[thisPoint_ - 1].x() : 0;
}

void Chart::XPosData(double x) {
    if (addressed())
        points_[thisPoint_ - 1].setX(x);
}

void Chart::DrawMode(int mode) {
    drawMode_ = mode;
    if (mode == Redraw)
        redraw();
    else if (mode == CopyToClipboard)
        QApplication::clipboard()->setImage(grab().toImage());
}

QString Chart::title() const {
    return chart()->title();
}

QList<QPointF> Chart::drawnPoints() const {
    return curve_->points();
}

void Chart::redraw() {
    const QList<QPointF> drawn = stepOrder(points_);
    // The zero line and the scales always include 0, so the sign of every value shows.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!drawn.isEmpty()) {
        x0 = x1 = drawn.front().x();
        for (const QPointF& p : drawn) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0) {
        y0 -= 1;
        y1 += 1;
    }
    curve_->replace(drawn);
    x0_ = x0;
    x1_ = x1;
    y0_ = y0;
    y1_ = y1;
    applyScales();
    zero_->replace(QList<QPointF>{{x0, 0}, {x1, 0}});
}

} // namespace corvane::platform
