// The program's style: the desktop's own, except that the menu bar's extension arrow is
// made only when something draws it, which a window as wide as its menu never does.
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
