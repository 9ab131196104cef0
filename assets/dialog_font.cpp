#include "dialog_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace luventa {

namespace {
// The dialog font ("MS Sans Serif" 8.25 pt, where missing Liberation Sans).
QFont dialogFont() {
    QFont font(designFace(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    return font;
}
} // namespace

void installDialogFont() {
    // For any font built from the name "MS Sans Serif" directly: without the substitution
    // fontconfig falls back to DejaVu Sans, which is wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QGuiApplication::setFont(dialogFont());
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
