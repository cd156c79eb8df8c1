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
    QList<QPointF> drawn(points_.begin(), points_.end());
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
