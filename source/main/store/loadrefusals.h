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
