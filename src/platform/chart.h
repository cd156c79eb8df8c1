#pragma once
// The diagram windows' chart: they hand it points one by one through the members below and
// then ask it to redraw (DrawMode 3) or to copy a picture of itself to the clipboard
// (DrawMode 4). Setting a point only stores it; only a redraw touches what is drawn, so a
// plot of many points costs one redraw.
#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

class QLineSeries;
class QValueAxis;

namespace corvane::platform {

class Chart : public QChartView {
    Q_OBJECT
public:
    Chart(QWidget* parent, const QString& name, const QString& title, const QString& xTitle,
          const QString& yTitle);

    // Non-zero: ThisPoint moves on to the next point after each GraphData.
    int AutoInc() const { return autoInc_; }
    void AutoInc(int value) { autoInc_ = value; }
    // The number of points of the plot; points past it are dropped, new ones start at 0, 0.
    int NumPoints() const { return static_cast<int>(points_.size()); }
    void NumPoints(int count);
    // The point that GraphData and XPosData address, from 1.
    int ThisPoint() const { return thisPoint_; }
    void ThisPoint(int index) { thisPoint_ = index; }
    // Value and x position of ThisPoint; an index outside 1 ... NumPoints is ignored.
    double GraphData() const;
    void GraphData(double value);
    double XPosData() const;
    void XPosData(double x);
    enum { Redraw = 3, CopyToClipboard = 4 };
    int DrawMode() const { return drawMode_; }
    void DrawMode(int mode);

    QString title() const;
    // The curve as the last redraw drew it: the points in their order, except that points of
    // one x that follow one another are drawn as one step from the left neighbour's side to
    // the right one's. The points themselves keep their indices.
    QList<QPointF> drawnPoints() const;
    QLineSeries* curve() const { return curve_; }
    QValueAxis* xAxis() const { return xAxis_; }
    QValueAxis* yAxis() const { return yAxis_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    // A small chart drops its axis titles and uses smaller fonts, so the scales stay legible.
    void fitFonts();
    // Scales in steps of 1, 2 or 5 times a power of ten, fewer of them on a small chart.
    void applyScales();
    bool addressed() const { return thisPoint_ >= 1 && thisPoint_ <= NumPoints(); }

    std::vector<QPointF> points_;
    int autoInc_ = 0;
    int thisPoint_ = 1;
    int drawMode_ = 0;
    QLineSeries* curve_;
    QLineSeries* zero_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    QString xTitle_;
    QString yTitle_;
    int compact_ = -1;
    double x0_ = 0, x1_ = 1, y0_ = -1, y1_ = 1;
};

} // namespace corvane::platform
