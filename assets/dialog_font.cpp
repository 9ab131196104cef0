#include "dialog_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace luventa {

void installDialogFont() {
    // For any font built from the design name directly: without the substitution
    // fontconfig falls back to DejaVu Sans, which is wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QGuiApplication::setFont(dialogFont());
}

QFont dialogFont() {
    QFont font(designFace(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    return font;
}

QString designFace(const QString& name) {
    // Naming an installed face spares the font database its slow search for substitutes,
    // which it repeats at the first use of every size.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& face : {name, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")})
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    return name;
}

} // namespace luventa
