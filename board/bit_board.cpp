/*
 * Keeps the bit states and the values shown for them in step. A toggle flips one bit, rewrites
 * that line's captions and colours, then runs Calculate, which reads the sum back from the
 * captions. Set all and Reset all are eight such toggles in a row. Every write also marks a change
 * flag, and the flags pile up until takeChanges collects them.
 */
#include "bit_board.h"

#include <cmath>
#include <stdexcept>

#include "cp1251.h"

namespace luventa {

namespace {

constexpr std::int16_t kBitOne = -1; // all sixteen bits set
constexpr std::int32_t kColourStep = 40000;

// A whole number as text with the blank where a minus sign would stand.
std::string numberText(std::int32_t value) {
    std::string text = std::to_string(value);
    if (value >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

// Nearest whole number, halves to even, as a 32-bit integer.
std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

} // namespace

// Stops at the first character that is not a digit, so "  0" gives 0 and an empty caption gives 0
// too.
int captionNumber(std::string_view caption) {
    std::size_t i = 0;
    while (i < caption.size() && caption[i] == ' ')
        ++i;
    int number = 0;
    for (; i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; ++i)
        number = number * 10 + (caption[i] - '0');
    return number;
}

// Each digit fewer is made up for by two more blanks, counting the one from numberText: 128 gets
// one blank, 16 three and 5 five.
std::string sumCaption(double sum) {
    std::string text = numberText(toInt32(sum));
    if (sum > 99)
        return text;
    if (sum > 9)
        return std::string(2, ' ') + text;
    if (sum > 0)
        return std::string(4, ' ') + text;
    return "     0";
}

// The largest sum, 255, gives 10200000 or 0x9BA3C0: blue 9B, green A3, red C0. The top byte
// therefore stays zero.
ColourValue sumColour(double sum) {
    return ColourValue{static_cast<std::uint32_t>(toInt32(sum * kColourStep))};
}

// The bits start at 0 while the captions hold the full weights, so a Calculate before any toggle
// yields 255.
BitBoard::BitBoard() {
    for (int n = 0; n < kLineCount; ++n)
        lines_[static_cast<std::size_t>(n)].weightCaption =
            kBitLines[static_cast<std::size_t>(n)].weightText;
}

void BitBoard::OnBitSwitchClick(int n) {
    if (n < 0 || n >= kLineCount)
        throw std::out_of_range("no bit line with that number");
    const auto i = static_cast<std::size_t>(n);
    // The complement turns 0 into -1 and -1 into 0, which holds only while no other value gets
    // into bits_.
    bits_[i] = static_cast<std::int16_t>(~bits_[i]);
    const bool on = bits_[i] == kBitOne;

    LineShown& line = lines_[i];
    line.switchPicture = on ? kPictureOn : kPictureOff;
    line.lampPicture = on ? kPictureOn : kPictureOff;
    line.bitText = on ? " 1" : " 0";
    line.bitColour = on ? colours::kRed : colours::kBlue;
    line.weightCaption = on ? kBitLines[i].weightText : kBitLines[i].zeroText;
    line.weightColour = on ? colours::kRed : colours::kBlue;
    changes_.lines |= static_cast<std::uint8_t>(1u << n);

    Calculate();
}

void BitBoard::OnSetAllClick() {
    // Clearing first makes each toggle below switch its line on, whatever its state was. Captions
    // change only in the toggles, so from all zeros the sums run 1, 3, 7 up to 255.
    bits_.fill(0);
    for (int n = 0; n < kLineCount; ++n)
        OnBitSwitchClick(n);
}

void BitBoard::OnResetAllClick() {
    bits_.fill(kBitOne);
    for (int n = 0; n < kLineCount; ++n)
        OnBitSwitchClick(n);
    shown_.startHintVisible = false;
    changes_.startHint = true;
}

void BitBoard::Calculate() {
    auto weight = [this](int n) {
        return static_cast<double>(
            captionNumber(lines_[static_cast<std::size_t>(n)].weightCaption));
    };
    const double d6 = weight(6), d5 = weight(5), d4 = weight(4), d3 = weight(3), d2 = weight(2),
                 d1 = weight(1), d0 = weight(0), d7 = weight(7);
    const double sum = d7 + d6 + d5 + d4 + d3 + d2 + d1 + d0;

    shown_.sumCaption = sumCaption(sum);
    // Eight weights add up to 255 at most, so the sum fits the one-byte character code.
    shown_.symbolCaption =
        std::u16string(1, cp1251ToUnicode(static_cast<std::uint8_t>(toInt32(sum))));
    shown_.colourBox = sumColour(sum);
    changes_.sum = changes_.symbol = changes_.colourBox = true;
    changes_.focusColourBox = true;

    // Runs after the flags are set, so a callback that calls takeChanges gets this result as well.
    if (onCalculated)
        onCalculated();
}

BoardChanges BitBoard::takeChanges() {
    BoardChanges taken = changes_;
    changes_ = {};
    return taken;
}

} // namespace luventa
