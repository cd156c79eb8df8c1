#include "report/windows/captionbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace corvane::report {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = rect().adjusted(2, 2, -2, -2);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    QFont f = font();
    for (double points = f.pointSizeF(); points > 4; points -= 0.5) {
        f.setPointSizeF(points);
        QRect needed = QFontMetrics(f).boundingRect(area, flags, caption);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    painter.setFont(f);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
}

} // namespace corvane::report
