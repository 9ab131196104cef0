// The program's style: the desktop's own, except that the menu bar's extension arrow is
// made only when something draws it. The arrow's pictures are PNG files that Qt reads with
// format detection, which loads every image format plugin; a window as wide as its menu
// never shows the arrow, so starting the program needs no plugin.
#pragma once

#include <QProxyStyle>

namespace luventa {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace luventa
