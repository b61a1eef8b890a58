// The line processor's own column branches: the quick commands of the Qty and Code columns,
// span and spacing counts, labor code, coating, size-grade, bend type and bend class, the
// length columns and the recut shipping columns; and the function-input positions they use.
#pragma once

#include "barlistscreen/linebranches.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// SS typed into a count column that takes it in the current mode (Qty always; Rq and X in
// detailing and estimating; Mult in estimating).
bool spanspacingapplies(int column, std::string_view text);
// The span/spacing count; the processor's common end follows whatever it gives.
void spanspacingentry(frmBarlst& f, lineedit& e);

// Column 11: label suffix, LL, NL, then the function-code step.
lineedit_next codecolumnentry(frmBarlst& f, lineedit& e);
// Column 15 (or a pending varied-lengths generation): the quantity commands in their order,
// then (Qty only) the quantity formula and CALC.
lineedit_next quantitychain(frmBarlst& f, lineedit& e);
// Every other column: labor, coating, size-grade, bend type or class, lengths, the mark,
// the recut columns, and the bend dimensions.
lineedit_next columnbranches(frmBarlst& f, lineedit& e);

// The function-input rows (1-based; 0 none) of the Stock input (`stock`) or the Lap input of
// the line's function code.
int Zgridfcncodestockorlapptr(const barline& line, bool stock);
// The rows of the Span, Spacing and Qty inputs; a row no label names keeps its value.
void Zgridfcncodespanspacingqtyptr(const barline& line, int& span, int& spacing, int& qty);
// Every comma of the text becomes a dash.
std::string Zcleancommas(std::string_view text);
// Estimating with preference line 532: notes whether some line uses the multiplier.
void Multfieldhasvaluessub(frmBarlst& f);

// The message of a window that is not there yet.
void lineprocnotthere(std::string_view what);

} // namespace tlv
