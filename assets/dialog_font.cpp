#include "assets/dialog_font.h"

#include <QGuiApplication>

namespace luventa {

void installDialogFont() {
    // Without the substitution fontconfig falls back to DejaVu Sans, which is wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QGuiApplication::setFont(dialogFont());
}

QFont dialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

} // namespace luventa
