// The ASA bend-type translation tables, both ways.
#include "convert/asabendtypes.h"

#include "bending/groupdims.h"
#include "bending/linelength.h"
#include "common/number.h"
#include "common/text.h"

#include <cmath>
#include <optional>
#include <utility>

namespace tlv::asa {

namespace asabendtypes_detail {

// Translates bend types and their dimensions between lettered ASA dimensions and the program's
// numbered ones, in both directions. On reading, asabendtoprogram moves the letters about in one
// chain chosen by the type and then fills the numbered slots; a count or length it cannot read
// becomes 0 with a message in fault, and the translation goes on. On writing, programbendtoasa
// fills the letters first and then moves them, mostly undoing the same steps. asabendtypetext lays
// a type out in three columns. No state is kept between calls, but programbendtoasa can change the
// caller's line.
bool isdigit_char(char c) { return c >= '0' && c <= '9'; }

// The count of a J-field text with the given markers removed, read whole; nothing (and
// `fault` said) when it is no whole number not below 0.
std::optional<double> jcount(std::string_view jfield, std::initializer_list<std::string_view> markers,
                             std::string& fault) {
    // The markers are cut out before the number is read: "4/3" with the marker "/3" is read as 4.
    std::string t(jfield);
    for (std::string_view m : markers) t = replaceall(t, m, "");
    if (const std::string why = outsidecountfault(t, outsideform::column); !why.empty()) {
        // An earlier message is kept, so fault names the first trouble found.
        if (fault.empty()) fault = "the J field " + trimvalue(jfield) + " " + why;
        return std::nullopt;
    }
    return outsidenumber(t, outsideform::column);
}

// The overall length of columns 81-86 (trimmed): metric, whole millimetres; imperial, its
// last two characters the inches (0 to 11) and the rest the feet. Nothing (and `fault` said)
// when it is none.
std::optional<std::int64_t> overalllength(std::string_view overall, bool metric, std::string& fault) {
    const std::string t = trimvalue(overall);
    const auto refuse = [&](const char* why) -> std::optional<std::int64_t> {
        if (fault.empty()) fault = "the overall length " + t + " " + why;
        return std::nullopt;
    };
    if (metric) {
        if (const std::string why = outsidecountfault(t, outsideform::column); !why.empty()) return refuse(why.c_str());
        return static_cast<std::int64_t>(*outsidenumber(t, outsideform::column));
    }
    if (t.size() > 6) return refuse("is not a length in feet and inches (FFFII)");
    for (const char c : t)
        if (!isdigit_char(c)) return refuse("is not a length in feet and inches (FFFII)");
    // The last two digits are inches and the result is in quarter inches: "1006" is 10 feet 6
    // inches, (120 + 6) * 4 = 504. One or two digits are inches alone, and an empty text gives 0.
    const std::size_t cut = t.size() >= 2 ? t.size() - 2 : 0;
    const std::int64_t feet = cut > 0 ? std::stoll(t.substr(0, cut)) : 0;
    const std::int64_t inches = t.size() > cut ? std::stoll(t.substr(cut)) : 0;
    if (inches > 11) return refuse("is not a length in feet and inches (FFFII)");
    return (feet * 12 + inches) * 4;
}

// A type as read, compared with the names of the table in place: a file's every bend record
// goes down the whole table.
struct typetext {
    // This is a view, so the text it was made from must outlive it.
    std::string_view text;
    template <std::size_t N>
    bool operator==(const char (&name)[N]) const {
        // N counts the literal's closing NUL. The match is exact in case and blanks: "t3" and "T3
        // " are not "T3".
        if (text.size() != N - 1) return false;
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (text[i] != name[i]) return false;
        return true;
    }
};

} // namespace asabendtypes_detail

// True for the program types whose F dimension is held in dims[12] instead of dims[6].
bool carriesfinr(std::string_view programtype) {
    const asabendtypes_detail::typetext t{programtype};
    return t == "32" || t == "9" || t == "9L" || t == "10" || t == "11" || t == "13" || t == "T3" || t == "S12";
}

imported_bend asabendtoprogram(std::string_view typeasread, asadims d, std::string_view jfield,
                               std::string_view overall, bool metric) {
    using asabendtypes_detail::jcount;
    using asabendtypes_detail::overalllength;
    imported_bend out;
    // The chain tests the type as read, not `stored`, so one translation never leads into another:
    // T13 becomes T12 and is not then taken on to T17.
    const asabendtypes_detail::typetext t{typeasread};
    std::string stored(typeasread);
    if (t == "S15") {
        // The old values are saved first because B is overwritten before it is needed for C. A 10,
        // B 20, G 30 become B 10, C 20, D 30; the old C and D are dropped.
        const std::int64_t a = d[A], b = d[B], g = d[G];
        d[B] = a;
        d[C] = b;
        d[D] = g;
        d[A] = 0;
        d[G] = 0;
        stored = "S10";
    } else if (t == "T11") {
        // The letters are mirrored around D. The same swaps undo it in programbendtoasa.
        std::swap(d[A], d[G]);
        std::swap(d[B], d[F]);
        std::swap(d[C], d[E]);
    } else if (t == "15") {
        stored = "3A";
        // With D 300, E 200 and K 50, J becomes 600.
        d[J] = d[D] + d[E] + 2 * d[K];
    } else if (t == "T3") {
        // An A or B above 0 makes this a T3A, with G moved to K and B to G: B 100, G 500 become G
        // 100, K 500. G must reach K before B overwrites it. The t3shift of programbendtoasa moves
        // them back.
        if (d[A] > 0 || d[B] > 0) {
            stored = "T3A";
            d[C] = 0;
            d[K] = d[G];
            d[G] = d[B];
            d[B] = 0;
        } else {
            d[C] = 0;
            d[K] = d[G];
            d[G] = 0;
        }
    } else if (t == "14") {
        d[K] = d[D] >= 1 ? d[H] : 0;
    } else if (t == "11") {
        d[H] = 0;
    } else if (t == "19") {
        // K has to be saved in F before the next line replaces it with H, or with 0 when D is 0.
        d[F] = d[K];
        d[K] = d[D] >= 1 ? d[H] : 0;
    } else if (t == "28") {
        stored = "5A";
    } else if (t == "29") {
        stored = "19";
    } else if (t == "30") {
        stored = "36";
        d[A] = d[G];
        d[G] = 0;
        std::swap(d[B], d[C]);
    } else if (t == "31") {
        stored = "33";
    } else if (t == "T17") {
        stored = "1";
    } else if (t == "L50") {
        stored = "26A";
    } else if (t == "X" || t == "XL" || t == "XM") {
        stored = "SP";
        // F, O and H move to C, B and A, each source cleared after it is read. programbendtoasa
        // moves them back for SP.
        d[C] = d[F];
        d[F] = 0;
        d[B] = d[O];
        d[O] = 0;
        d[A] = d[H];
        d[H] = 0;
        // The turns as the J field gives them: half turns are turns too. Imperial D holds
        // them as feet (48 to a turn); metric D holds whole turns.
        const std::optional<double> turns = outsidenumber(jfield, outsideform::column);
        double j = 0;
        // A refused count leaves j at 0 and the dimensions are still filled, so the fault is what
        // tells such a spiral from one with no turns.
        if (!turns || *turns < 0) {
            out.fault = "the turns " + trimvalue(jfield) + (turns ? " are below 0" : " are not a number");
        } else if (metric ? std::trunc(*turns) != *turns : std::trunc(*turns * 48) != *turns * 48) {
            out.fault = "the turns " + trimvalue(jfield) +
                        (metric ? " are not a whole number of turns, which a metric spiral holds"
                                : " are finer than the 48th of a turn a spiral holds");
        } else {
            j = *turns;
        }
        // Metric adds 2 to the turns: 10 gives 12. Imperial adds K before scaling: 10.5 turns with
        // K 3 give 13.5 * 48 = 648. K must therefore not be cleared until after this step.
        if (metric) d[D] = to_int64(j) + 2;
        else d[D] = (j <= 0 && d[K] <= 0) ? 0 : to_int64((j + static_cast<double>(d[K])) * 48);
        d[J] = 0;
        d[K] = 0;
    } else if (t == "S11" || t == "S12") {
        // B is not kept for these types; programbendtoasa works it out again from the line's
        // taglen.
        d[B] = 0;
    } else if (t == "S13") {
        stored = "S9A";
        std::swap(d[H], d[K]);
    } else if (t == "S14") {
        stored = "S4A";
        // J is the length of one repeat, and O below is the repeats plus the ends. With D 100, E
        // 200, B 50, F 60 and "5/3", J is 300 and O is 1500 + 50 + 100 + 60 = 1710. Without a
        // marker O stays as read.
        d[J] = d[D] + d[E];
        if (jfield.find("/3") != std::string_view::npos) {
            const double v = jcount(jfield, {"/3"}, out.fault).value_or(0);
            d[O] = to_int64(round_half_even(static_cast<double>(d[J]) * v + d[B] + d[D] + d[F]));
        } else if (jfield.find("/1") != std::string_view::npos || jfield.find("/2") != std::string_view::npos) {
            const double v = jcount(jfield, {"/1", "/2"}, out.fault).value_or(0);
            d[O] = to_int64(static_cast<double>(d[J]) * v + d[B] + d[D] + d[F]);
            // For "/1" and "/2" the tag length comes from the overall-length columns, and this
            // flag marks it as given.
            out.overall = true;
            out.taglen = overalllength(overall, metric, out.fault).value_or(0);
        }
    } else if (t == "T12") {
        stored = "T17";
    } else if (t == "T13") {
        stored = "T12";
    } else if (t == "T14") {
        stored = "T7A";
    } else if (t == "T16") {
        stored = "T18";
    }
    // A type the chain does not know passes through under its own name, upper-cased and cut to
    // three characters.
    out.type = ucase(leftchars(stored, 3));
    // A B C D E (F) G J O H K (R).
    out.dims[1] = d[A];
    out.dims[2] = d[B];
    out.dims[3] = d[C];
    out.dims[4] = d[D];
    out.dims[5] = d[E];
    out.dims[7] = d[G];
    out.dims[8] = d[J];
    out.dims[9] = d[O];
    out.dims[10] = d[H];
    out.dims[11] = d[K];
    // The translated type decides: a T3 that stays T3 puts F in dims[12], while one stored as T3A
    // puts it in dims[6].
    if (carriesfinr(out.type)) out.dims[12] = d[F];
    else out.dims[6] = d[F];
    return out;
}

asa_bend programbendtoasa(barline& line, bool suffixs, bool translatet3a, bool imperial) {
    asa_bend out;
    std::string t = ucase(trimvalue(line.typ));
    if (t == "37") {
        // A 37 goes out as a 9. The changed dimensions are tried on a copy, and just the type and
        // the resulting dim[9] are written back, so the caller's line stays a 9 afterwards. This
        // must come before the letters are filled, because O is read from dim[9].
        barline copy = line;
        copy.typ = "9";
        copy.dim[10] = copy.dim[9] - copy.dim[10];
        copy.dim[2] = 0;
        copy.dim[9] = 0;
        bool bad = false;
        calctagcutlen(copy, bad, false, 0);
        line.typ = "9";
        line.dim[9] = copy.dim[9];
        t = "9";
    }
    out.type = t;
    asadims& d = out.dims;
    const auto& m = line.dim;
    // The loop counts on A to E being the indexes 1 to 5.
    for (int i = 1; i <= 5; ++i) d[i] = m[i];
    d[G] = m[7];
    d[H] = m[10];
    d[J] = m[8];
    d[K] = m[11];
    d[O] = m[9];
    const bool finr = t == "9" || t == "10" || t == "11" || t == "13" || t == "T3";
    // F comes from dim[12] for the listed types, and for others when dim[6] is empty. That second
    // case also covers 32, 9L and S12, which carriesfinr names but this list does not.
    d[F] = ((m[12] > 0 && m[6] == 0) || finr) ? m[12] : m[6];

    const auto t3shift = [&d] {
        d[B] = d[G];
        d[G] = d[K];
        d[K] = 0;
    };
    // The fraction is cut off: O 1000 gives C 3141.
    const auto circumference = [&d] { d[C] = static_cast<std::int64_t>(whole_part(static_cast<double>(d[O]) * 3.14159)); };
    const auto group = [&] {
        benddims dims = line.dim;
        // The count is taken with the line's own type, since out.type is already translated here,
        // and on a copy of the dimensions so that the line keeps its own. The text is padded on
        // the left to five characters: "  4/3".
        out.grouptext = std::to_string(checkgroupdims(trimvalue(line.typ), dims)) + "/3";
        if (out.grouptext.size() < 5) out.grouptext.insert(0, 5 - out.grouptext.size(), ' ');
    };

    if (t == "T1") {
        d[H] = 0;
    } else if (t == "2") {
        if (d[A] == 0) {
            d[A] = d[G];
            d[G] = 0;
        }
    } else if (t == "20") {
        // A 20 keeps its type only when B, C and D are all filled.
        if (!(d[B] != 0 && d[C] != 0 && d[D] != 0)) out.type = "17";
    } else if (t == "T11") {
        std::swap(d[A], d[G]);
        std::swap(d[B], d[F]);
        std::swap(d[C], d[E]);
    } else if (t == "3A") {
        out.type = "15";
        group();
    } else if (t == "12A") {
        out.type = "21";
    } else if (t == "T3A" && translatet3a && !suffixs) {
        // This case must stand before the later T3A one, which would match too and leave the type
        // as T3A. With suffixs set, T3, T3A and T3B go out unchanged.
        out.type = "T3";
        t3shift();
        circumference();
    } else if (t == "T3" && !suffixs) {
        // G wins when both are filled; K, where asabendtoprogram puts the G of a T3, is used when
        // G is 0.
        if (d[G] == 0) d[G] = d[K];
        d[K] = 0;
        circumference();
    } else if (((t == "T3A" || t == "T3B") && !suffixs) || t == "T3G" || t == "T3H") {
        if (t != "T3A") out.type = "T3";
        t3shift();
    } else if (t == "14") {
        // K is the other leg of a right triangle: B 500 and H 300 give 400. Multiplying as doubles
        // avoids integer overflow, and with H longer than B, K stays as it was.
        const double inside = static_cast<double>(d[B]) * d[B] - static_cast<double>(d[H]) * d[H];
        if (inside >= 0) d[K] = static_cast<std::int64_t>(round_half_even(std::sqrt(inside)));
    } else if (t == "19") {
        // A 19 whose two sides differ (F from J, or H from K) goes out as 29 with its own K.
        // Otherwise it stays 19 and K takes F, which undoes the move made on reading.
        if (d[D] != 0 && (d[F] != d[J] || d[H] != d[K])) out.type = "29";
        else d[K] = d[F];
        d[F] = 0;
        d[J] = 0;
    } else if (t == "5A") {
        out.type = "28";
    } else if (t == "36") {
        out.type = "30";
        d[G] = d[A];
        d[A] = 0;
        std::swap(d[B], d[C]);
    } else if (t == "72") {
        out.type = "L32";
        // The letters move down one place from the front, so each is read before it is
        // overwritten; the old A is dropped.
        d[A] = d[B];
        d[B] = d[C];
        d[C] = d[D];
        d[D] = d[E];
        d[E] = 0;
    } else if (t == "S11") {
        if (d[B] == 0 && d[O] > 0) d[B] = line.taglen;
    } else if (t == "S12") {
        // With taglen 1000, A 200 and G 300, B is 500.
        d[B] = line.taglen - d[A] - d[G];
    } else if (t == "SP" || t == "T99") {
        out.type = "X";
        d[H] = d[A];
        d[O] = d[B];
        d[F] = d[C];
        // Imperial D counts 48 to a turn, and halves round to the even number: 504 / 48 = 10.5
        // gives 10. D must be read before the next line clears it.
        d[J] = imperial ? static_cast<std::int64_t>(round_half_even(static_cast<double>(d[D]) / 48)) : d[D];
        d[K] = d[A] = d[B] = d[C] = d[D] = 0;
    } else if (t == "S9A") {
        out.type = "S13";
        std::swap(d[H], d[K]);
    } else if (t == "S4A") {
        out.type = "S14";
        group();
    } else if (t == "T17") {
        out.type = "T12";
    } else if (t == "T12") {
        out.type = "T13";
    } else if (t == "T7A") {
        out.type = "T14";
    } else if (t == "T18") {
        out.type = "T16";
    } else if (t == "33") {
        out.type = "31";
    } else if (t == "6A") {
        out.type = "27";
        d[J] = 0;
    }
    return out;
}

std::string asabendtypetext(std::string_view type) {
    const std::string t = ucase(trimvalue(type));
    // X alone is aligned left; other short types are aligned right or split.
    if (t == "X") return "X  ";
    if (t.size() == 2 && (t[0] == 'S' || t[0] == 'T' || t[0] == 'L' || t[0] == 'H') &&
        asabendtypes_detail::isdigit_char(t[1]))
        return std::string(1, t[0]) + " " + t[1];
    // A letter and a digit were split above ("T1" gives "T 1"). Longer types keep their last three
    // characters, and shorter ones are padded on the left: "9" gives "  9", an empty type three
    // blanks.
    if (t.size() >= 3) return t.substr(t.size() - 3);
    return std::string(3 - t.size(), ' ') + t;
}

} // namespace tlv::asa
