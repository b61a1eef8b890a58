// The quantity calculator frmQtycalc ("Quantity Calculator"): the piece count of items such
// as chairs, supports and standees spread over a rectangular area at a lengthwise and a
// widthwise spacing, handed back as the quantity of the bar line being edited.
#pragma once

#include "platform/form.h"

#include <cstdint>
#include <string>
#include <string_view>

class QEvent;
class QObject;

namespace tlv {

// Where the window opens (twips, screen coordinates); set by the line processor before it
// opens it. The quantity handed in and out is qtycalcresult (barlist/stockqty.h).
extern double qtycalctop, qtycalcleft;

// The total of an area: the counts along the length and the width, each at least 1, multiplied;
// false when a length, the width or a spacing is not above 0, or the product overflows.
bool qtycalctotal(std::int32_t length, std::int32_t width, std::int32_t lenspacing, std::int32_t widspacing,
                  std::int32_t clrlength, std::int32_t clrwidth, std::int32_t firstlength, std::int32_t firstwidth,
                  std::int32_t& total);

// The fraction of a spacing at which the first item sits after the clearance: a quarter with
// customer switch 4, else preference line 442.
double qtycalcfractionofspacingfcn();

// The whole number a total box's text hands back: its leading number rounded (halves to
// even), 0 for none; `previous` when it does not fit a Long.
std::int32_t qtycalcresultfromtext(std::string_view text, std::int32_t previous);

class frmQtycalc : public form {
public:
    frmQtycalc();

    void Form_Activate();
    // Any closing: the total box's number becomes qtycalcresult.
    void Form_QueryUnload();
    void totalqtyrecompute();
    // The boxes' LostFocus: tidied, the first-item boxes filled from their spacing, recomputed.
    void boxleft(std::string_view name);

    std::string boxtext(std::string_view name) const;
    void setboxtext(std::string_view name, std::string_view text);

    bool firstlengthwisetyped = false;
    bool firstwidthwisetyped = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Enter, Up and Down move by tab index; true when the key was used.
    bool formkey(int key);
    void firstitemfromspacing(std::string_view box, std::string_view spacing);
    bool activated_ = false;
};

// Shows the calculator modally on qtycalcresult; installed as the line processor's link.
void show_frmQtycalc();

} // namespace tlv
