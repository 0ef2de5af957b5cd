#include "window/lettering.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tavrino {

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and one more for the cursor.
constexpr int LineEditMargin = 2;
constexpr int CursorWidth = 1;

} // namespace

const QStringList TextFamilies = {"Liberation Sans", "Arimo", "FreeSans"};

void SetLettering(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setFamilies(TextFamilies);
    font.setPixelSize(pixels);
    widget->setFont(font);
}

int TextWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
}

int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    frame.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * LineEditMargin - CursorWidth;
}

void FitText(QWidget* widget, const QString& text, int room) {
    QFont font = widget->font();
    font.setStretch(QFont::AnyStretch);
    int stretch = QFont::Unstretched;
    for (int width = TextWidth(font, text); width > room && stretch > 1; width = TextWidth(font, text)) {
        // In proportion to the overflow, and at least a step, as hinting rounds the widths.
        stretch = std::max(1, std::min(stretch - 1, stretch * room / width));
        font.setStretch(stretch);
    }
    if (font != widget->font())
        widget->setFont(font);
}

} // namespace tavrino
