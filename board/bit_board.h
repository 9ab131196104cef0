// The bit bus board without its window: the eight bit states, the toggles, Calculate,
// Set all and Reset all. It works on the values the window shows, held as plain values,
// and tells the window what changed so the window can put it on screen once per handler.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "colour_value.h"

namespace luventa {

inline constexpr int kLineCount = 8;

// One line of the bus, Dn. Its controls are imgIn, imgDn, txtDn and lblDn.
struct BitLine {
    int weight;
    std::string_view name;       // "D0".."D7"
    std::string_view weightText; // what lblDn shows while the line is at 1
    std::string_view zeroText;   // what it shows at 0; blanks keep the 0 under the last digit
};

// Indexed by line number n, so kBitLines[3] is D3.
inline constexpr std::array<BitLine, kLineCount> kBitLines = {{
    {1, "D0", "1", "0"},
    {2, "D1", "2", "0"},
    {4, "D2", "4", "0"},
    {8, "D3", "8", "0"},
    {16, "D4", "16", "  0"},
    {32, "D5", "32", "  0"},
    {64, "D6", "64", "  0"},
    {128, "D7", "128", "    0"},
}};

// Picture indexes into the switch list imlR and the lamp list imlL.
inline constexpr int kPictureOff = 1; // open switch, dark lamp
inline constexpr int kPictureOn = 2;  // closed switch, lit lamp

// What one line's controls show.
struct LineShown {
    int switchPicture = kPictureOff;
    int lampPicture = kPictureOff;
    std::string bitText = " 0";
    ColourValue bitColour = colours::kBlue;
    std::string weightCaption;                       // starts at the weight text
    ColourValue weightColour = colours::kButtonText; // the label default until first toggle
};

// What the result controls and the start hint show.
struct BoardShown {
    // " 255" with every bit at 0 is intended: the sum is read from the weight labels, which
    // show all eight weights until their lines are first toggled, and this is what Calculate
    // writes for them. The character and the colour stay blank until Calculate first runs.
    std::string sumCaption = " 255";
    std::u16string symbolCaption = u" "; // always exactly one UTF-16 unit
    ColourValue colourBox = colours::kWindowBackground;
    bool startHintVisible = true;
};

// Which shown values were written since the window last asked. Writes count even when
// the value stayed the same, so a focus request is never lost.
struct BoardChanges {
    std::uint8_t lines = 0; // bit n set: line Dn was written
    bool sum = false;
    bool symbol = false;
    bool colourBox = false;
    bool startHint = false;
    bool focusColourBox = false; // picColor is to take the focus

    bool any() const {
        return lines != 0 || sum || symbol || colourBox || startHint || focusColourBox;
    }
};

class BitBoard {
public:
    BitBoard();

    // The toggle of line Dn: a click on imgIn.
    void OnBitSwitchClick(int n);
    void OnSetAllClick();
    void OnResetAllClick();
    // Sum, character and colour from the weight labels' captions, never the bit states.
    void Calculate();

    std::int16_t bitState(int n) const { return bits_[static_cast<std::size_t>(n)]; }
    const LineShown& line(int n) const { return lines_[static_cast<std::size_t>(n)]; }
    const BoardShown& shown() const { return shown_; }

    // Hands over what was written since the last call and forgets it.
    BoardChanges takeChanges();

    // Called at the end of every Calculate; lets callers watch the intermediate results
    // that Set all and Reset all pass through.
    std::function<void()> onCalculated;

private:
    std::array<std::int16_t, kLineCount> bits_{}; // 0 or -1, never anything else
    std::array<LineShown, kLineCount> lines_;
    BoardShown shown_;
    BoardChanges changes_;
};

// The caption number of a weight label: leading blanks skipped, then decimal digits.
int captionNumber(std::string_view caption);

// lblSum's caption: padded on the left so the last digit stays in one place.
std::string sumCaption(double sum);

// The colour of picColor for a sum: sum times 40000, read as 0x00BBGGRR.
ColourValue sumColour(double sum);

} // namespace luventa
