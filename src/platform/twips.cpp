#include "platform/twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace corvane::platform {

void place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

QRectF twipsGeometry(const QWidget* widget) {
    QRect g = widget->geometry();
    return QRectF(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

void setClientSize(QWidget* widget, double width, double height) {
    widget->resize(px(width), px(height));
}

QString mapFace(const QString& face) {
    QString f = face.toLower();
    if (f == "times new roman")
        return "Liberation Serif";
    if (f == "arial" || f == "ms sans serif" || f == "helvetica")
        return "Liberation Sans";
    if (f == "courier new" || f == "courier" || f == "terminal" || f == "fixedsys")
        return "Liberation Mono";
    return face;
}

QFont designFont(const QString& face, double points, bool bold) {
    QFont font(mapFace(face));
    // In pixels of the 96-dpi design screen, rounded as that screen rounded them: in points a
    // desktop of more dots per inch would grow the text past the controls placed for it.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96 / 72))));
    font.setBold(bold);
    if (font.family() == "Liberation Mono")
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont applicationFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // 8 points on the 96-dpi design screen.
    font.setPixelSize(11);
    return font;
}

} // namespace corvane::platform
