#pragma once
// Window layout in twips (1440 per inch): a pixel is 15 twips on the 96-dpi screen the
// windows were designed for.
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace corvane::platform {

inline constexpr int TwipsPerPixel = 15;

inline int px(double twips) { return static_cast<int>(twips / TwipsPerPixel + 0.5); }
inline double twips(int pixels) { return pixels * double(TwipsPerPixel); }

// Places a control at left, top with width and height, all in twips.
void place(QWidget* widget, double left, double top, double width, double height);
// A widget's geometry in twips.
QRectF twipsGeometry(const QWidget* widget);
// Sets the client size of a window in twips.
void setClientSize(QWidget* widget, double width, double height);

// The designed font, with the Windows faces mapped to their metric-compatible Linux ones, at
// the pixel size the points had on the design screen.
QFont designFont(const QString& face, double points, bool bold = false);
QString mapFace(const QString& face);
// The program's own font for every window: the 8-point sans the twip layouts were drawn for,
// sized in pixels so that the layout holds whatever the screen's dots per inch.
QFont applicationFont();

} // namespace corvane::platform
