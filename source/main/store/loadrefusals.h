// Values a setup file holds that its editor would refuse (a negative length, a count past its
// cell, a weight past its field): the reader takes each as blank and says them all in one
// message naming the file and each line, once in the run for the same file and lines, so that
// a table read with every bar list is not said again each time. A save then writes what was
// taken, so what a reader loads is what a save writes back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tlv {

// Why the bytes of a setup file read whole are cut short ("" when they are whole): a NUL or
// other control byte (what a file cut by a crash or a full drive holds in place of its end), a
// last line without its line end (every writer ends each line), or fewer lines than
// `written`, the lines its writer always writes (0: any number). The reason names the line:
// "it ends inside line 30", "it holds 29 lines, where it is written with 42".
std::string setupfilecut(std::string_view bytes, std::size_t written);

// Refuses a setup file cut short, as a cut shipper file is refused: said once in the run for
// the file and reason ("The " + `file` + " is cut short: " + `why` + ". Nothing of it is taken,
// and nothing is saved over it: ..." titled `editor`), and noted as a read that was not whole,
// so that no writer writes over it until a read takes it whole (or it is gone).
void refusecutfile(std::string_view path, std::string_view file, std::string_view why, std::string_view editor);

class refusedvalues {
  public:
    // Line `line` (1-based) of the file holds `text`, refused for `why` ("stock length of
    // Imperial Size 6: a length below 0").
    void add(std::size_t line, std::string_view text, std::string_view why);
    bool empty() const { return lines_.empty(); }
    // The lines as the message lists them, each after a line break.
    const std::string& lines() const { return lines_; }
    // Says them unless the same file and lines were said before in this run: "The " + `file`
    // + " holds " + `values` + " that cannot be kept:", each line, then "They are taken as
    // blank. Mend them in the " + `editor` + "." titled `editor`.
    void say(std::string_view file, std::string_view values, std::string_view editor) const;

  private:
    std::string lines_;
};

} // namespace tlv
