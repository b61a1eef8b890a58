// The boxes a drawn page covers, read from its display list, for tests of where a layout puts
// its texts and symbols: a text's box is its width and line height in its own font, turned by
// its angle about its top-left corner, without the blanks at either end.
#pragma once

#include "platform/printdoc.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

struct page_box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips, x1 <= x2 and y1 <= y2
    bool meets(const page_box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
    bool inside(const page_box& o) const {
        return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2;
    }
};

// The box an item covers (a line's the box of its ends); none for a text of blanks.
std::optional<page_box> item_box(const print_item& item);
// Where an upright text item's last letter ends across the page (twips).
inline double text_end(const print_item& item) { return item_box(item) ? item_box(item)->x2 : item.x1; }

// What is wrong with where the page puts its items within the tag's area: every symbol box
// that meets a text box or another symbol, and every item not wholly inside `tag`. One line
// per fault, naming the items; empty when the layout fits.
std::vector<std::string> layout_faults(const print_page& page, const page_box& tag);

// The rules of a page: each line item, and each side of a rectangle or rounded frame, as the
// box its pen covers.
std::vector<page_box> rule_boxes(const print_page& page);

// The distance between two boxes in twips; 0 when they meet.
double box_gap(const page_box& a, const page_box& b);

// The index of the area of `areas` (not empty) that a box belongs to: the one holding its
// centre, or the nearest one.
std::size_t owning_area(const page_box& box, const std::vector<page_box>& areas);

// What a fitter or a scanner would find wrong with the tags of a page: every symbol box that
// meets another symbol or comes closer than `gap` twips to a text's box or a rule, and every
// text or symbol not wholly inside its tag. `tags` are the tags' areas on the page (one for a page of one
// tag); an item belongs to the area holding its box's centre, or to the nearest one. One line
// per fault, naming the items; empty when the page fits.
std::vector<std::string> clearance_faults(const print_page& page, const std::vector<page_box>& tags, double gap);

// The band a text's letters cover: its width as item_box, from the highest to the lowest ink
// of its letters' glyphs in its own font (the line height's accent room and leading left
// out, so rows set tighter than a full line height do not count as meeting unless their
// letters do). Turned by its angle as item_box. A text box's band is that of its lines as
// placed in the box and cut to the box. None for a text of blanks.
std::optional<page_box> ink_box(const print_item& item);

// What keeps a drawn print page from printing well on its paper: every item not wholly
// inside a 0.25-in margin of the paper; every two texts whose letter bands meet (the same
// text drawn twice at one place is one text); every text a vertical or horizontal rule or
// the edge of a frame runs through; every text holding a control character (a NUL of an
// empty field prints as a box). One line per fault, naming the items; empty when it fits.
std::vector<std::string> print_page_faults(const print_page& page);

// The texts of a page that no one could read: every two texts whose letter bands meet (the
// same text drawn twice at one place is one text), and every text a vertical or horizontal
// rule or the edge of a frame runs through. One line per fault; empty when they are clear.
// print_page_faults holds these too. `skip(text, other)`, when given, leaves out the pairs it
// holds true for (`other` another text, or the line or frame a rule is part of).
using text_fault_skip = std::function<bool(const print_item& text, const print_item& other)>;
std::vector<std::string> text_faults(const print_page& page, const text_fault_skip& skip = {});

// The texts of a page set with no white between them: every two texts whose letter bands
// come within `white` twips of each other without lying over each other (text_faults holds
// those), and every text whose letter band comes within `white` twips of a rule's pen without
// the rule running through it. `skip` as for text_faults. One line per fault.
std::vector<std::string> touching_text_faults(const print_page& page, double white, const text_fault_skip& skip = {});

// Every text whose letters start on or past its tag's edge: its letter band not wholly
// inside its tag's area shrunk by `margin` twips on every side. An item belongs to the area
// holding its centre, or to the nearest one, as for clearance_faults.
std::vector<std::string> edge_text_faults(const print_page& page, const std::vector<page_box>& tags, double margin);

// The faults of every page of a document, each line headed "page N: ".
std::vector<std::string> print_document_faults(const printdoc& doc);

} // namespace tlv
