// The main window as its design draws it, in each state the board can show.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace luventa::design {

// What one line shows: as created (weight in the label default colour), at 1 or at 0.
enum class Line { AsCreated, AtOne, AtZero };

struct Board {
    std::array<Line, 8> lines{}; // by line number, D0 first
    QString sum = QStringLiteral(" 255");
    QString symbol = QStringLiteral(" ");
    bool colourIsWindowBackground = true; // the first value, before any toggle
    unsigned colour = 0;                  // 0x00BBGGRR, when not the window background
    bool startHint = true;
};

// The whole window, menu bar on top of the 791 x 504 client area, with the focus on the
// colour box and the window active. System colours come from the application's palette.
QImage mainWindow(const Board& board);

// The menu bar as the toolkit lays out its two commands in the dialog font, at the
// window's width, and the places of the commands on it.
struct MenuBar {
    QImage picture;
    QRect help, about;
};
MenuBar menuBar();

// The client area alone, 791 x 504.
QImage mainClientArea(const Board& board);

} // namespace luventa::design
